// SPDX-License-Identifier: GPL-3.0-or-later
// The life-table charts: each drawing sets the chart component's settings in
// a fixed order (counts, type, legend, title, axes, data, colours, visibility)
// and leaves every other setting as the drawing before left it.
#include "charts/life_table_charts.h"

#include <cstddef>

namespace kolmar::charts {

namespace {

// Draws the life-table curves, the stage bars and the frequency table from a CohortStore into a
// ChartModel. drawCurveChart() takes its titles, scale and colours from styleFor() and its fonts
// from fontsFor(), sets the counts, and has one of three fill functions write the data.
// advanceChartCycle() steps the counter kept in the store and names the chart for it, but leaves
// the drawing to the caller. The model carries over from one drawing to the next, so what a style
// leaves out keeps its former value.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// One drawing's fixed settings.
struct ChartStyle {
    const char* title;
    const char* yTitle;
    const char* xTitle;
    std::optional<double> yMaximum; // fixed scale 0..maximum; none: automatic
    int yDivisions = 0;             // 0: keeps the divisions the previous drawing left
    // None: the series keeps the line colour that an earlier drawing set.
    std::optional<Rgb> lineColour;
    Rgb gridColour = kBlack;
    // The result of drawCurveChart(); none when the style names no further chart.
    std::optional<CurveChart> focusNext;
};

struct Fonts {
    ChartFont title;
    ChartFont axisTitle;
};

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
        return {"Survival rate to each age-stage group", "S(i,j)", "age", 1.1, 11, {}, kBlack, CurveChart::Gxj};
    case CurveChart::Gxj:
        return {"Age-stage specific growth probability", large ? "g(i,j)" : "g(x,j)", "Age", 1.1, 11, {}, kBlack,
                CurveChart::Dxj};
    case CurveChart::Dxj:
        return {"Age-stage specific development probability", large ? "d(i,j)" : "d(x,j)", "Age", 1.1, 11, {}, kBlack,
                CurveChart::Cxj};
    case CurveChart::Cxj:
        // The renderer ignores divisions on an automatic scale, so the 0 here merely preserves the
        // number for a later chart with a fixed scale.
        return {"Age-stage specific consumption rate", large ? "c(i,j)" : "c(x,j)", "Age", std::nullopt, 0, {}, kBlack,
                large ? std::optional<CurveChart>(CurveChart::Dxj) : std::nullopt};
    // A fixed scale with 0 divisions depends on the drawing before: after Sxj it has 11 divisions,
    // but if none were ever set the renderer picks a tick interval of 0.2.
    case CurveChart::Lx:
        if (large)
            return {"Age-specific survival rate", "l(x)", "Age", 1.1, 0, {}, kBlack, CurveChart::Cx};
        return {"Age-specific survival rate", "l(x)", "Age", 1.1, 0, kRed, kGreen, CurveChart::Cx};
    case CurveChart::Cx:
        return {"Age-specific consumption rate", "c(x)", "Age", std::nullopt, 0,
                large ? std::nullopt : std::optional<Rgb>(kBlue), kBlack, CurveChart::LxCx};
    case CurveChart::LxCx:
        return {"Age-specific net consumption", "l(x)*c(x)", "Age", std::nullopt, 0, {}, kBlack, std::nullopt};
    case CurveChart::Px:
        return {"Age-specific cumulative conversion rate", "P(x)", "Age", std::nullopt, 0, kRed, kRed, CurveChart::LxCx};
    case CurveChart::StageNet:
        // Goes on to the return after the switch, which also gives a result for a value outside
        // the enum.
        break;
    }
    return {"Stage net predation rate\n"
            "Because age-specific life table cannot group individuals "
            "into stages, you will unable to get these data by using "
            "traditional female age-specific life tables.",
            "Stage net predation rate", "Stage", std::nullopt, 0, {}, kBlack, std::nullopt};
}

void setAxis(ChartAxisSettings& axis, const ChartStyle& style, bool yAxis, const ChartFont& font)
{
    // Only the y axis gets a scale here; the x axis keeps its scale settings and takes just the
    // grid colour, title and font.
    if (yAxis) {
        axis.automatic = !style.yMaximum;
        if (style.yMaximum)
            axis.maximum = *style.yMaximum;
        if (style.yDivisions > 0)
            axis.divisions = style.yDivisions;
    }
    axis.gridColour = style.gridColour;
    axis.title = yAxis ? style.yTitle : style.xTitle;
    axis.titleFont = font;
}

// The matrix column j of the chart, x = 0..MaxAge.
const Grid<double>& matrixOf(const CohortStore& s, CurveChart which)
{
    switch (which) {
    case CurveChart::Gxj: return s.Gxj;
    case CurveChart::Dxj: return s.Dxj;
    case CurveChart::Cxj: return s.Cxj;
    default: return s.Sxj;
    }
}

const std::vector<double>& vectorOf(const CohortStore& s, CurveChart which)
{
    switch (which) {
    case CurveChart::Cx: return s.Cx;
    case CurveChart::LxCx: return s.LxCx;
    case CurveChart::Px: return s.Px;
    default: return s.Lx;
    }
}

