// SPDX-License-Identifier: GPL-3.0-or-later
// What the front ends show of the session's results, as the core makes it:
// the tables of the results windows and the stage means (reports/), the
// life table's tables, series and files (population/), the bootstrap's
// intervals, its bounds of B and n and the moments of its run, the
// comparison of treatments (bootstrap/) and the version text (tools/). The
// front ends read these through the session, never the folders below it.
#pragma once

#include "bootstrap/boot_driver.h"
#include "bootstrap/boot_engine.h"
#include "bootstrap/boot_file11.h"
#include "bootstrap/confidence_intervals.h"
#include "bootstrap/sampling.h"
#include "bootstrap/treatment_comparison.h"
#include "population/life_table.h"
#include "population/life_table_files.h"
#include "population/life_table_parameter_table.h"
#include "population/life_table_views.h"
#include "reports/result_tables.h"
#include "reports/stage_names.h"
#include "reports/view_decimals.h"
#include "tools/version_text.h"
