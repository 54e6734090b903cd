// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/population_charts.h"

#include "session/chart_series.h"
#include "session/views.h"

namespace kolmar::charts {

namespace {

// Series k (1-based) of an XY line chart: its x and y columns.
void series(ChartModel& model, int k, const std::string& name, const std::vector<double>& values)
{
    // The name goes on both columns of the pair, x and y: series 3 labels columns 5 and 6.
    model.setColumnLabel(2 * k - 1, name);
    model.setColumnLabel(2 * k, name);
    // The index is the age and also fixes the row: age 0 goes into row 1, age 7 into row 8.
    for (std::size_t x = 0; x < values.size(); ++x) {
        model.setCell(static_cast<int>(x) + 1, 2 * k - 1, static_cast<double>(x));
        model.setCell(static_cast<int>(x) + 1, 2 * k, values[x]);
    }
}

} // namespace

void drawPopulationChart(ChartModel& model, const CohortStore& s, const LifeTable& t, PopulationChart which)
{
    model.setChartType(ChartType::XYLine);
    model.setRowCount(t.maxAge + 1);
    // The same model may have held the l(x), m(x) chart before; without this reset its right axis
    // and series numbers would stay on an e(x,j) or v(x,j) chart.
    model.rightAxis.reset();
    model.rightAxisSeries.clear();
    if (which == PopulationChart::LxMx) {
        // The core's series, as the page draws them: l(x) on its own axis.
        const session::SurvivalFecundityChart chart = session::survivalFecundityChart(t);
        model.setColumnCount(2 * static_cast<int>(chart.series.size()));
        setLineChartFrame(model, "Age", chart.title.c_str(), chart.leftTitle.c_str());
        model.xAxis.title = chart.xTitle;
        // Copied after setLineChartFrame has run, so the right axis starts from the left one's
        // settings; scale, divisions and title are then replaced.
        ChartAxisSettings right = model.yAxis;
        right.automatic = false;
        right.maximum = chart.rightMax;
        // Five equal steps up to the fixed maximum: a rightMax of 1 is marked every 0.2.
        right.divisions = 5;
        right.title = chart.rightTitle;
        model.rightAxis = right;
        for (std::size_t k = 0; k < chart.series.size(); ++k) {
            const int n = static_cast<int>(k) + 1;
            model.setColumnLabel(2 * n - 1, chart.series[k].name);
            model.setColumnLabel(2 * n, chart.series[k].name);
            for (std::size_t p = 0; p < chart.series[k].points.size(); ++p) {
                model.setCell(static_cast<int>(p) + 1, 2 * n - 1, chart.series[k].points[p].x);
                model.setCell(static_cast<int>(p) + 1, 2 * n, chart.series[k].points[p].y);
            }
            // onRight runs parallel to the series and is indexed from 0, while the model is given
            // the 1-based series number n.
            if (chart.onRight[k])
                model.rightAxisSeries.push_back(n);
        }
    } else {
        const bool expectancy = which == PopulationChart::Exj;
        const LifeTableGrid grid = expectancy ? LifeTableGrid::Expectancy : LifeTableGrid::ReproductiveValue;
        // Life expectancy is always listed, reproductive value only when t.stable is set.
        // Otherwise the list is empty: the column count becomes 0, the loop below does nothing,
        // and the chart shows its frame alone.
        const std::vector<std::vector<double>> columns =
            expectancy || t.stable ? lifeTableGridSeries(s, t, grid) : std::vector<std::vector<double>>{};
        model.setColumnCount(2 * static_cast<int>(columns.size()));
        setLineChartFrame(model, "Age", expectancy ? "Age-stage specific life expectancy" : "Age-stage specific reproductive value",
             expectancy ? "e(x,j)" : "v(x,j)");
        // The names are asked for by 1-based stage number, so column j belongs to stage j + 1.
        for (std::size_t j = 0; j < columns.size(); ++j)
            series(model, static_cast<int>(j) + 1, lifeTableStageName(s, static_cast<int>(j) + 1), columns[j]);
    }
    model.visible = true;
}

} // namespace kolmar::charts
