// SPDX-License-Identifier: GPL-3.0-or-later
// The charts of the life table drawn into a chart model from the cohort
// store as it stands: s(x,j), g(x,j), d(x,j), c(x,j) (series j = 1..m+1 with
// the closing point (MaxAge + 1, 0)), l(x), c(x), l(x)c(x), P(x), the stage
// net predation rates z(j) as bars, and the frequency of the bootstrap C0.
// Nothing is computed here.
#pragma once

#include <optional>

#include "charts/chart_model.h"
#include "store/cohort_store.h"

namespace kolmar::charts {

enum class CurveChart { Sxj, Gxj, Dxj, Cxj, Lx, Cx, LxCx, Px, StageNet };

// Where a chart is drawn: the main window's CurveChart or the large-graph
// window's LargeChart (other fonts and titles, no line colours).
enum class ChartPlace { Main, Large };

// Draws chart `which` into `model` in the order of the component's settings
// and makes it visible (all but l(x)c(x), which shows in whatever state the
// chart is). Returns the chart whose button takes the input focus next, if any.
std::optional<CurveChart> drawCurveChart(ChartModel& model, const CohortStore& s, CurveChart which,
                                         ChartPlace place = ChartPlace::Main);

// The click cycle of CurveChart: the counter after a click (1..9) ...
int nextChartCounter(int firstChart);
// ... and the chart that a counter value draws (P(x) only after step 3a).
CurveChart chartForCounter(int counter, bool step3aRun);
// A click on the curve chart: advances FirstChart and returns the chart to draw.
CurveChart advanceChartCycle(CohortStore& s);

// The bootstrap C0 frequency chart from FrequencyTable and FrequencyTitle:
// 23 bars with their class labels, the title and its fonts. Visibility is
// left to the caller, which shows this chart in the curve chart's place.
void drawFrequencyChart(ChartModel& model, const CohortStore& s);

} // namespace kolmar::charts
