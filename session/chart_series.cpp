// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/chart_series.h"

#include <cstddef>

namespace kolmar::session {

namespace {

const Grid<double>& matrixOf(const CohortStore& s, LifeTableCurve curve)
{
    switch (curve) {
    case LifeTableCurve::Gxj: return s.Gxj;
    case LifeTableCurve::Dxj: return s.Dxj;
    case LifeTableCurve::Cxj: return s.Cxj;
    default: return s.Sxj;
    }
}

const std::vector<double>& vectorOf(const CohortStore& s, LifeTableCurve curve)
{
    switch (curve) {
    case LifeTableCurve::Cx: return s.Cx;
    case LifeTableCurve::LxCx: return s.LxCx;
    case LifeTableCurve::Px: return s.Px;
    default: return s.Lx;
    }
}

} // namespace

bool perStage(LifeTableCurve curve)
{
    return curve == LifeTableCurve::Sxj || curve == LifeTableCurve::Gxj || curve == LifeTableCurve::Dxj ||
           curve == LifeTableCurve::Cxj;
}

std::vector<ChartSeries> curveSeries(const CohortStore& s, LifeTableCurve curve)
{
    const int last = s.MaxAge;
    std::vector<ChartSeries> out;
    if (perStage(curve)) {
        const Grid<double>& matrix = matrixOf(s, curve);
        for (int j = 1; j <= s.StageCount + 1; ++j) {
            const auto col = static_cast<std::size_t>(j);
            ChartSeries series{s.StageName(1, col), {}};
            for (int x = 0; x <= last; ++x)
                series.points.push_back({static_cast<double>(x), matrix(static_cast<std::size_t>(x), col)});
            series.points.push_back({static_cast<double>(last + 1), 0});
            out.push_back(std::move(series));
        }
        return out;
    }
    const std::vector<double>& v = vectorOf(s, curve);
    ChartSeries series;
    for (int x = 0; x <= last; ++x)
        series.points.push_back({static_cast<double>(x), v[static_cast<std::size_t>(x)]});
    if (curve == LifeTableCurve::Px)
        series.points.push_back({static_cast<double>(last), v[static_cast<std::size_t>(last)]});
    else
        series.points.push_back({static_cast<double>(last + 1), 0});
    out.push_back(std::move(series));
    return out;
}

std::vector<ChartBar> stageNetBars(const CohortStore& s)
{
    std::vector<ChartBar> bars;
    for (int j = 1; j <= s.StageCount + 1; ++j)
        bars.push_back({s.StageName(1, static_cast<std::size_t>(j)), s.ZjChart[static_cast<std::size_t>(j)]});
    return bars;
}

ChartTitles curveTitles(LifeTableCurve curve, bool large)
{
    switch (curve) {
    case LifeTableCurve::Sxj:
        return {"Survival rate to each age-stage group", "S(i,j)", "age"};
    case LifeTableCurve::Gxj:
        return {"Age-stage specific growth probability", large ? "g(i,j)" : "g(x,j)", "Age"};
    case LifeTableCurve::Dxj:
        return {"Age-stage specific development probability", large ? "d(i,j)" : "d(x,j)", "Age"};
    case LifeTableCurve::Cxj:
        return {"Age-stage specific consumption rate", large ? "c(i,j)" : "c(x,j)", "Age"};
    case LifeTableCurve::Lx:
        return {"Age-specific survival rate", "l(x)", "Age"};
    case LifeTableCurve::Cx:
        return {"Age-specific consumption rate", "c(x)", "Age"};
    case LifeTableCurve::LxCx:
        return {"Age-specific net consumption", "l(x)*c(x)", "Age"};
    case LifeTableCurve::Px:
        return {"Age-specific cumulative conversion rate", "P(x)", "Age"};
    }
    return {};
}

ChartTitles stageNetTitles()
{
    return {"Stage net predation rate\n"
            "Because age-specific life table cannot group individuals "
            "into stages, you will unable to get these data by using "
            "traditional female age-specific life tables.",
            "Stage net predation rate", "Stage"};
}

SurvivalFecundityChart survivalFecundityChart(const LifeTable& t)
{
    SurvivalFecundityChart chart;
    const auto byAge = [&t](const char* name, const std::vector<double>& values) {
        ChartSeries series{name, {}};
        for (int x = 0; x <= t.maxAge && x < static_cast<int>(values.size()); ++x)
            series.points.push_back({static_cast<double>(x), values[static_cast<std::size_t>(x)]});
        return series;
    };
    chart.series = {byAge("l(x)", t.lx), byAge("m(x)", t.mx), byAge("l(x)m(x)", t.lxmx)};
    chart.onRight = {true, false, false};
    return chart;
}

} // namespace kolmar::session
