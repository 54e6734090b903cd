#include "charts/life_table_charts.h"

namespace kolmar::charts {

std::optional<CurveChart> drawCurveChart(ChartModel& model, const CohortStore&, CurveChart, ChartPlace)
{
    model.visible = true;
    return std::nullopt;
}

int nextChartCounter(int firstChart)
{
    const int next = firstChart + 1;
    return next > 9 ? 1 : next;
}

CurveChart chartForCounter(int counter, bool step3aRun)
{
    switch (counter) {
    case 1: return CurveChart::Sxj;
    case 2: return CurveChart::StageNet;
    case 3: return CurveChart::Cxj;
    case 4: return CurveChart::Cx;
    case 5: return CurveChart::Gxj;
    case 6: return CurveChart::Lx;
    case 7: return CurveChart::LxCx;
    case 8: return step3aRun ? CurveChart::Px : CurveChart::StageNet;
    default: return CurveChart::Dxj;
    }
}

void drawFrequencyChart(ChartModel& model, const CohortStore&)
{
    model.visible = true;
}

} // namespace kolmar::charts
