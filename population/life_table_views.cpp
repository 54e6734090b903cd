// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/life_table_views.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "population/life_table_files.h"
#include "population/life_table_parameter_table.h"
#include "reports/view_decimals.h"

namespace kolmar {

namespace {

const Grid<double>* gridOf(const LifeTable& t, LifeTableGrid which)
{
    switch (which) {
    case LifeTableGrid::Fecundity:
        return &t.fxj;
    case LifeTableGrid::Expectancy:
        return &t.exj;
    case LifeTableGrid::ReproductiveValue:
        return t.stable ? &t.vxj : nullptr;
    case LifeTableGrid::StableDistribution:
        return t.stable ? &t.axj : nullptr;
    }
    return nullptr;
}

// The value of (x, j), NaN where no individual is there or the value does
// not exist; f(x,j) only where females lay (the female adults' column).
double cellValue(const CohortStore& s, const LifeTable& t, LifeTableGrid which, int x, int j)
{
    const Grid<double>* g = gridOf(t, which);
    if (!g || s.Nxj(static_cast<std::size_t>(x), static_cast<std::size_t>(j)) == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return (*g)(static_cast<std::size_t>(x), static_cast<std::size_t>(j));
}

} // namespace

std::vector<LifeTableHeadline> lifeTableHeadline(const LifeTable& t)
{
    std::vector<LifeTableHeadline> out;
    for (LifeTableParameter id : {LifeTableParameter::R0, LifeTableParameter::r, LifeTableParameter::lambda,
                                  LifeTableParameter::T, LifeTableParameter::GRR}) {
        const LifeTableParameterInfo& p = lifeTableParameter(id);
        out.push_back({std::string(p.meaning) + " (" + p.symbol + ")", lifeTableValueText(p, lifeTableValue(t, id))});
    }
    return out;
}

TextTable lifeTableParameterTable(const LifeTable& t)
{
    constexpr int rows = static_cast<int>(std::size(kLifeTableParameterTable));
    TextTable out(rows + 1, 4);
    out.at(0, 0) = "Symbol";
    out.at(0, 1) = "Value";
    out.at(0, 2) = "SE";
    out.at(0, 3) = "Meaning";
    for (int r = 1; r <= rows; ++r) {
        const LifeTableParameterInfo& p = kLifeTableParameterTable[r - 1];
        const NumberForm form = decimalsForm(p.decimals);
        const std::optional<double> v = lifeTableValue(t, p.id);
        const GroupMean* g = lifeTableGroup(t, p.id);
        out.at(r, 0) = p.symbol;
        if (v)
            out.setNumber(r, 1, *v, form);
        else
            out.at(r, 1) = "-";
        if (g && g->se)
            out.setNumber(r, 2, *g->se, form);
        out.at(r, 3) = meaningWithUnit(p);
    }
    return out;
}

TextTable lifeTableAgeTable(const LifeTable& t)
{
    TextTable out(t.maxAge + 2, 5);
    const char* heads[] = {"Age", "l(x)", "m(x)", "l(x)m(x)", "R(x)"};
    for (int c = 0; c < 5; ++c)
        out.at(0, c) = heads[c];
    for (int x = 0; x <= t.maxAge; ++x) {
        const auto k = static_cast<std::size_t>(x);
        out.at(x + 1, 0) = generalText(x);
        out.setNumber(x + 1, 1, t.lx[k], viewForm(ViewValue::Lx));
        out.setNumber(x + 1, 2, t.mx[k], viewForm(ViewValue::Mx));
        out.setNumber(x + 1, 3, t.lxmx[k], viewForm(ViewValue::LxMx));
        out.setNumber(x + 1, 4, t.Rx[k], viewForm(ViewValue::Rx));
    }
    return out;
}

TextTable lifeTableGridTable(const CohortStore& s, const LifeTable& t, LifeTableGrid which)
{
    const ViewValue shown = which == LifeTableGrid::Fecundity           ? ViewValue::Fxj
                            : which == LifeTableGrid::Expectancy        ? ViewValue::Exj
                            : which == LifeTableGrid::ReproductiveValue ? ViewValue::Vxj
                                                                        : ViewValue::Axj;
    TextTable out(t.maxAge + 2, t.m + 2);
    out.at(0, 0) = "Age";
    for (int j = 1; j <= t.m + 1; ++j)
        out.at(0, j) = lifeTableStageName(s, j);
    for (int x = 0; x <= t.maxAge; ++x) {
        out.at(x + 1, 0) = generalText(x);
        for (int j = 1; j <= t.m + 1; ++j)
            out.setNumber(x + 1, j, cellValue(s, t, which, x, j), viewForm(shown));
    }
    return out;
}

std::string lifeTableGridCaption(LifeTableGrid which)
{
    switch (which) {
    case LifeTableGrid::Fecundity:
        return "f(x,j): age-stage fecundity";
    case LifeTableGrid::Expectancy:
        return "e(x,j): life expectancy";
    case LifeTableGrid::ReproductiveValue:
        return "v(x,j): reproductive value";
    case LifeTableGrid::StableDistribution:
        return "a(x,j): stable age-stage distribution";
    }
    return {};
}

std::vector<std::vector<double>> lifeTableGridSeries(const CohortStore& s, const LifeTable& t, LifeTableGrid which)
{
    std::vector<std::vector<double>> columns;
    for (int j = 1; j <= t.m + 1; ++j) {
        std::vector<double> c;
        for (int x = 0; x <= t.maxAge; ++x)
            c.push_back(cellValue(s, t, which, x, j));
        columns.push_back(std::move(c));
    }
    return columns;
}

} // namespace kolmar
