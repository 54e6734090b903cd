// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/population_charts.h"

#include "session/views.h"

namespace kolmar::charts {

namespace {

void axes(ChartModel& model, const char* title, const char* yTitle)
{
    const ChartFont font{"Times New Roman", 14};
    model.title = title;
    model.titleFont = font;
    model.legendShown = true;
    for (ChartAxisSettings* axis : {&model.xAxis, &model.yAxis}) {
        axis->automatic = true;
        axis->gridColour = Rgb{};
        axis->titleFont = font;
    }
    model.xAxis.title = "Age";
    model.yAxis.title = yTitle;
    model.seriesLineColour.reset();
}

// Series k (1-based) of an XY line chart: its x and y columns.
void series(ChartModel& model, int k, const std::string& name, const std::vector<double>& values)
{
    model.setColumnLabel(2 * k - 1, name);
    model.setColumnLabel(2 * k, name);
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
    if (which == PopulationChart::LxMx) {
        model.setColumnCount(6);
        axes(model, "Age-specific survival rate and fecundity", "l(x), m(x), l(x)m(x)");
        series(model, 1, "l(x)", t.lx);
        series(model, 2, "m(x)", t.mx);
        series(model, 3, "l(x)m(x)", t.lxmx);
    } else {
        const bool expectancy = which == PopulationChart::Exj;
        const LifeTableGrid grid = expectancy ? LifeTableGrid::Expectancy : LifeTableGrid::ReproductiveValue;
        const std::vector<std::vector<double>> columns =
            expectancy || t.stable ? lifeTableGridSeries(s, t, grid) : std::vector<std::vector<double>>{};
        model.setColumnCount(2 * static_cast<int>(columns.size()));
        axes(model, expectancy ? "Age-stage specific life expectancy" : "Age-stage specific reproductive value",
             expectancy ? "e(x,j)" : "v(x,j)");
        for (std::size_t j = 0; j < columns.size(); ++j)
            series(model, static_cast<int>(j) + 1, lifeTableStageName(s, static_cast<int>(j) + 1), columns[j]);
    }
    model.visible = true;
}

} // namespace kolmar::charts