void fillAgeStage(ChartModel& model, const CohortStore& s, CurveChart which)
{
    const Grid<double>& matrix = matrixOf(s, which);
    const int m = s.StageCount;
    const int last = s.MaxAge;
    // Stage j uses the column pair 2j - 1 for age and 2j for value, so stage 3 fills columns 5 and
    // 6. A StageCount of 12 gives 13 pairs, 26 columns. Ages start at 0 and rows at 1, hence row x
    // + 1.
    for (int j = 1; j <= m + 1; ++j) {
        const std::string& name = s.StageName(1, static_cast<std::size_t>(j));
        model.setColumnLabel(2 * j - 1, name);
        model.setColumnLabel(2 * j, name);
        for (int x = 0; x <= last; ++x) {
            model.setCell(x + 1, 2 * j - 1, x);
            model.setCell(x + 1, 2 * j, matrix(static_cast<std::size_t>(x), static_cast<std::size_t>(j)));
        }
        // A closing point one age past the end brings the curve down to zero: with MaxAge 40 it is
        // row 42 at age 41.
        model.setCell(last + 2, 2 * j - 1, last + 1);
        model.setCell(last + 2, 2 * j, 0);
    }
}

void fillAge(ChartModel& model, const CohortStore& s, CurveChart which)
{
    const std::vector<double>& v = vectorOf(s, which);
    const int last = s.MaxAge;
    for (int x = 0; x <= last; ++x) {
        model.setCell(x + 1, 1, x);
        model.setCell(x + 1, 2, v[static_cast<std::size_t>(x)]);
    }
    // There is one row more than there are ages, and both branches fill it; equal counts do not
    // clear the cells, so a value of the drawing before could otherwise show there. With MaxAge
    // 40, Px repeats the point of row 41 in row 42, while the other curves fall to 0 at age 41.
    if (which == CurveChart::Px) {
        // The cumulative rate holds its last value instead of dropping to zero.
        model.setCell(last + 2, 1, last);
        model.setCell(last + 2, 2, v[static_cast<std::size_t>(last)]);
    } else {
        model.setCell(last + 2, 1, last + 1);
        model.setCell(last + 2, 2, 0);
    }
}

void fillStageNet(ChartModel& model, const CohortStore& s)
{
    for (int j = 1; j <= s.StageCount + 1; ++j) {
        model.setRowLabel(j, s.StageName(1, static_cast<std::size_t>(j)));
        model.setCell(j, 1, s.ZjChart[static_cast<std::size_t>(j)]);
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
    const Fonts fonts = fontsFor(place, bars);

    // Counts come before labels and cells, because a changed count clears both. An unchanged count
    // clears nothing, so the fill functions write every cell of the table.
    if (bars) {
        model.setColumnCount(1);
        model.setRowCount(m + 1);
    } else {
        model.setColumnCount(ageStage ? 2 * (m + 1) : 2);
        model.setRowCount(s.MaxAge + 2);
    }
    model.setChartType(bars ? ChartType::Bar2D : ChartType::XYLine);
    model.legendShown = ageStage;
    model.title = style.title;
    model.titleFont = fonts.title;
    // No other drawing sets the legend size, so the other age-stage charts show their legend at
    // the size this one left.
    if (which == CurveChart::Sxj)
        model.legendFontSize = place == ChartPlace::Large ? 8 : 10;
    setAxis(model.yAxis, style, true, fonts.axisTitle);
    setAxis(model.xAxis, style, false, fonts.axisTitle);

    if (bars)
        fillStageNet(model, s);
    else if (ageStage)
        fillAgeStage(model, s, which);
    else
        fillAge(model, s, which);

    if (bars) {
        model.seriesFillColour = kRed;
        model.seriesEdgeColour = kBlack;
    } else if (style.lineColour) {
        model.seriesLineColour = style.lineColour;
    }
    // The net consumption curve shows in whichever state the chart is.
    if (which != CurveChart::LxCx)
        model.visible = true;
    return style.focusNext;
}

int nextChartCounter(int firstChart)
{
    // The counter runs from 1 to 9: 9 + 1 = 10 goes back to 1, and a counter still at 0 gives 1.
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
    // When step3aRun is false, the stage bars of counter 2 come round a second time here.
    case 8: return step3aRun ? CurveChart::Px : CurveChart::StageNet;
    // Reached by counter 9, and by a counter outside the cycle.
    default: return CurveChart::Dxj;
    }
}

CurveChart advanceChartCycle(CohortStore& s)
{
    // The new counter is stored before it is used, so a call with FirstChart at 9 stores 1 and
    // returns Sxj.
    s.FirstChart = nextChartCounter(s.FirstChart);
    return chartForCounter(s.FirstChart, s.Step3aRun);
}

void drawFrequencyChart(ChartModel& model, const CohortStore& s)
{
    // The legend, the y axis, the axis titles, the colours and the visibility are not set here and
    // stay as the drawing before left them.
    model.setChartType(ChartType::Bar2D);
    model.titleFont = {"Arial", 10};
    model.xAxis.titleFont = {"Times New Roman", 14};
    std::vector<std::pair<std::string, double>> rows;
    rows.reserve(s.FrequencyTable.size());
    for (const FrequencyRow& row : s.FrequencyTable)
        rows.emplace_back(row.label, row.value);
    model.title = s.FrequencyTitle;
    // setTable() sets both counts itself, so the table needs no preparation; with an empty
    // FrequencyTable it ends with no rows.
    model.setTable(rows);
}

} // namespace kolmar::charts
