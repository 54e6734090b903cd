// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "consumption/individual_consumption.h"
#include "consumption/three_individuals.h"
#include "consumption_fixture.h"

namespace kolmar::test {
namespace {

TEST(NetConsumption, OneFemale)
{
    CohortStore s = computed(cohortText("1,F,2,3,6,2,-1,2,5,5,-1,-1,1,1,-1\n", 1));
    const int m = 4;
    const double daily[] = {0, 0, 4, 0, 1, 0, 1, 12.0 / 11}; // columns 1..m+3
    for (int j = 1; j <= m + 3; ++j) {
        EXPECT_DOUBLE_EQ(s.StageDailyConsumption[j], daily[j]) << j;
        EXPECT_DOUBLE_EQ(s.StageDailyConsumptionKept[j], daily[j]) << j;
    }
    EXPECT_EQ(s.StageIndDays[m + 3], 11);
    EXPECT_EQ(s.StageIndDays[m + 1], 0); // no male
    EXPECT_DOUBLE_EQ(s.ConsStat[m + 3].Mean, 12);
    EXPECT_DOUBLE_EQ(s.LxCx[2], 2);
    EXPECT_DOUBLE_EQ(s.LxCx[3], 5);
    EXPECT_DOUBLE_EQ(s.LxCx[4], 5);
    EXPECT_DOUBLE_EQ(s.Cx[4], 5);
    EXPECT_DOUBLE_EQ(s.SumLxCx, 14);
    EXPECT_DOUBLE_EQ(s.AgeAxis[12], 12);
}

TEST(NetConsumption, AgeRateIsPerSurvivor)
{
    // At age 3 two larvae eat 5 and 3: l(3) = 1, l(3)c(3) = 4. At age 5 the N
    // individual has died: l(5) = 1/2, the female pupa eats 2, so c(5) = 2.
    CohortStore s = computed(cohortText("1,F,2,3,6,2,-1,2,5,5,-1,2,-1,1,1,-1\n"
                                        "2,N,2,-3,-1,4,3,-1\n",
                                        2));
    EXPECT_DOUBLE_EQ(s.LxCx[3], 4);
    EXPECT_DOUBLE_EQ(s.Cx[3], 4);
    EXPECT_DOUBLE_EQ(s.Lx[5], 0.5);
    EXPECT_DOUBLE_EQ(s.LxCx[5], 1);
    EXPECT_DOUBLE_EQ(s.Cx[5], 2);
}

TEST(NetConsumption, CombinedColumnsAreOneRunningSum)
{
    // The pre-adult stages together are summed stage after stage, each over its
    // ages, in one running sum; the two adult columns age by age. Adding the
    // finished column sums instead gives 27.200000000000003 here.
    CohortHeader h;
    h.m = 3;
    CohortStore s = computed(cohortText("1,F,2,2,2,6.9,7.5,-1,5.3,7.5,-1,6.9,7.5,-1\n"
                                        "2,M,2,2,2,-1,-1,5.3,7.5,-1\n",
                                        2, h));
    const int m = 3;
    ASSERT_NE((6.9 + 7.5) + (5.3 + 7.5), 27.2);
    EXPECT_EQ(s.Tj[1], 6.9 + 7.5);
    EXPECT_EQ(s.Tj[2], 5.3 + 7.5);
    EXPECT_EQ(s.Tj[m + 3], 27.2);
    EXPECT_EQ(s.ConsStat[m + 3].Mean, 27.2 / 2);
    EXPECT_EQ(s.StageDailyConsumption[m + 3], 27.2 / 8);
    EXPECT_EQ(s.Tj[m + 2], 27.2);
    EXPECT_EQ(s.StageIndDays[m + 2], 4);
    EXPECT_EQ(s.StageDailyConsumption[m + 2], 27.2 / 4);
}

} // namespace
} // namespace kolmar::test

