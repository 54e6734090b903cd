// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/life_table_views.h"

#include <cmath>

#include <gtest/gtest.h>

#include "consumption/consumption_fixture.h"
#include "population/life_table_fixture.h"
#include "population/life_table_files.h"
#include "support/test_support.h"

namespace kolmar::test {
namespace {

// One female (adult at age 1 for two time units) and a male (adult at age 1
// for one): n(0,1) = 2, n(1,2) = n(1,3) = n(2,2) = 1.
const std::string kPair = cohortText("1,F,1,2,-1,-1\n2,M,1,1,-1,-1\n", 2, {.m = 2, .group = "Nymph,Nymph"});

// Copies a table into nested vectors of text, header row included, so that a test can compare a
// whole table with a literal in one expectation.
std::vector<std::vector<std::string>> cells(const TextTable& t)
{
    std::vector<std::vector<std::string>> out(static_cast<std::size_t>(t.rows()));
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c)
            out[static_cast<std::size_t>(r)].push_back(t.at(r, c));
    return out;
}

using Cells = std::vector<std::vector<std::string>>;

TEST(LifeTableViews, TheTablesOfAHandWorkedCohortShowTheCommaFilesValues)
{
    // Two eggs on the female's first adult time unit: λ = 1 (q² · 2 = 2).
    const ComputedLifeTable x = lifeTableOf(kPair, "Eggs\n1,2,0,-1\n");
    // The male counts in m(x) too: at age 1 two eggs over two individuals alive make 1. At age 2
    // only the female is left, so l(x) is 0.5.
    EXPECT_EQ(cells(lifeTableAgeTable(x.t)), (Cells{{"Age", "l(x)", "m(x)", "l(x)m(x)", "R(x)"},
                                                   {"0", "1", "0", "0", "0"},
                                                   {"1", "1", "1", "1", "1"},
                                                   {"2", "0.5", "0", "0", "1"}}));
    // The female lives 3 time units and the male 2, so e at birth is 2.5. With λ = 1 the newborn's
    // reproductive value is half of 2 plus half of 0, and the stable distribution is proportional
    // to the survival rates 1, 0.5, 0.5 and 0.5, whose sum 2.5 gives 0.4 and 0.2. A "-" marks a
    // cell nobody occupies, unlike the 0 of an occupied cell.
    const struct {
        LifeTableGrid grid;
        Cells expected;
    } grids[] = {
        {LifeTableGrid::Fecundity, {{"Age", "Nymph", "Female", "Male"}, {"0", "0", "-", "-"}, {"1", "-", "2", "0"},
                                    {"2", "-", "0", "-"}}},
        {LifeTableGrid::Expectancy, {{"Age", "Nymph", "Female", "Male"}, {"0", "2.5", "-", "-"}, {"1", "-", "2", "1"},
                                     {"2", "-", "1", "-"}}},
        {LifeTableGrid::ReproductiveValue, {{"Age", "Nymph", "Female", "Male"}, {"0", "1", "-", "-"},
                                            {"1", "-", "2", "0"}, {"2", "-", "0", "-"}}},
        {LifeTableGrid::StableDistribution, {{"Age", "Nymph", "Female", "Male"}, {"0", "0.4", "-", "-"},
                                             {"1", "-", "0.2", "0.2"}, {"2", "-", "0.2", "-"}}},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(lifeTableGridCaption(g.grid));
        EXPECT_EQ(cells(lifeTableGridTable(x.s, x.t, g.grid)), g.expected);
        // The chart series hold the same values, NaN where the table shows "-".
        const auto series = lifeTableGridSeries(x.s, x.t, g.grid);
        // One series for each stage column; the count is asserted first because the loops index by
        // it.
        ASSERT_EQ(series.size(), 3U);
        for (int j = 1; j <= 3; ++j)
            for (int age = 0; age <= 2; ++age) {
                const double v = series[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(age)];
                // NaN equals nothing, not even itself, so it is turned into the table's "-" before
                // comparing. The offsets differ because the table has a header row and an age
                // column and the series have neither.
                EXPECT_EQ(std::isnan(v) ? std::string("-") : generalText(v),
                          g.expected[static_cast<std::size_t>(age + 1)][static_cast<std::size_t>(j)]);
            }
    }
    const Cells parameters = cells(lifeTableParameterTable(x.t));
    EXPECT_EQ(parameters[0], (std::vector<std::string>{"Symbol", "Value", "SE", "Meaning"}));
    EXPECT_EQ(parameters[1][0], "r");
    EXPECT_EQ(parameters[1][1], "0");
    EXPECT_EQ(parameters[2][1], "1");  // λ
    EXPECT_EQ(parameters[3][1], "1");  // R0
    EXPECT_EQ(parameters[4][1], "-");  // T: r = 0
    EXPECT_EQ(parameters[8][1], "0");  // APOP: the first egg on emergence
    EXPECT_EQ(parameters[8][2], "");   // one reproductive female: no SE
}

// The female is listed without any eggs, so values that need a rate or a reproductive female must
// show "-" and not a misleading number.
TEST(LifeTableViews, WithoutEggsNoRateReproductiveValueOrStableDistributionIsShown)
{
    const ComputedLifeTable x = lifeTableOf(kPair, "Eggs\n1,-1\n");
    const Cells parameters = cells(lifeTableParameterTable(x.t));
    for (const int row : {1, 2, 4, 7, 8, 9, 10}) // r, λ, T, Fr, APOP, TPOP, Od
        EXPECT_EQ(parameters[static_cast<std::size_t>(row)][1], "-") << parameters[static_cast<std::size_t>(row)][0];
    EXPECT_EQ(parameters[3][1], "0"); // R0
    // These two grids depend on λ, so even their occupied cells show "-". The loops start at 1 to
    // pass over the header row and the age column.
    for (const LifeTableGrid g : {LifeTableGrid::ReproductiveValue, LifeTableGrid::StableDistribution}) {
        const TextTable t = lifeTableGridTable(x.s, x.t, g);
        for (int r = 1; r < t.rows(); ++r)
            for (int c = 1; c < t.cols(); ++c)
                EXPECT_EQ(t.at(r, c), "-");
    }
    // Expectancy needs survival only, so age 0 in the nymph column still shows (3 + 2) / 2.
    EXPECT_EQ(lifeTableGridTable(x.s, x.t, LifeTableGrid::Expectancy).at(1, 1), "2.5");
}

} // namespace
} // namespace kolmar::test
