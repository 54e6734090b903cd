// SPDX-License-Identifier: GPL-3.0-or-later
// The life-table charts: each drawing sets the chart component's settings in
// a fixed order (counts, type, legend, title, axes, data, colours, visibility)
// and leaves every other setting as the drawing before left it.
#include "charts/life_table_charts.h"

#include <cstddef>

#include "session/chart_series.h"

namespace kolmar::charts {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// One drawing's fixed settings beside its titles (session/chart_series.h).
struct ChartStyle {
    // The initialisers in styleFor are positional, so a field added or moved here shifts the
    // values of every chart there.
    std::optional<double> yMaximum; // fixed scale 0..maximum; none: automatic
    int yDivisions = 0;             // 0: keeps the divisions the previous drawing left
    // None: drawCurveChart leaves the model's line colour as the previous drawing set it.
    std::optional<Rgb> lineColour;
    Rgb gridColour = kBlack;
    std::optional<CurveChart> focusNext;
};

struct Fonts {
    ChartFont title;
    ChartFont axisTitle;
};

// The kind of chart matters in the main window only, where bars take a 12 point axis title under
// the same 14 point title; the large window uses 8 points throughout.
Fonts fontsFor(ChartPlace place, bool bars)
{
    if (place == ChartPlace::Large)
        return {{"Arial", 8}, {"Arial", 8}};
    return {{"Times New Roman", 14}, {"Times New Roman", bars ? 12 : 14}};
}

ChartStyle styleFor(CurveChart which, ChartPlace place)
{
    const bool large = place == ChartPlace::Large;
    switch (which) {
    case CurveChart::Sxj:
        return {1.1, 11, {}, kBlack, CurveChart::Gxj};
    case CurveChart::Gxj:
        return {1.1, 11, {}, kBlack, CurveChart::Dxj};
    case CurveChart::Dxj:
        return {1.1, 11, {}, kBlack, CurveChart::Cxj};
    case CurveChart::Cxj:
        // In the large window the focus goes back to d(x,j); in the main window it stays where it
        // is.
        return {std::nullopt, 0, {}, kBlack, large ? std::optional<CurveChart>(CurveChart::Dxj) : std::nullopt};
    case CurveChart::Lx:
        if (large)
            return {1.1, 0, {}, kBlack, CurveChart::Cx};
        return {1.1, 0, kRed, kGreen, CurveChart::Cx};
    case CurveChart::Cx:
        // Only the line colour depends on the place; scale, grid and next focus are the same in
        // both windows.
        return {std::nullopt, 0, large ? std::nullopt : std::optional<Rgb>(kBlue), kBlack, CurveChart::LxCx};
    case CurveChart::LxCx:
        return {std::nullopt, 0, {}, kBlack, std::nullopt};
    case CurveChart::Px:
        return {std::nullopt, 0, kRed, kRed, CurveChart::LxCx};
    // The bars leave the switch for the plain style at the end: automatic scale, black grid, no
    // next focus. Their colours are set in drawCurveChart.
    case CurveChart::StageNet:
        break;
    }
    return {std::nullopt, 0, {}, kBlack, std::nullopt};
}

// Scale and divisions are applied to the y axis alone; the x axis gets just the grid colour, title
// and font, and keeps its scale from before.
void setAxis(ChartAxisSettings& axis, const ChartStyle& style, const session::ChartTitles& titles, bool yAxis,
             const ChartFont& font)
{
    if (yAxis) {
        axis.automatic = !style.yMaximum;
        if (style.yMaximum)
            axis.maximum = *style.yMaximum;
        // Zero leaves the divisions alone. After s(x,j) has set a maximum of 1.1 with 11 divisions
        // (steps of 0.1), l(x) with 1.1 and 0 still shows steps of 0.1; drawn after another
        // setting, it shows that one's divisions.
        if (style.yDivisions > 0)
            axis.divisions = style.yDivisions;
    }
    axis.gridColour = style.gridColour;
    axis.title = yAxis ? titles.yTitle : titles.xTitle;
    axis.titleFont = font;
}

// StageNet has no curve and would fall to the default with s(x,j); drawCurveChart calls this only
// when it is not drawing bars.
session::LifeTableCurve curveOf(CurveChart which)
{
    switch (which) {
    case CurveChart::Gxj: return session::LifeTableCurve::Gxj;
    case CurveChart::Dxj: return session::LifeTableCurve::Dxj;
    case CurveChart::Cxj: return session::LifeTableCurve::Cxj;
    case CurveChart::Lx: return session::LifeTableCurve::Lx;
    case CurveChart::Cx: return session::LifeTableCurve::Cx;
    case CurveChart::LxCx: return session::LifeTableCurve::LxCx;
    case CurveChart::Px: return session::LifeTableCurve::Px;
    default: return session::LifeTableCurve::Sxj;
    }
}

// Series k (k = 1, 2, ...) in columns 2k - 1 (x) and 2k (value), rows 1, 2, ...
void fillSeries(ChartModel& model, const std::vector<session::ChartSeries>& series, bool labelled)
{
    for (std::size_t k = 0; k < series.size(); ++k) {
        // k counts from 0 here: k = 0 gives columns 1 and 2, k = 1 gives 3 and 4.
        const int xColumn = 2 * static_cast<int>(k) + 1;
        if (labelled) {
            model.setColumnLabel(xColumn, series[k].name);
            model.setColumnLabel(xColumn + 1, series[k].name);
        }
        int row = 1;
        for (const session::ChartPoint& p : series[k].points) {
            model.setCell(row, xColumn, p.x);
            // The row advances only with the y value, so that x and y of a point share a row.
            model.setCell(row++, xColumn + 1, p.y);
        }
    }
}

void fillStageNet(ChartModel& model, const CohortStore& s)
{
    int row = 1;
    for (const session::ChartBar& bar : session::stageNetBars(s)) {
        model.setRowLabel(row, bar.label);
        model.setCell(row++, 1, bar.value);
    }
}

} // namespace