namespace kolmar::test {
namespace {

// The hand-placed cohort of three_individuals.h against the values worked
// out there.
TEST(NetConsumption, HandPlacedCohortGivesTheHandWorkedValues)
{
    CohortStore s = threeIndividualsByHand();
    life04(s);
    life05(s);

    EXPECT_EQ(s.StageEntrants(1, 0), 1);
    EXPECT_EQ(s.StageEntrants(1, 1), 1);
    EXPECT_EQ(s.StageEntrants(1, 2), 1);
    EXPECT_EQ(s.StageEntrantTotal[2], 3);
    EXPECT_EQ(s.StageEntrantTotal[3], 2);
    EXPECT_EQ(s.StageEntrants(4, 2), 0);

    const double lx[] = {1, 1, 2.0 / 3, 2.0 / 3, 2.0 / 3, 1.0 / 3};
    const double lxcx[] = {0, 2, 1, 0, 10.0 / 3, 5.0 / 3};
    const double cum[] = {0, 2, 3, 3, 19.0 / 3, 8};
    const double cx[] = {0, 2, 1.5, 0, 5, 5};
    const double ageTotal[] = {0, 6, 3, 0, 10, 5};
    for (int x = 0; x <= 5; ++x) {
        EXPECT_NEAR(s.Lx[x], lx[x], 1e-12) << "age " << x;
        EXPECT_NEAR(s.LxCx[x], lxcx[x], 1e-12) << "age " << x;
        EXPECT_NEAR(s.CumLxCx[x], cum[x], 1e-12) << "age " << x;
        EXPECT_NEAR(s.Cx[x], cx[x], 1e-12) << "age " << x;
        EXPECT_EQ(s.AgeAxis[x], x);
        EXPECT_EQ(s.AgeTotalConsumption[x], ageTotal[x]) << "age " << x;
    }
    EXPECT_NEAR(s.SumLxCx, 8, 1e-12);

    const double zj[] = {0, 0, 3, 0, 3, 2};
    const double dj[] = {0, 0, 2.25, 0, 4.5, 6};
    const double stageTotal[] = {0, 0, 9, 0, 9, 6, 15, 9};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(s.Zj[j], zj[j], 1e-12) << "column " << j;
        EXPECT_EQ(s.ZjChart[j], s.Zj[j]) << "column " << j;
        EXPECT_NEAR(s.Dj[j], dj[j], 1e-12) << "column " << j;
    }
    for (int j = 1; j <= 7; ++j)
        EXPECT_EQ(s.StageTotalConsumption[j], stageTotal[j]) << "column " << j;
    EXPECT_NEAR(s.Bxj(1, 2), 2, 1e-12);
    EXPECT_NEAR(s.Bxj(4, 4), 4.0 / 3, 1e-12);
    EXPECT_NEAR(s.Bxj(4, 5), 2, 1e-12);
    EXPECT_NEAR(s.Bxj(5, 4), 5.0 / 3, 1e-12);
    EXPECT_NEAR(s.C0, 8, 1e-12);
    EXPECT_NEAR(s.SumSj, 13.0 / 3, 1e-12);
    EXPECT_NEAR(s.SumDjSj, 8, 1e-12);
    EXPECT_NEAR(s.ZPreadult, 3, 1e-12);
    EXPECT_NEAR(s.ZAdult, 5, 1e-12);
    EXPECT_EQ(s.TotalCohortConsumption, 24);
}

TEST(NetConsumption, SecondComputationGivesTheSameNumbers)
{
    CohortStore s = threeIndividualsByHand();
    life04(s);
    life05(s);
    const CohortStore first = s;
    life04(s);
    life05(s);
    EXPECT_EQ(s.C0, first.C0);
    EXPECT_EQ(s.SumLxCx, first.SumLxCx);
    EXPECT_EQ(s.SumSj, first.SumSj);
    EXPECT_EQ(s.ZPreadult, first.ZPreadult);
    EXPECT_EQ(s.TotalCohortConsumption, first.TotalCohortConsumption);
    for (int j = 1; j <= 7; ++j) {
        EXPECT_EQ(s.Zj[j], first.Zj[j]);
        EXPECT_EQ(s.StageTotalConsumption[j], first.StageTotalConsumption[j]);
        EXPECT_EQ(s.StageEntrantTotal[j], first.StageEntrantTotal[j]);
    }
    for (int x = 0; x <= s.MaxAge; ++x) {
        EXPECT_EQ(s.AgeTotalConsumption[x], first.AgeTotalConsumption[x]);
        EXPECT_EQ(s.CumLxCx[x], first.CumLxCx[x]);
    }
}

// z(j) from the entrants: N·Mean/n per pre-adult stage, the adults from the
// sex types' means. Worked by hand for n = 4: 4·2/4 = 2, 3·1/4 = 0.75,
// female 2·6/4 = 3, male 1·8/4 = 2; their sum 7.75.
TEST(NetConsumption, EntrantRatesPerStage)
{
    CohortStore s;
    s.CohortSize = 4;
    s.StageCount = 3;
    s.EntConsStat[1].N = 4;
    s.EntConsStat[1].Mean = 2;
    s.EntConsStat[2].N = 3;
    s.EntConsStat[2].Mean = 1;
    s.FemaleEntrants = 2;
    s.TypeConsStat(1, 3).Mean = 6;
    s.MaleEntrants = 1;
    s.TypeConsStat(2, 3).Mean = 8;
    s.ZjEntrants[6] = 99; // a value of an earlier cohort does not stay
    computeEntrantNetConsumption(s);
    const double z[] = {0, 2, 0.75, 3, 2, 0, 0};
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(s.ZjEntrants[j], z[j]) << "column " << j;
    EXPECT_EQ(s.ZjEntrantSum, 7.75);
}

// Pre-adult consumption per individual, summed over the stages before the
// adult, and its statistics per group. Four individuals (m = 4): a female and
// a male that reached the adult stage, an N that died as a pupa having eaten
// nothing in it, an N that died as a larva having eaten 7.
TEST(PreadultConsumption, SumsStagesBeforeTheAdultPerGroup)
{
    CohortStore s = readCohort(cohortText("1,F,2,3,6,2,-1,2,5,5,-1,-1,1,1,-1\n"
                                          "2,M,2,3,5,3,-1,3,4,4.5,-1,-1,2,2,2,-1\n"
                                          "3,N,3,2,-4,-1,3,5,-1,-1\n"
                                          "4,N,2,-3,-1,3,4,-1\n",
                                          4));
    s.PreadultConsStat[0].SD = 99; // a value left from an earlier computation is not kept
    computePreadultConsumption(s);
    const double all[] = {0, 12, 11.5, 8, 7}, survivors[] = {0, 12, 11.5, 0, 0};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.PreadultConsumption[i], all[i]) << i;
        EXPECT_EQ(s.SurvivorPreadultConsumption[i], survivors[i]) << i;
    }
    EXPECT_EQ(s.AllPreadultStat.N, 4);
    EXPECT_DOUBLE_EQ(s.AllPreadultStat.Mean, 9.625);
    EXPECT_EQ(s.AllPreadultStat.Max, 12);
    EXPECT_EQ(s.AllPreadultStat.Min, 7);
    EXPECT_DOUBLE_EQ(s.AllPreadultStat.SD, std::sqrt(6.229166666666667));
    EXPECT_EQ(s.SurvivorPreadultStat.N, 2);
    EXPECT_DOUBLE_EQ(s.SurvivorPreadultStat.Mean, 11.75);
    EXPECT_DOUBLE_EQ(s.SurvivorPreadultStat.SE, 0.25);
    EXPECT_EQ(s.SurvivorPreadultStat.Min, 11.5);
    // "F", "M" and "N" in cells 0, 1, 2; a group of one has a mean and no spread.
    EXPECT_EQ(s.PreadultConsStat[0].N, 1);
    EXPECT_EQ(s.PreadultConsStat[0].Mean, 12);
    EXPECT_EQ(s.PreadultConsStat[0].SD, 0);
    EXPECT_EQ(s.PreadultConsStat[1].Mean, 11.5);
    EXPECT_EQ(s.PreadultConsStat[2].N, 2);
    EXPECT_EQ(s.PreadultConsStat[2].Mean, 7.5);
    EXPECT_DOUBLE_EQ(s.PreadultConsStat[2].SD, std::sqrt(0.5));
}

