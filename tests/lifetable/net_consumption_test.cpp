#include <gtest/gtest.h>

#include "lifetable_fixture.h"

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
