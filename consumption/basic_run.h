// SPDX-License-Identifier: GPL-3.0-or-later
// The Basic Run (step 2): reads the checked data file into the store and
// builds the whole age-stage, two-sex consumption life table — stage
// statistics, special grouping, longevity and effective predators, the
// tables of individuals, n(x,j), s(x,j), c(x,j), b(x,j), z(j), C0, l(x)c(x),
// the stage daily consumption — appending every section to the open main
// report and writing the figure and data files.
#pragma once

#include <string>
#include <vector>

#include "store/cohort_store.h"

namespace kolmar {

// The six values the main window shows after the Basic Run.
struct HeadlineValue {
    std::string label;
    std::string value; // as the window shows it
};

// Runs the Basic Run once; a later call only closes the main report again.
void BasicRun(CohortStore& s);

// "Net predat. rate (Co):" and the five others, in window order.
std::vector<HeadlineValue> headlineValues(const CohortStore& s);

} // namespace kolmar
