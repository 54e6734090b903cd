#include <gtest/gtest.h>

#include <cmath>

#include "lifetable_fixture.h"

namespace kolmar::test {
namespace {

// Larval + pupal consumption: 12 + 1, 8 + 3 (died as pupa), 3 + 0; totals 15, 11, 10.
const char* kRecords = "1,F,2,3,6,2,-1,2,5,5,-1,1,-1,1,1,-1\n"
                       "2,N,3,2,-4,-1,3,5,-1,1,2,-1\n"
                       "3,M,2,3,6,4,-1,1,1,1,-1,-1,7,-1\n";

CohortStore grouped(const std::string& group, double timeUnit = 1)
{
    CohortHeader h;
    h.group = group;
    CohortStore s = readCohort(cohortText(kRecords, 3, h), timeUnit);
    life02(s);
    return s;
}

TEST(SpecialGrouping, StagesInEitherOrder)
{
    for (const char* group : {"Larva,Pupa", "Pupa,Larva"}) {
        SCOPED_TRACE(group);
        CohortStore s = grouped(group, 0.5);
        EXPECT_EQ(s.SGFrom, 2);
        EXPECT_EQ(s.SGTo, 3);
        // Development time of the two that completed larva and pupa: 9 units each.
        EXPECT_EQ(s.SGDevStat.N, 2);
        EXPECT_DOUBLE_EQ(s.SGDevStat.Mean, 4.5);
        EXPECT_EQ(s.SGDevStat.SD, 0);
        // The N individual that died as pupa counts with what it ate.
        EXPECT_EQ(s.SGAllConsStat.N, 3);
        EXPECT_DOUBLE_EQ(s.SGAllConsStat.Mean, (13 + 11 + 3) / 3.0);
        EXPECT_DOUBLE_EQ(s.SGConsStat[3].Mean, 11);
        EXPECT_EQ(s.SGConsStat[3].SD, 0); // a type of one has no spread
    }
}

TEST(SpecialGrouping, TotalsPerTypeAndCohort)
{
    CohortStore s = grouped("Larva,Pupa");
    EXPECT_DOUBLE_EQ(s.TypeTotalConsStat[1].Mean, 15);
    EXPECT_DOUBLE_EQ(s.TypeTotalConsStat[2].Mean, 10);
    EXPECT_DOUBLE_EQ(s.TotalConsStat.Mean, 12);
    EXPECT_DOUBLE_EQ(s.TotalConsStat.MeanKept, 12);
    EXPECT_DOUBLE_EQ(s.TotalConsStat.SD, std::sqrt(7.0));
    EXPECT_DOUBLE_EQ(s.TotalConsStat.SE, std::sqrt(7.0 / 3));
    EXPECT_FALSE(s.TypeCountMismatch);
}

TEST(SpecialGrouping, NamesMatchingNoStage)
{
    CohortStore s = grouped("Larvae,Pupae");
    EXPECT_EQ(s.SGFrom, 0);
    EXPECT_EQ(s.SGTo, 0);
    EXPECT_EQ(s.SGDevStat.N, 0);
    EXPECT_EQ(s.SGDevStat.Mean, 0);
    EXPECT_EQ(s.SGAllConsStat.N, 3);
    EXPECT_EQ(s.SGAllConsStat.Mean, 0);
}

TEST(SpecialGrouping, SexCodeMatchingNoTypeLetter)
{
    CohortHeader h;
    h.femaleCode = "f";
    CohortStore s = readCohort(cohortText(kRecords, 3, h));
    life02(s);
    EXPECT_TRUE(s.TypeCountMismatch);
    EXPECT_EQ(s.TypeTotalConsStat[1].N, 0);
    EXPECT_EQ(s.SGConsStat[1].N, 0);
    // The cohort figures keep the cohort size as N; the unmatched female counts 0.
    EXPECT_DOUBLE_EQ(s.TotalConsStat.Mean, 7);
}

TEST(SpecialGrouping, CohortOfOne)
{
    CohortStore s = readCohort(cohortText("1,F,2,3,6,2,-1,2,5,5,-1,-1,1,1,-1\n", 1));
    life02(s);
    EXPECT_DOUBLE_EQ(s.TotalConsStat.Mean, 14);
    EXPECT_EQ(s.TotalConsStat.SD, 0);
    EXPECT_EQ(s.TotalConsStat.SE, 0);
    EXPECT_EQ(s.SGDevStat.SD, 0);
}

} // namespace
} // namespace kolmar::test
