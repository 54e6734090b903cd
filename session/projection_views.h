// SPDX-License-Identifier: GPL-3.0-or-later
// A projection as the desktop's window and the page show it, made from the
// core's projection alone:
//   the figures at the horizon T·u: N(T) and Σ_{s<=T} C(s), each with its
//     2.5%–97.5% band after the bootstrap;
//   the tables: the report's times (every 10 days and the end) by the day
//     with N(t), C(t) and Σ C(s) and their bands; N_j(t) and N(t) by stage at every t;
//     C(t), C(t)/u per day and Σ C(s) at every t; each shown rounded to 2
//     decimals and in full (the tooltip, Copy and CSV);
//   the charts: the drawings of charts/projection_charts.h, N_j(t) on a log
//     or a linear scale, the bands shaded between 2.5% and 97.5%, and the
//     cumulative consumption.
#pragma once

#include <string>
#include <vector>

#include "projection/projection_files.h"
#include "reports/result_tables.h"
#include "store/cohort_store.h"

namespace kolmar::session {

struct ProjectionFigure {
    std::string label, value, full;
    std::string band, bandFull; // "lower to upper" after the bootstrap; empty without
};

// The figures at the horizon: the day, N, C and the cumulative consumption.
std::vector<ProjectionFigure> projectionFigures(const ProjectionReport& r);

struct ProjectionTable {
    std::string caption;
    TextTable shown, full; // row 0 the headings, no heading column
};

inline constexpr int kProjectionTableCount = 3;

std::vector<ProjectionTable> projectionTables(const CohortStore& s, const ProjectionReport& r);

} // namespace kolmar::session