std::optional<CurveChart> drawCurveChart(ChartModel& model, const CohortStore& s, CurveChart which, ChartPlace place)
{
    const bool bars = which == CurveChart::StageNet;
    const bool ageStage =
        which == CurveChart::Sxj || which == CurveChart::Gxj || which == CurveChart::Dxj || which == CurveChart::Cxj;
    const int m = s.StageCount;
    const ChartStyle style = styleFor(which, place);
    const session::ChartTitles titles =
        bars ? session::stageNetTitles() : session::curveTitles(curveOf(which), place == ChartPlace::Large);
    const Fonts fonts = fontsFor(place, bars);

    if (bars) {
        model.setColumnCount(1);
        // One bar for each of the m + 1 stages, all in a single column; with StageCount 6 that is
        // 7 rows.
        model.setRowCount(m + 1);
    } else {
        // An x and a y column per series: with m = 6 the age-stage charts take 2 * 7 = 14 columns,
        // a single curve takes 2.
        model.setColumnCount(ageStage ? 2 * (m + 1) : 2);
        // Ages 0 to MaxAge and the closing point at MaxAge + 1: a MaxAge of 40 needs 42 rows.
        model.setRowCount(s.MaxAge + 2);
    }
    model.setChartType(bars ? ChartType::Bar2D : ChartType::XYLine);
    model.legendShown = ageStage;
    model.title = titles.title;
    model.titleFont = fonts.title;
    // Set by s(x,j) alone. The other three charts with a legend show it in whatever size the model
    // already has.
    if (which == CurveChart::Sxj)
        model.legendFontSize = place == ChartPlace::Large ? 8 : 10;
    setAxis(model.yAxis, style, titles, true, fonts.axisTitle);
    setAxis(model.xAxis, style, titles, false, fonts.axisTitle);

    if (bars)
        fillStageNet(model, s);
    else
        fillSeries(model, session::curveSeries(s, curveOf(which)), ageStage);

    if (bars) {
        model.seriesFillColour = kRed;
        model.seriesEdgeColour = kBlack;
    } else if (style.lineColour) {
        // Assigned only when the style names a colour, because assigning an empty one would wipe
        // out the colour that the previous drawing left.
        model.seriesLineColour = style.lineColour;
    }
    // The net consumption curve shows in whichever state the chart is.
    if (which != CurveChart::LxCx)
        model.visible = true;
    return style.focusNext;
}

// Runs 1 to 9 and round again: 8 gives 9, 9 gives 1, and a starting value of 0 gives 1.
int nextChartCounter(int firstChart)
{
    const int next = firstChart + 1;
    return next > 9 ? 1 : next;
}

// Before step 3a the stage net bars take the place of P(x) at 8, so they come up twice in a cycle,
// at 2 and at 8. The default covers 9, the last value of the cycle.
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

// Stores the new counter in the store and returns the chart without drawing it; the caller passes
// the result to drawCurveChart. From 9, the counter becomes 1 and the chart is s(x,j).
CurveChart advanceChartCycle(CohortStore& s)
{
    s.FirstChart = nextChartCounter(s.FirstChart);
    return chartForCounter(s.FirstChart, s.Step3aRun);
}

// Sets the chart type, two fonts, the title and the table, and no more: scales, grid and colours
// stay as the last drawing into this model left them.
void drawFrequencyChart(ChartModel& model, const CohortStore& s)
{
    model.setChartType(ChartType::Bar2D);
    model.titleFont = {"Arial", 10};
    model.xAxis.titleFont = {"Times New Roman", 14};
    std::vector<std::pair<std::string, double>> rows;
    rows.reserve(s.FrequencyTable.size());
    for (const FrequencyRow& row : s.FrequencyTable)
        rows.emplace_back(row.label, row.value);
    model.title = s.FrequencyTitle;
    model.setTable(rows);
}

} // namespace kolmar::charts
