// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "consumption_fixture.h"

namespace kolmar::test {
namespace {

// Three females with egg durations 2, 2, 3; larval consumption 2+5+5, 1+1+1, 4+4+4.
const char* kThreeFemales = "1,F,2,3,6,2,-1,2,5,5,-1,-1,1,1,-1\n"
                            "2,F,2,3,6,2,-1,1,1,1,-1,-1,1,1,-1\n"
                            "3,F,3,3,6,2,-1,4,4,4,-1,-1,1,1,-1\n";

TEST(StageStatistics, DurationsInDaysConsumptionUnscaled)
{
    struct {
        double timeUnit, mean, sd;
    } cases[] = {{1, 7.0 / 3, 0.5773502691896257}, {0.5, 7.0 / 6, 0.28867513459481287}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeUnit);
        CohortStore s = readCohort(cohortText(kThreeFemales, 3), c.timeUnit);
        life01(s);
        EXPECT_EQ(s.DurStat[1].N, 3);
        EXPECT_EQ(s.DurStat[1].NKept, 3);
        EXPECT_DOUBLE_EQ(s.DurStat[1].Mean, c.mean);
        EXPECT_NEAR(s.DurStat[1].SD, c.sd, 1e-12);
        EXPECT_DOUBLE_EQ(s.CumDurStat[4].Mean, (2 + 3 + 6 + 2 + 1.0 / 3) * c.timeUnit);
        EXPECT_DOUBLE_EQ(s.TypeCumDurStat(1, 3).Mean, (2 + 3 + 6 + 1.0 / 3) * c.timeUnit);
        EXPECT_DOUBLE_EQ(s.PreadultDuration[3], 12 * c.timeUnit);
        // Larval consumption 12, 3, 12: the same with either time unit.
        EXPECT_DOUBLE_EQ(s.ConsStat[2].Mean, 9);
        EXPECT_DOUBLE_EQ(s.ConsStat[2].Var, 27);
        EXPECT_DOUBLE_EQ(s.ConsStat[2].SE, 3);
        EXPECT_DOUBLE_EQ(s.ConsStat[2].Min, 3);
        EXPECT_DOUBLE_EQ(s.ConsStat[2].Max, 12);
        EXPECT_EQ(s.MaxAge, 13); // longest life 14 time units
    }
}

TEST(StageStatistics, DeathInAStageCountsAsEnteredNotCompleted)
{
    // The N individual eats 1 and 2 as pupa and dies there.
    CohortStore s = readCohort(cohortText("1,F,2,3,6,2,-1,2,5,5,-1,-1,1,1,-1\n"
                                          "2,N,3,2,-4,-1,3,5,-1,1,2,-1\n"
                                          "3,M,2,3,6,4,-1,1,1,1,-1,-1,7,-1\n",
                                          3));
    life01(s);
    const int m = 4;
    EXPECT_EQ(s.ConsStat[3].N, 2);
    EXPECT_EQ(s.EntConsStat[3].N, 3);
    EXPECT_DOUBLE_EQ(s.EntConsStat[3].Sum, 3);
    EXPECT_DOUBLE_EQ(s.EntConsStat[3].Min, 0);
    EXPECT_DOUBLE_EQ(s.EntConsStat[3].Max, 3);
    // Pre-adult consumption of every individual: 12, 8 + 3, 3 entered; 12, 0, 3 completed.
    EXPECT_EQ(s.ConsStat[m + 3].N, 3);
    EXPECT_DOUBLE_EQ(s.ConsStat[m + 3].Sum, 15);
    EXPECT_EQ(s.EntConsStat[m + 3].N, 3);
    EXPECT_DOUBLE_EQ(s.EntConsStat[m + 3].Sum, 26);
    EXPECT_DOUBLE_EQ(s.EntConsStat[m + 3].MeanKept, 26.0 / 3);
    // Adult slots: m both sexes, m+1 females, m+2 males.
    EXPECT_EQ(s.ConsStat[m].N, 2);
    EXPECT_DOUBLE_EQ(s.ConsStat[m + 1].Mean, 2);
    EXPECT_DOUBLE_EQ(s.ConsStat[m + 2].Mean, 7);
    EXPECT_EQ(s.AdultEntrants, 2);
    EXPECT_EQ(s.FemaleEntrants, 1);
    EXPECT_EQ(s.MaleEntrants, 1);
    // Only individuals that completed the pre-adult stages get a pre-adult duration.
    EXPECT_DOUBLE_EQ(s.PreadultDuration[1], 11);
    EXPECT_DOUBLE_EQ(s.PreadultDuration[2], 0);
    // The N type: stage 1 and 2 completed by one individual, stage 3 by none.
    EXPECT_EQ(s.TypeDurStat(3, 2).N, 1);
    EXPECT_DOUBLE_EQ(s.TypeDurStat(3, 2).Mean, 2);
    EXPECT_EQ(s.TypeDurStat(3, 3).N, 0);
    EXPECT_EQ(s.TypeDurStat(3, 4).N, 0);
    EXPECT_DOUBLE_EQ(s.TypeDurStat(3, 4).Mean, 0);
}

TEST(StageStatistics, GroupsOfOneAndNoneHaveNoSpread)
{
    CohortStore s = readCohort(cohortText("1,F,2,3,6,2,-1,2,5,5,-1,-1,1,1,-1\n", 1));
    life01(s);
    EXPECT_EQ(s.MaxAge, 12); // a life of 13 time units
    EXPECT_DOUBLE_EQ(s.DurStat[1].Mean, 2);
    EXPECT_EQ(s.DurStat[1].SD, 0);
    EXPECT_EQ(s.ConsStat[2].Var, 0);
    EXPECT_EQ(s.ConsStat[2].SE, 0);
    EXPECT_EQ(s.TypeConsStat(1, 2).SqrtN, 0); // not set for N = 1
    EXPECT_EQ(s.TypeConsStat(2, 1).N, 0);     // no male
    EXPECT_EQ(s.TypeConsStat(2, 1).Mean, 0);
    EXPECT_EQ(s.ConsStat[6].N, 0);
    EXPECT_EQ(s.ConsStat[6].Mean, 0);
}

TEST(StageStatistics, VarianceOfTypeConsumption)
{
    // Adult consumption per female: all equal (where the plain formula leaves
    // a tiny positive or negative remainder), and a real spread recorded in
    // hundredths that must not be wiped out.
    struct {
        const char* name;
        std::vector<const char*> adult;
        double var;
    } cases[] = {
        {"five times 0.1", {"0.1", "0.1", "0.1", "0.1", "0.1"}, 0},
        {"three times 0.1", {"0.1", "0.1", "0.1"}, 0},
        {"0.01, 0.02, 0.03", {"0.01", "0.02", "0.03"}, 0.0001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string records;
        for (std::size_t i = 0; i < c.adult.size(); ++i)
            records += std::to_string(i + 1) + ",F,1,1,1,1,-1,-1,-1," + c.adult[i] + ",-1\n";
        CohortStore s = readCohort(cohortText(records, static_cast<int>(c.adult.size())));
        life01(s);
        const StageStat& st = s.TypeConsStat(1, 4);
        EXPECT_NEAR(st.Var, c.var, 1e-15);
        EXPECT_GE(st.Var, 0);
        EXPECT_NEAR(st.SD, std::sqrt(c.var), 1e-12);
        EXPECT_DOUBLE_EQ(st.SqrtN, std::sqrt(static_cast<double>(c.adult.size())));
        if (c.var == 0) {
            EXPECT_EQ(st.Var, 0);
            EXPECT_EQ(s.ConsStat[4].Var, 0);
        }
    }
}

TEST(StageStatistics, TwoStagesPreadultDurationInDays)
{
    CohortHeader h;
    h.m = 2;
    h.group = "Nymph,Nymph";
    CohortStore s = readCohort(cohortText("1,F,4,10,-1,-1\n2,M,6,3,-1,-1\n3,N,-3,-1\n", 3, h), 0.5);
    life01(s);
    EXPECT_DOUBLE_EQ(s.PreadultDuration[1], 2);
    EXPECT_DOUBLE_EQ(s.PreadultDuration[2], 3);
    EXPECT_DOUBLE_EQ(s.CumDurStat[2].Mean, 5.75); // (14 + 9) / 2 units of half a day
    EXPECT_EQ(s.MaxAge, 13);
}

} // namespace
} // namespace kolmar::test
