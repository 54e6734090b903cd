# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the program, kept once: each folder of the core, bottom up,
# with the folders below it that it may include and link, then the front
# ends with the folders they may include. CMakeLists.txt builds one static
# library per core folder from this table; tests/layers.cmake checks the
# includes of every file of every folder (subfolders too) against it.
#   store      the cohort store, output files, print layout and number forms
#   input      the raw data file, its reader and checks
#   reports    the writers of the main report and data files
#   consumption the consumption life table: the Basic Run and its computations
#   predation  steps 3 and 3a
#   tools      the data-file tools
#   population the two-sex life table from the females' eggs
#   bootstrap  step 4 and the comparison of treatments
#   projection the population and its consumption projected over the
#              coming days, with bands from the life table's samples
#   session    the steps and tools as a caller without windows runs them,
#              for every front end (the command line, the page, the windows)
set(KOLMAR_CORE_LAYERS store input reports consumption predation tools population bootstrap projection session)
set(KOLMAR_LAYER_BELOW_store "")
set(KOLMAR_LAYER_BELOW_input store)
set(KOLMAR_LAYER_BELOW_reports store)
set(KOLMAR_LAYER_BELOW_consumption reports input store)
set(KOLMAR_LAYER_BELOW_predation reports input store)
set(KOLMAR_LAYER_BELOW_tools reports input store)
set(KOLMAR_LAYER_BELOW_population reports input store)
set(KOLMAR_LAYER_BELOW_bootstrap population predation consumption reports input store)
set(KOLMAR_LAYER_BELOW_projection bootstrap population predation consumption reports input store)
set(KOLMAR_LAYER_BELOW_session projection bootstrap population tools predation consumption reports input store)

# The front ends reach the core through the session and the store's types;
# charts/ draws the session's chart series, and ui/ (the desktop program) and
# cli/ (kolmar-cli) draw with it; wasm/ is the page's binding.
set(KOLMAR_FRONT_ENDS charts ui cli wasm)
set(KOLMAR_LAYER_BELOW_charts session store)
set(KOLMAR_LAYER_BELOW_ui charts session store)
set(KOLMAR_LAYER_BELOW_cli charts session store)
set(KOLMAR_LAYER_BELOW_wasm session store)
