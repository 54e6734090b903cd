// The charts of the life table drawn into a chart model from the cohort
// store as it stands: s(x,j), g(x,j), d(x,j), c(x,j) (series j = 1..m+1 with
// the closing point (MaxAge + 1, 0)), l(x), c(x), l(x)c(x), P(x), the stage
// net predation rates z(j) as bars, and the frequency of the bootstrap C0.
// Nothing is computed here.
#pragma once

#include "charts/chart_model.h"
#include "store/cohort_store.h"

namespace kolmar::charts {

enum class CurveChart { Sxj, Gxj, Dxj, Cxj, Lx, Cx, LxCx, Px, StageNet };

// Where a chart is drawn: the main window's CurveChart or the large-graph
// window's LargeChart (other fonts and titles, no line colours).
enum class ChartPlace { Main, Large };

// Draws chart `which` into `model` in the order of the component's settings.
// Returns the chart whose button takes the input focus next, if any.
std::optional<CurveChart> drawCurveChart(ChartModel& model, const CohortStore& s, CurveChart which,
                                         ChartPlace place = ChartPlace::Main);

// The click cycle of CurveChart: the counter after a click (1..9) ...
int nextChartCounter(int firstChart);
// ... and the chart that a counter value draws.
CurveChart chartForCounter(int counter, bool step3aRun);

// The bootstrap C0 frequency chart from FrequencyTable and FrequencyTitle.
void drawFrequencyChart(ChartModel& model, const CohortStore& s);

} // namespace kolmar::charts
