// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "consumption/daily_mean_consumption.h"
#include "consumption/net_consumption.h"
#include "support/ladybird_daily_means.h"

namespace kolmar::test {
namespace {

TEST(DailyMeanConsumption, DaOfTheStageMeans)
{
    const CohortStore s = ladybirdStore();
    const DailyMeanTable t = dailyMeansOfStageMeans(s);
    const int n[] = {0, 10, 9, 8, 3, 3};
    const double d[] = {0, 0, 5, 0.5, 7.5, 100.0 / 15}; // Egg: nothing eaten
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(t.n[j], n[j]);
        EXPECT_DOUBLE_EQ(t.d[j], d[j]);
        EXPECT_TRUE(t.hasValue[j]);
        EXPECT_DOUBLE_EQ(t.w[j], d[j] / 7.5);
    }
    EXPECT_EQ(t.largestColumn, 4); // the females
    EXPECT_EQ(t.largest, 7.5);
    EXPECT_DOUBLE_EQ(t.checkSum, 5 * .75 + .5 * .5 + 7.5 * .25 + (100.0 / 15) * .5);
}

// The largest daily mean and its column; a tie keeps the earlier column.
TEST(DailyMeanConsumption, LargestDailyMeanOfD)
{
    struct Case {
        StageRow dj;
        int column;
        double rate;
    } cases[] = {
        {{0, 2, 5, 5, 1, 5}, 2, 5}, // three columns tie at 5: the first
        {{0, 1, 1, 1, 4, 4}, 4, 4}, // female and male tie
        {{0, 1, 2, 3, 4, 9}, 5, 9},
        {{0, 7, 2, 3, 4, 7}, 1, 7}, // column 1 holds against a later tie
        {{0, 0, 0, 0, 0, 0}, 0, 0}, // nobody ate: no most voracious stage
    };
    for (const auto& c : cases) {
        CohortStore s = ladybirdStore();
        s.Dj = c.dj;
        const DailyMeanTable t = dailyMeansOfMatrices(s);
        SCOPED_TRACE("largest in column " + std::to_string(c.column));
        EXPECT_EQ(t.largestColumn, c.column);
        EXPECT_EQ(t.largest, c.rate);
        for (int j = 1; j <= 5; ++j)
            EXPECT_EQ(t.w[j], c.rate != 0 ? c.dj[j] / c.rate : 0) << j;
    }
}

TEST(DailyMeanConsumption, NoPositiveDailyMean)
{
    CohortStore s = ladybirdStore();
    for (int j = 1; j <= 3; ++j)
        s.ConsStat[j].Mean = 0;
    s.TypeConsStat(1, 4).Mean = 0;
    s.TypeConsStat(2, 4).Mean = 0;
    const DailyMeanTable t = dailyMeansOfStageMeans(s);
    EXPECT_EQ(t.largestColumn, 0);
    EXPECT_EQ(t.largest, 0);
    EXPECT_EQ(t.checkSum, 0);
    for (int j = 1; j <= 5; ++j)
        EXPECT_TRUE(t.hasValue[j]) << j; // durations exist: Da(j) is 0, not missing
}

TEST(DailyMeanConsumption, NobodyCompletingTheFirstStage)
{
    // Da(1) does not exist: the column neither competes for the largest mean
    // nor enters the check sum.
    CohortStore s = ladybirdStore();
    s.DurStat[1].N = 0;
    s.DurStat[1].Mean = 0;
    s.ConsStat[1].Mean = 0;
    const DailyMeanTable t = dailyMeansOfStageMeans(s);
    EXPECT_FALSE(t.hasValue[1]);
    EXPECT_EQ(t.d[1], 0);
    EXPECT_EQ(t.n[2], 0);
    EXPECT_EQ(t.largestColumn, 4);
    EXPECT_DOUBLE_EQ(t.checkSum, 5 * .75 + .5 * .5 + 7.5 * .25 + (100.0 / 15) * .5);

    // D(j) of a pre-adult column that nobody entered is not shown; stage 1 always is.
    s.Dj = {0, 0, 4, 0.5, 8, 6};
    const DailyMeanTable dt = dailyMeansOfMatrices(s);
    EXPECT_TRUE(dt.hasValue[1]);
    EXPECT_FALSE(dt.hasValue[2]);
    EXPECT_EQ(dt.d[2], 4); // it still enters the check sum
    EXPECT_DOUBLE_EQ(dt.checkSum, 4 * .75 + .5 * .5 + 8 * .25 + 6 * .5);
}

TEST(DailyMeanConsumption, AdultColumnsFollowTheSexCodesInAnyOrder)
{
    // Stage-name lines M, F, N: column m is still the females', m+1 the males'.
    CohortStore s = ladybirdStoreMalesFirst();
    computeDailyMeanTables(s);
    EXPECT_EQ(s.DaTable.n[4], 3);
    EXPECT_EQ(s.DaTable.n[5], 2);
    EXPECT_DOUBLE_EQ(s.DaTable.d[4], 7.5);
    EXPECT_DOUBLE_EQ(s.DaTable.d[5], 100.0 / 15);
    EXPECT_EQ(s.DjTable.n[4], 3);
    EXPECT_EQ(s.DjTable.n[5], 2);
    EXPECT_EQ(s.DjTable.largestColumn, 4);
    EXPECT_DOUBLE_EQ(s.DjTable.w[5], 0.75);
}

TEST(DailyMeanConsumption, CheckSumOfDIsC0)
{
    // An irregular cohort of 7 (m = 4) as the matrix walk leaves it; D(j),
    // z(j) and C0 by life04.
    CohortStore s = ladybirdStore();
    s.resetCohort(7);
    s.CohortSize = 7;
    s.MaxAge = 14;
    s.Sj.fill(0);
    unsigned seed = 11;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 1000;
    };
    for (int x = 0; x <= s.MaxAge; ++x)
        for (int j = 1; j <= 5; ++j) {
            const int n = static_cast<int>(next() % 4);
            s.Nxj(x, j) = n;
            s.Txj(x, j) = n * (next() / 37.0);
            s.Sxj(x, j) = n / 7.0;
            s.Cxj(x, j) = n ? s.Txj(x, j) / n : 0;
            s.Sj[j] += s.Sxj(x, j);
        }
    life04(s);
    ASSERT_GT(s.C0, 0);
    EXPECT_NEAR(dailyMeansOfMatrices(s).checkSum, s.C0, 1e-12 * s.C0);
}

} // namespace
} // namespace kolmar::test
