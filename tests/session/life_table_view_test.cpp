// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/life_table_view.h"

#include <cmath>

#include <gtest/gtest.h>

#include "consumption/consumption_fixture.h"
#include "population/life_table_fixture.h"
#include "population/life_table_views.h"
#include "reports/view_decimals.h"
#include "store/number_chars.h"
#include "support/test_support.h"

namespace kolmar::test {
namespace {

ComputedLifeTable exampleLifeTable()
{
    return lifeTableOf(readText(sourcePath("examples/ladybird.txt")),
                       readText(sourcePath("examples/ladybird-fecundity.txt")));
}

// Every number of the example's tables shows as the one table of decimals
// rounds it and keeps its full value behind; the headings are texts.
TEST(LifeTableView, TheExamplesTablesShowRoundedValuesWithTheirFullValues)
{
    const ComputedLifeTable x = exampleLifeTable();
    const auto check = [](const TextTable& t, int row0, int col0, auto formOf) {
        int rounded = 0;
        for (int r = row0; r < t.rows(); ++r)
            for (int c = col0; c < t.cols(); ++c) {
                const std::string& full = t.full(r, c);
                if (full.empty() || full == "-") {
                    EXPECT_EQ(t.at(r, c), full);
                    continue;
                }
                double v = 0;
                ASSERT_TRUE(readDecimalChars(full, v)) << full;
                EXPECT_EQ(full, generalText(v));
                EXPECT_EQ(t.at(r, c), shownText(v, formOf(r, c))) << r << "," << c;
                rounded += t.rounded(r, c) ? 1 : 0;
            }
        EXPECT_GT(rounded, 0);
    };
    const TextTable byAge = lifeTableAgeTable(x.t);
    check(byAge, 1, 1, [](int, int c) {
        const ViewValue v[] = {ViewValue::Lx, ViewValue::Mx, ViewValue::LxMx, ViewValue::Rx};
        return viewForm(v[c - 1]);
    });
    const struct {
        LifeTableGrid grid;
        ViewValue value;
    } grids[] = {{LifeTableGrid::Fecundity, ViewValue::Fxj},
                 {LifeTableGrid::Expectancy, ViewValue::Exj},
                 {LifeTableGrid::ReproductiveValue, ViewValue::Vxj},
                 {LifeTableGrid::StableDistribution, ViewValue::Axj}};
    for (const auto& g : grids) {
        SCOPED_TRACE(lifeTableGridCaption(g.grid));
        check(lifeTableGridTable(x.s, x.t, g.grid), 1, 1, [&](int, int) { return viewForm(g.value); });
    }
    // a(x,j) keeps 4 significant digits, however small.
    const TextTable axj = lifeTableGridTable(x.s, x.t, LifeTableGrid::StableDistribution);
    EXPECT_EQ(axj.at(1, 1), significantText(x.t.axj(0, 1), 4));

    const TextTable parameters = lifeTableParameterTable(x.t);
    EXPECT_EQ(parameters.at(1, 0), "r");
    EXPECT_EQ(parameters.at(1, 1), roundedText(*x.t.parameters.r, 4));
    EXPECT_EQ(parameters.full(1, 1), generalText(*x.t.parameters.r));
    EXPECT_EQ(parameters.at(3, 0), "R0");
    EXPECT_EQ(parameters.at(3, 1), roundedText(x.t.parameters.R0, 2));
    EXPECT_EQ(parameters.full(3, 1), generalText(x.t.parameters.R0));
}

TEST(LifeTableView, AfterTheBootstrapTheParametersCarryItsMeanSeAndIntervals)
{
    const ComputedLifeTable x = exampleLifeTable();
    EXPECT_EQ(lifeTableParameterTable(x.t, {}).cols(), 4);
    ParameterInterval r;
    r.name = "r";
    r.estimate = *x.t.parameters.r;
    r.mean = 0.123456789;
    r.se = 0.00876543;
    r.percentile = {0.1111111, 0.1333333, ""};
    r.bca = {kNoValue, kNoValue, "every replicate equal"};
    const TextTable t = lifeTableParameterTable(x.t, {r});
    ASSERT_EQ(t.cols(), 7);
    EXPECT_EQ(t.at(0, 2), "SE");
    EXPECT_EQ(t.at(0, 3), "Bootstrap mean");
    EXPECT_EQ(t.at(0, 4), "Percentile 95%");
    EXPECT_EQ(t.at(0, 5), "BCa 95%");
    EXPECT_EQ(t.at(0, 6), "Meaning");
    EXPECT_EQ(t.at(1, 1), roundedText(*x.t.parameters.r, 4));
    EXPECT_EQ(t.at(1, 2), "0.0088");
    EXPECT_EQ(t.full(1, 2), "0.00876543");
    EXPECT_EQ(t.at(1, 3), "0.1235");
    EXPECT_EQ(t.at(1, 4), "0.1111 to 0.1333");
    EXPECT_EQ(t.full(1, 4), "0.1111111 to 0.1333333");
    EXPECT_EQ(t.at(1, 5), "-");
    EXPECT_EQ(t.at(1, 6), "Intrinsic rate of increase (per day)");
    // A parameter the bootstrap does not give keeps its own SE and no interval.
    EXPECT_EQ(t.at(8, 0), "APOP");
    EXPECT_EQ(t.at(8, 2), lifeTableParameterTable(x.t).at(8, 2));
    EXPECT_EQ(t.at(8, 4), "");
}

} // namespace
} // namespace kolmar::test
