// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "consumption_fixture.h"
#include "store/print_layout.h"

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

// Sixty individuals recorded to a tenth, whose lifetime totals add up to
// exactly 8863.5: a mean of 147.725, half a hundredth, which goes to the even
// 147.72. Added female by female, then male by male, then N by N, the sum is
// exactly 8863.5; added in the order of the records it comes out a last bit
// above, and the mean would print as 147.73.
const char* kTiedRecords =
    "1,M,2,3,2,2,-1,56.2,48.2,56.9,-1,-1,24.4,36.0,-1\n"
    "2,N,2,-3,-1,34.0,56.1,56.7,-1\n"
    "3,F,2,3,2,2,-1,45.2,8.5,54.1,-1,-1,29.8,46.3,-1\n"
    "4,F,2,3,2,2,-1,47.4,22.7,42.5,-1,-1,43.3,13.8,-1\n"
    "5,F,2,3,2,2,-1,49.9,57.0,16.0,-1,-1,21.7,45.2,-1\n"
    "6,F,2,3,2,2,-1,42.9,55.1,8.0,-1,-1,53.0,9.4,-1\n"
    "7,F,2,3,2,2,-1,36.5,45.3,22.4,-1,-1,22.2,56.4,-1\n"
    "8,M,2,3,2,2,-1,28.2,6.2,25.4,-1,-1,28.7,46.4,-1\n"
    "9,M,2,3,2,2,-1,57.6,40.2,41.1,-1,-1,52.0,32.5,-1\n"
    "10,F,2,3,2,2,-1,5.5,44.2,57.4,-1,-1,18.2,26.0,-1\n"
    "11,N,2,-3,-1,48.6,10.7,54.2,-1\n"
    "12,M,2,3,2,2,-1,42.3,25.4,56.6,-1,-1,47.3,54.6,-1\n"
    "13,F,2,3,2,2,-1,41.5,47.4,40.4,-1,-1,5.1,38.9,-1\n"
    "14,F,2,3,2,2,-1,51.9,7.8,28.5,-1,-1,23.1,23.5,-1\n"
    "15,F,2,3,2,2,-1,14.3,31.1,8.3,-1,-1,12.2,13.5,-1\n"
    "16,F,2,3,2,2,-1,6.7,51.3,6.4,-1,-1,33.7,30.5,-1\n"
    "17,M,2,3,2,2,-1,32.5,16.2,23.9,-1,-1,40.2,34.7,-1\n"
    "18,M,2,3,2,2,-1,12.1,22.1,21.3,-1,-1,31.1,22.2,-1\n"
    "19,F,2,3,2,2,-1,32.9,35.1,51.5,-1,-1,37.9,55.8,-1\n"
    "20,M,2,3,2,2,-1,53.5,16.6,7.4,-1,-1,36.9,44.5,-1\n"
    "21,N,2,-3,-1,40.1,48.1,24.2,-1\n"
    "22,N,2,-3,-1,31.4,16.1,30.9,-1\n"
    "23,M,2,3,2,2,-1,57.2,26.4,49.2,-1,-1,7.1,28.0,-1\n"
    "24,M,2,3,2,2,-1,6.8,45.6,19.9,-1,-1,8.6,21.4,-1\n"
    "25,M,2,3,2,2,-1,50.6,56.8,48.6,-1,-1,27.5,57.8,-1\n"
    "26,F,2,3,2,2,-1,51.1,27.8,8.1,-1,-1,45.4,37.8,-1\n"
    "27,F,2,3,2,2,-1,48.6,11.0,35.5,-1,-1,17.8,26.7,-1\n"
    "28,N,2,-3,-1,9.8,36.3,12.2,-1\n"
    "29,N,2,-3,-1,12.8,36.7,35.5,-1\n"
    "30,M,2,3,2,2,-1,21.2,47.6,30.8,-1,-1,18.3,5.8,-1\n"
    "31,M,2,3,2,2,-1,8.8,27.2,52.1,-1,-1,22.5,57.1,-1\n"
    "32,M,2,3,2,2,-1,8.8,43.7,25.5,-1,-1,40.5,15.1,-1\n"
    "33,M,2,3,2,2,-1,26.0,49.3,24.8,-1,-1,55.4,15.6,-1\n"
    "34,F,2,3,2,2,-1,44.9,35.3,56.6,-1,-1,56.1,6.7,-1\n"
    "35,M,2,3,2,2,-1,38.3,46.1,33.8,-1,-1,6.8,21.0,-1\n"
    "36,F,2,3,2,2,-1,25.5,38.5,18.8,-1,-1,39.7,48.9,-1\n"
    "37,F,2,3,2,2,-1,26.8,32.2,14.8,-1,-1,43.8,40.2,-1\n"
    "38,M,2,3,2,2,-1,54.6,29.0,11.6,-1,-1,9.1,13.6,-1\n"
    "39,F,2,3,2,2,-1,18.6,22.3,22.0,-1,-1,26.8,32.4,-1\n"
    "40,M,2,3,2,2,-1,39.0,56.8,31.1,-1,-1,42.6,39.6,-1\n"
    "41,M,2,3,2,2,-1,39.8,16.6,34.8,-1,-1,29.0,55.0,-1\n"
    "42,M,2,3,2,2,-1,18.8,15.6,37.8,-1,-1,9.0,46.6,-1\n"
    "43,F,2,3,2,2,-1,12.4,43.9,20.0,-1,-1,17.8,39.9,-1\n"
    "44,N,2,-3,-1,16.7,43.7,12.8,-1\n"
    "45,F,2,3,2,2,-1,27.9,13.3,32.3,-1,-1,42.3,35.2,-1\n"
    "46,F,2,3,2,2,-1,16.7,51.8,33.3,-1,-1,16.0,9.6,-1\n"
    "47,F,2,3,2,2,-1,35.2,6.2,6.4,-1,-1,14.3,47.3,-1\n"
    "48,M,2,3,2,2,-1,16.7,9.0,24.2,-1,-1,29.5,48.1,-1\n"
    "49,M,2,3,2,2,-1,21.5,16.8,51.1,-1,-1,22.1,29.7,-1\n"
    "50,M,2,3,2,2,-1,21.2,15.5,49.5,-1,-1,43.7,35.1,-1\n"
    "51,N,2,-3,-1,30.9,53.8,37.2,-1\n"
    "52,M,2,3,2,2,-1,15.2,26.2,37.5,-1,-1,9.0,7.7,-1\n"
    "53,F,2,3,2,2,-1,6.0,35.2,37.7,-1,-1,51.0,45.0,-1\n"
    "54,F,2,3,2,2,-1,37.0,45.8,11.4,-1,-1,11.5,37.4,-1\n"
    "55,F,2,3,2,2,-1,51.6,16.4,30.6,-1,-1,27.0,53.0,-1\n"
    "56,M,2,3,2,2,-1,41.4,31.5,23.7,-1,-1,26.2,36.4,-1\n"
    "57,N,2,-3,-1,25.3,30.2,41.9,-1\n"
    "58,N,2,-3,-1,13.3,33.7,14.1,-1\n"
    "59,M,2,3,2,2,-1,50.8,14.2,39.7,-1,-1,28.2,44.9,-1\n"
    "60,F,2,3,2,2,-1,80.0,9.9,38.5,-1,-1,24.1,37.4,-1\n";

