// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "input/read_data_file.h"
#include "store/errors.h"

namespace kolmar {
namespace {

const char* kHeader = "Ladybird test\nA. User\n2026-01-05\n";

CohortStore read(const std::string& body, int n, int m = 4)
{
    CohortStore s;
    std::string text = std::string(kHeader) + std::to_string(n) + "\n3," + std::to_string(m) + "\n";
    if (m == 4)
        text += "F,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,N\nLarva,Pupa\n";
    text += body;
    readDataText(s, text);
    return s;
}

TEST(ReadDataFile, RecordsFillDailyConsumptionAndTxj)
{
    auto s = read(" 1,M,2,3,6,2,-1,2,5,5,-1,-1,2,1,-1\n 2,N,3,2,-4,-1,3,5,-1,-1\n", 2);
    EXPECT_EQ(s.CohortSize, 2);
    EXPECT_EQ(s.FileCohortSize, 2);
    EXPECT_EQ(s.StageName(1, 2), "Larva");
    EXPECT_EQ(s.SpecialGroup[2], "Pupa");
    // Larval values of the male fall on ages 2, 3, 4; adult values on 11, 12.
    EXPECT_EQ(s.DailyConsumption(1, 2), 2);
    EXPECT_EQ(s.DailyConsumption(1, 4), 5);
    EXPECT_EQ(s.DailyConsumption(1, 11), 2);
    EXPECT_EQ(s.DailyConsumption(1, 12), 1);
    EXPECT_EQ(s.DailyConsumption(1, 13), 0);
    EXPECT_EQ(s.DailyConsumption(1, 14), -1);
    EXPECT_EQ(s.Txj(11, 5), 2); // male adults go to column m+1
    EXPECT_EQ(s.Txj(11, 4), 0);
    EXPECT_EQ(s.IndStageConsumption(1, 4), 3);
    EXPECT_EQ(s.FeedingDays[1], 5);
    EXPECT_EQ(s.LifeSpan[1], 13);
    EXPECT_EQ(s.LifeSpan[2], 9);
    EXPECT_EQ(s.StageDuration(2, 3), -4);
    EXPECT_EQ(s.Txj(3, 2), 8); // the male ate 5 and the N individual 3 at age 3 as larvae
    EXPECT_EQ(s.LastAgeValue, 12);
    ASSERT_EQ(s.rawConsumption(1, 2).size(), 4u);
    EXPECT_EQ(s.rawConsumption(1, 2).back(), -1);
}

TEST(ReadDataFile, ShortListIsPaddedWithZeros)
{
    auto s = read("1,F,1,5,1,2,-1,3,-1,-1,4,-1\n", 1);
    EXPECT_EQ(s.DailyConsumption(0 + 0, 0), 0);
    EXPECT_EQ(s.DailyConsumption(1, 1), 3);
    for (int x = 2; x <= 5; ++x)
        EXPECT_EQ(s.DailyConsumption(1, x), 0);
    EXPECT_EQ(s.DailyConsumption(1, 7), 4);
    EXPECT_EQ(s.IndStageConsumption(1, 2), 3);
    EXPECT_EQ(s.FeedingDays[1], 2);
}

TEST(ReadDataFile, ItemSyntaxQuotesTrailingCommasBlankLinesAndExponents)
{
    auto s = read("1,F,1,1,1,1,\n\n-1,\n 2 ,-1,-1,1E-05,-1\n", 1);
    EXPECT_EQ(s.DailyConsumption(1, 1), 2);
    EXPECT_EQ(s.DailyConsumption(1, 3), 1e-05);
    CohortStore q;
    readDataText(q, "\"Project, with comma\"\nUser\nDate\n1\n3,2\nF,A,B\nM,A,B\nN,A,B\nA,B\n1,F,1,1,-1,-1\n");
    EXPECT_EQ(q.ProjectText, "Project, with comma");
    EXPECT_EQ(q.UserText, "User");
}

TEST(ReadDataFile, ErrorsEndTheProgramWithTheirTexts)
{
    struct Case {
        std::string body;
        std::string text;
    } cases[] = {
        {"2,F,1,1,1,1,-1,-1,-1,-1\n", "Check data of individual no. 0 or 1\nPlease correct your data and rerun this program."},
        {"1,X,1,1,1,1,-1,-1,-1,-1\n", "Check data of individual no. 0 or 1\nPlease correct your data and rerun this program."},
        {"1,N,1,1,1,1,-1,-1,-1,-1\n", "Check data of individual no. 0 or 1\nPlease correct your data and rerun this program."},
        {"1,F,1,0,1,1,-1,-1,-1,-1\n", "Check data of individual no. 1\nStage duration =0?"},
        {"1,F,1,1.5,1,1,-1,-1,-1,-1\n",
         "Check data of individual no. 1\nThe duration of stage 2 (1.5) is not a whole number of time units.\n"
         "Please correct your data and rerun this program."},
        {"1,F,1,1,1,1,-1,-1\n",
         "Check data of individual no. 1\nThe file ends where the consumption of stage 3 (Pupa) should follow.\n"
         "Please correct your data and rerun this program."},
        {"1,F,1,abc,1,1\n",
         "Check data of individual no. 1\n\"abc\" stands where the duration of stage 2 (Larva) should be a number.\n"
         "Please correct your data and rerun this program."},
        {"1,F,1,1,1,1,-1,1l,-1,-1,-1\n",
         "Check data of individual no. 1\n\"1l\" stands where the consumption of stage 2 (Larva) should be a number.\n"
         "Please correct your data and rerun this program."},
        {"1,F,1,1,1,600,-1,-1,-1,-1\n",
         "Check data of individual no. 1\nThe record reaches beyond age 575, the last age the tables hold.\n"
         "Please correct your data and rerun this program."},
    };
    for (const auto& c : cases) {
        try {
            read(c.body, 1);
            ADD_FAILURE() << "no error for " << c.body;
        } catch (const ProgramEnds& e) {
            EXPECT_EQ(e.title(), "Error in data file");
            EXPECT_EQ(e.text(), c.text) << c.body;
        }
    }
}

TEST(ReadDataFile, HeaderBoundsAreEnforced)
{
    for (const char* bad : {"0\n3,4\n", "291\n3,4\n", "1\n4,4\n", "1\n3,13\n", "1\n3,1\n", "1\n0,4\n"}) {
        CohortStore s;
        EXPECT_THROW(readDataText(s, std::string(kHeader) + bad + "F,a,b,c,d\n"), ProgramEnds) << bad;
    }
}

} // namespace
} // namespace kolmar
