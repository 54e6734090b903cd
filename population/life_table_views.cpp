// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/life_table_views.h"

#include <cmath>
#include <limits>

#include "population/life_table_files.h"

namespace kolmar {

namespace {

std::string valueText(const std::optional<double>& v, int decimals)
{
    return v ? roundedText(*v, decimals) : std::string("-");
}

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
    const LifeTableParameters& p = t.parameters;
    return {
        {"Net reproductive rate (R0)", valueText(p.R0, 4)},
        {"Intrinsic rate of increase (r)", valueText(p.r, 4)},
        {"Finite rate of increase (lambda)", valueText(p.lambda, 4)},
        {"Mean generation time (T)", valueText(p.T, 4)},
        {"Gross reproductive rate (GRR)", valueText(p.GRR, 4)},
    };
}

TextTable lifeTableParameterTable(const LifeTable& t)
{
    const LifeTableParameters& lt = t.parameters;
    struct Row {
        const char* symbol;
        std::string value, se;
        const char* meaning;
    };
    const auto mean = [](const GroupMean& g) { return g.N > 0 ? roundedText(g.mean, 2) : std::string("-"); };
    const auto se = [](const GroupMean& g) { return g.se ? roundedText(*g.se, 2) : std::string(); };
    const std::vector<Row> rows = {
        {"r", valueText(lt.r, 4), "", "Intrinsic rate of increase (per day)"},
        {"lambda", valueText(lt.lambda, 4), "", "Finite rate of increase (per day)"},
        {"R0", roundedText(lt.R0, 2), "", "Net reproductive rate (offspring)"},
        {"T", valueText(lt.T, 2), "", "Mean generation time (days)"},
        {"GRR", roundedText(lt.GRR, 2), "", "Gross reproductive rate (offspring)"},
        {"F", valueText(t.meanFecundityAll, 2), "", "Mean fecundity of all females (eggs/female)"},
        {"Fr", valueText(t.meanFecundityReproductive, 2), "", "Mean fecundity of the reproductive females"},
        {"APOP", mean(t.APOP), se(t.APOP), "Adult pre-oviposition period (days)"},
        {"TPOP", mean(t.TPOP), se(t.TPOP), "Total pre-oviposition period (days)"},
        {"Od", mean(t.ovipositionDays), se(t.ovipositionDays), "Oviposition days (days with eggs)"},
    };
    TextTable out(static_cast<int>(rows.size()) + 1, 4);
    out.at(0, 0) = "Symbol";
    out.at(0, 1) = "Value";
    out.at(0, 2) = "SE";
    out.at(0, 3) = "Meaning";
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        out.at(r, 0) = rows[k].symbol;
        out.at(r, 1) = rows[k].value;
        out.at(r, 2) = rows[k].se;
        out.at(r, 3) = rows[k].meaning;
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
        out.at(x + 1, 1) = generalText(t.lx[k]);
        out.at(x + 1, 2) = generalText(t.mx[k]);
        out.at(x + 1, 3) = generalText(t.lxmx[k]);
        out.at(x + 1, 4) = generalText(t.Rx[k]);
    }
    return out;
}

TextTable lifeTableGridTable(const CohortStore& s, const LifeTable& t, LifeTableGrid which)
{
    TextTable out(t.maxAge + 2, t.m + 2);
    out.at(0, 0) = "Age";
    for (int j = 1; j <= t.m + 1; ++j)
        out.at(0, j) = lifeTableStageName(s, j);
    for (int x = 0; x <= t.maxAge; ++x) {
        out.at(x + 1, 0) = generalText(x);
        for (int j = 1; j <= t.m + 1; ++j)
            out.at(x + 1, j) = generalText(cellValue(s, t, which, x, j));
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