TEST(SpecialGrouping, CohortTotalAddsTheTypeSumsSoATieRoundsToEven)
{
    CohortStore s = readCohort(cohortText(kTiedRecords, 60));
    life02(s);
    life10(s); // the lifetime totals of the individuals

    double inRecordOrder = 0;
    for (int i = 1; i <= 60; ++i)
        inRecordOrder += s.TotalConsumption[i];
    ASSERT_NE(inRecordOrder, 8863.5) << "the cohort no longer shows the difference";
    ASSERT_EQ(roundTo(inRecordOrder / 60, 2), 147.73);

    double byType = 0;
    for (int t = 1; t <= 3; ++t)
        byType += s.TypeTotalConsStat[t].Sum;
    EXPECT_EQ(byType, 8863.5);
    EXPECT_EQ(s.TotalConsStat.Mean, byType / 60);
    EXPECT_EQ(s.TotalConsStat.MeanKept, s.TotalConsStat.Mean);
    EXPECT_EQ(roundTo(s.TotalConsStat.Mean, 2), 147.72);

    double q = 0;
    for (int t = 1; t <= 3; ++t)
        q += s.TypeTotalConsStat[t].SumSq;
    const double sd = std::sqrt((q - byType * byType / 60) / 59);
    EXPECT_EQ(s.TotalConsStat.SD, sd);
    EXPECT_EQ(s.TotalConsStat.SE, sd / std::sqrt(60.0));
}

TEST(SpecialGrouping, EqualTotalsHaveNoSpread)
{
    // Totals of 0.1 + 0.2 each, per type and for the cohort: no spread, even
    // where the sums of squares leave a rounding remainder.
    std::string records;
    for (int i = 1; i <= 7; ++i)
        records += std::to_string(i) + (i % 2 ? ",F" : ",M") + ",1,1,1,1,-1,0.1,-1,-1,0.2,-1\n";
    CohortStore s = readCohort(cohortText(records, 7));
    life02(s);
    EXPECT_DOUBLE_EQ(s.TotalConsStat.Mean, 0.3);
    EXPECT_EQ(s.TotalConsStat.SD, 0);
    EXPECT_EQ(s.TotalConsStat.SE, 0);
}

TEST(SpecialGrouping, RepeatedCodeLetterCountsItsIndividualsOnce)
{
    CohortHeader h;
    h.femaleCode = "M"; // the female line carries the males' letter as well
    CohortStore s = readCohort(cohortText(kRecords, 3, h));
    life02(s);
    EXPECT_EQ(s.TypeTotalConsStat[1].N, 1);
    EXPECT_EQ(s.TypeTotalConsStat[2].N, 1);
    EXPECT_DOUBLE_EQ(s.TotalConsStat.Mean, 7); // the male's 10 and the N's 11, over 3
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
