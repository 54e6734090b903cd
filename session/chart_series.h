// SPDX-License-Identifier: GPL-3.0-or-later
// The series of the life table's charts, computed once for the desktop's
// charts and the page alike, from the store as it stands:
//   s(x,j), g(x,j), d(x,j), c(x,j)  one series per stage j = 1..m+1, points
//                                  (x, value) for x = 0..MaxAge, then the
//                                  closing point (MaxAge + 1, 0)
//   l(x), c(x), l(x)c(x)           one series, closed the same way
//   P(x)                           one series whose closing point
//                                  (MaxAge, P(MaxAge)) holds its last value,
//                                  as a cumulative rate does
//   z(j)                           one bar per stage j = 1..m+1
//   l(x), m(x), l(x)m(x)           of the life table from the eggs, l(x)
//                                  on an axis of its own
#pragma once

#include <string>
#include <vector>

#include "population/life_table.h"
#include "store/cohort_store.h"

namespace kolmar::session {

enum class LifeTableCurve { Sxj, Gxj, Dxj, Cxj, Lx, Cx, LxCx, Px };

struct ChartPoint {
    double x = 0, y = 0;
};

struct ChartSeries {
    std::string name; // the stage's name; empty for a curve of age alone
    std::vector<ChartPoint> points;
};

struct ChartBar {
    std::string label;
    double value = 0;
};

// Whether the curve has one series per stage.
bool perStage(LifeTableCurve curve);

std::vector<ChartSeries> curveSeries(const CohortStore& s, LifeTableCurve curve);

// The stage net predation rates z(j).
std::vector<ChartBar> stageNetBars(const CohortStore& s);

// The titles of a chart: its own and those of its axes, as the main window
// and the page show them (`large`: as the large graph shows them).
struct ChartTitles {
    std::string title, yTitle, xTitle;
};
ChartTitles curveTitles(LifeTableCurve curve, bool large = false);
ChartTitles stageNetTitles();

// The life table's chart of l(x), m(x) and l(x)m(x), x = 0..MaxAge: l(x)
// on an axis of its own (0..1, at the right), m(x) and l(x)m(x) on the
// left axis (0 to their largest value), so that a survival rate is not
// flattened by a fecundity a hundred times larger.
struct SurvivalFecundityChart {
    std::string title = "Age-specific survival rate and fecundity";
    std::string xTitle = "Age";
    std::string leftTitle = "m(x), l(x)m(x)";
    std::string rightTitle = "l(x)";
    double rightMin = 0, rightMax = 1;
    std::vector<ChartSeries> series; // l(x), m(x), l(x)m(x)
    std::vector<bool> onRight;       // per series: on the l(x) axis
};
SurvivalFecundityChart survivalFecundityChart(const LifeTable& t);

} // namespace kolmar::session
