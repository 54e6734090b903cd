// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "consumption_fixture.h"

namespace kolmar::test {
namespace {

CohortStore lives(const std::string& records, int n, double timeUnit = 1)
{
    CohortStore s = readCohort(cohortText(records, n), timeUnit);
    life01(s);
    life10(s);
    return s;
}

TEST(Longevity, LastAgeOfLifeCountsWithItsConsumption)
{
    // Adult values 1, 3 fall on ages 11 and 12, the last age of the 13 units.
    for (double timeUnit : {1.0, 0.5}) {
        SCOPED_TRACE(timeUnit);
        CohortStore s = lives("1,F,2,3,6,2,-1,2,5,5,-1,-1,1,3,-1\n", 1, timeUnit);
        EXPECT_EQ(s.IndLongevityUnits[1], 13);
        EXPECT_DOUBLE_EQ(s.IndLongevity[1], 13 * timeUnit);
        for (int x = 0; x <= 12; ++x)
            EXPECT_EQ(s.AliveCount[x], 1) << x;
        EXPECT_EQ(s.AliveCount[13], 0);
        EXPECT_DOUBLE_EQ(s.DailyConsStat[12].Mean, 3);
        EXPECT_DOUBLE_EQ(s.MaxDailyConsumption, 5);
        EXPECT_DOUBLE_EQ(s.TotalConsumption[1], 16);
        // A cohort of one has no spread of longevity.
        EXPECT_DOUBLE_EQ(s.LongevityStat.Mean, 13 * timeUnit);
        EXPECT_EQ(s.LongevityStat.SD, 0);
        EXPECT_EQ(s.LongevityStat.SE, 0);
    }
}

TEST(Longevity, WholeLivesOfACohort)
{
    // Ages 2..4: three larvae alive; at age 3 only one eats (6).
    CohortStore s = lives("1,F,2,3,6,2,-1,0,6,0,-1,-1,1,1,-1\n"
                          "2,N,2,3,-4,-1,-1,-1\n"
                          "3,M,2,3,7,5,-1,-1,-1,-1\n",
                          3);
    EXPECT_EQ(s.IndLongevityUnits[2], 9);
    EXPECT_EQ(s.AliveCount[3], 3);
    EXPECT_DOUBLE_EQ(s.DailyConsStat[3].Mean, 2);
    EXPECT_DOUBLE_EQ(s.DailyConsStat[3].SD, std::sqrt(12.0));
    EXPECT_DOUBLE_EQ(s.DailyConsStat[3].SE, 2);
    EXPECT_EQ(s.AliveCount[16], 1); // only the male
    EXPECT_EQ(s.DailyConsStat[16].SD, 0);
    // Longevities 13, 9, 17.
    EXPECT_DOUBLE_EQ(s.LongevityStat.Mean, 13);
    EXPECT_DOUBLE_EQ(s.LongevityStat.SD, 4);
    EXPECT_DOUBLE_EQ(s.LongevityStat.Min, 9);
    EXPECT_DOUBLE_EQ(s.LongevityStat.Max, 17);
    // Stage extremes among those that completed the stage; adult maxima per sex.
    EXPECT_DOUBLE_EQ(s.StageDurMax[3], 7);
    EXPECT_DOUBLE_EQ(s.StageDurMin[3], 6);
    EXPECT_DOUBLE_EQ(s.FemaleAdultDurMax, 2);
    EXPECT_DOUBLE_EQ(s.MaleAdultDurMax, 5);
    // Only the female ate: the male and the N individual are not effective predators.
    EXPECT_EQ(s.EffectivePredators, 1);
    EXPECT_DOUBLE_EQ(s.EffectiveSum, 8);
    EXPECT_DOUBLE_EQ(s.MeanEffectivePredation, 8);
    EXPECT_DOUBLE_EQ(s.TotalConsMax, 8);
    // The daily sums: 6 at age 3, 1 at ages 11 and 12, over the ages the lists
    // reach (the female's end mark at age 13).
    EXPECT_DOUBLE_EQ(s.MaxReadAge, 13);
    for (int x = 0; x < 13; ++x)
        EXPECT_DOUBLE_EQ(s.AgeDailySum[x], x == 3 ? 6 : x >= 11 ? 1 : 0) << x;
    EXPECT_DOUBLE_EQ(s.AgeDailySum[13], 0);
    EXPECT_DOUBLE_EQ(s.AgeDailySumTotal, 8);
}

TEST(Longevity, EatingOnlyOnTheFirstDayMakesAnEffectivePredator)
{
    CohortStore s = lives("1,N,-3,0.5,-1\n2,N,-2,-1\n", 2);
    EXPECT_EQ(s.EffectivePredators, 1);
    EXPECT_DOUBLE_EQ(s.MeanEffectivePredation, 0.5);
    EXPECT_DOUBLE_EQ(s.DailyConsStat[0].Mean, 0.25);
}

TEST(Longevity, NoEffectivePredator)
{
    CohortStore s = lives("1,N,-3,-1\n2,M,1,1,1,1,-1,-1,-1,-1\n", 2);
    EXPECT_EQ(s.EffectivePredators, 0);
    EXPECT_EQ(s.MeanEffectivePredation, 0);
    EXPECT_FALSE(std::isnan(s.MeanEffectivePredation));
}

TEST(Longevity, ExtremesPerSex)
{
    // Males only: adult consumption 4 and 9, totals 6 and 9; one N with total 3.
    CohortStore s = lives("1,M,1,1,1,2,-1,2,-1,-1,4,-1\n"
                          "2,N,1,-2,-1,3,-1\n"
                          "3,M,1,1,1,2,-1,-1,-1,5,4,-1\n",
                          3);
    EXPECT_DOUBLE_EQ(s.AdultConsMin, 4);
    EXPECT_DOUBLE_EQ(s.AdultConsMax, 9);
    EXPECT_DOUBLE_EQ(s.MaleAdultConsMin, 4);
    EXPECT_DOUBLE_EQ(s.MaleTotalMin, 6);
    EXPECT_DOUBLE_EQ(s.MaleTotalMax, 9);
    EXPECT_DOUBLE_EQ(s.NTotalMax, 3);
    // No female: her extremes do not exist and stay 0; FemaleEntrants tells.
    EXPECT_EQ(s.FemaleEntrants, 0);
    EXPECT_EQ(s.FemaleTotalMax, 0);
    EXPECT_EQ(s.FemaleAdultConsMin, 0);
    EXPECT_EQ(s.FemaleAdultDurMax, 0);
}

} // namespace
} // namespace kolmar::test