TEST(PreadultConsumption, EqualValuesHaveNoSpread)
{
    // Three individuals of a nymph and an adult stage, each eating 0.7 as a
    // nymph: no spread at all, not a rounding remainder.
    CohortStore s = readCohort(cohortText("1,F,2,4,0.7,0,-1,0,0,0,0,-1\n"
                                          "2,M,3,2,0,0.7,0,-1,0,0,-1\n"
                                          "3,N,-1,0.7,-1\n",
                                          3, {.m = 2, .group = "Nymph,Nymph"}));
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(s.IndStageConsumption(i, 1), 0.7) << i;
    computePreadultConsumption(s);
    EXPECT_EQ(s.AllPreadultStat.N, 3);
    EXPECT_EQ(s.AllPreadultStat.SD, 0);
    EXPECT_EQ(s.AllPreadultStat.SE, 0);
}

// Generated cohorts through the whole computation: random durations, deaths
// in every stage and consumption keep the identities between the sums.
TEST(NetConsumption, IdentitiesOnGeneratedCohorts)
{
    std::mt19937 rng(20260105);
    for (int round = 0; round < 20; ++round) {
        const int n = 5 + static_cast<int>(rng() % 40);
        std::string records;
        for (int i = 1; i <= n; ++i) {
            const int kind = static_cast<int>(rng() % 3);
            const char* code = kind == 0 ? "F" : kind == 1 ? "M" : "N";
            const int dieIn = kind == 2 ? 1 + static_cast<int>(rng() % 3) : 5;
            std::string durations, lists;
            for (int j = 1; j <= 4 && j <= dieIn; ++j) {
                const int d = 1 + static_cast<int>(rng() % 6);
                durations += "," + std::to_string(j == dieIn ? -d : d);
                for (int k = 0; k < d; ++k)
                    lists += "," + std::to_string(static_cast<int>(rng() % 4) * 1.25);
                lists += ",-1";
            }
            records += std::to_string(i) + "," + code + durations + lists + "\n";
        }
        SCOPED_TRACE("round " + std::to_string(round));
        CohortStore s = computed(cohortText(records, n));

        double sumB = 0, lifeSpans = 0;
        for (int x = 0; x <= s.MaxAge; ++x)
            for (int j = 1; j <= 5; ++j)
                sumB += s.Bxj(x, j);
        for (int i = 1; i <= n; ++i)
            lifeSpans += s.LifeSpan[i];
        const double tol = 1e-9 * (1 + s.C0);
        EXPECT_EQ(sumB, s.C0);
        EXPECT_NEAR(s.SumDjSj, s.C0, tol);
        EXPECT_NEAR(s.SumLxCx, s.C0, tol);
        EXPECT_NEAR(s.CumLxCx[s.MaxAge], s.SumLxCx, tol);
        EXPECT_NEAR(s.C0 * n, s.TotalCohortConsumption, tol * n);
        EXPECT_NEAR(s.ZPreadult + s.ZAdult, s.C0, tol);
        EXPECT_NEAR(s.StageTotalConsumption[6] + s.StageTotalConsumption[7], s.TotalCohortConsumption, tol * n);
        EXPECT_NEAR(s.SumSj, lifeSpans / n, 1e-9);
        EXPECT_EQ(s.Lx[0], 1);
        for (int x = 0; x <= s.MaxAge; ++x) {
            EXPECT_TRUE(std::isfinite(s.Cx[x]));
            EXPECT_GT(s.Lx[x], 0);
        }
    }
}

} // namespace
} // namespace kolmar::test
