// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "input/read_data_file.h"
#include "store/errors.h"
#include "support/test_support.h"
#include "tools/stage_grouping.h"

namespace kolmar {
namespace {

using test::crlf;
using test::readText;
using test::ScriptedDialogs;
using test::TempDir;

// Egg, larva, pupa, adult. Individual 1 is the female of the worked example;
// 2 died in the pupa (the second stage of a group 2..3), 3 died as an egg
// with a short list, 4 is a male whose larval list was closed early.
const char* kCohort =
    "Ladybird\nA. User\n2025-10-15\n4\n3,4\n"
    "F,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,Adult\nLarva,Pupa\n"
    " 1,F,2,3,5,2,-1,2,5,5,-1,-1,4,3,-1\n"
    " 2,N,3,2,-4,-1,3,5,-1,-1\n"
    " 3,N,-2,1,-1\n"
    " 4,M,1,3,2,3,7,-1,6,-1,-1,1,1,1,-1\n";

// The session's store as the Basic Run leaves it: the master list of stage
// names shortened to four characters, "Fema" and "Male" for the adults.
struct Session {
    TempDir dir;
    CohortStore s;
    explicit Session(const std::string& text = kCohort)
    {
        readDataText(s, text);
        s.DataFilePath = dir.file("lady.txt");
        s.OutputBase = dir.file("lady");
        const int m = s.StageCount;
        s.StageName(1, m) = "Female";
        s.StageName(1, m + 1) = "Male";
        for (int j = 1; j <= m + 1; ++j)
            s.StageName(1, j) = s.StageName(1, j).substr(0, 4);
    }
    std::string written() const { return readText(s.OutputBase + "_0_Grouped stage_Kolmar data.txt"); }
};

void groupAs(CohortStore& s, int start, int end, const std::string& name)
{
    s.GroupStart = start;
    s.GroupEnd = end;
    s.GroupName = name;
    GroupingStages(s);
}

TEST(StageGrouping, WorkedExampleLarvaAndPupaAsLarpu)
{
    Session f;
    groupAs(f.s, 2, 3, "Larpu");
    EXPECT_EQ(f.written(), crlf({"\"Ladybird. Ver. 10/15/2025\"",
                                 "\"A. User\"",
                                 "\"2025-10-15\"",
                                 "4",
                                 "3,3",
                                 "F,Egg,Larpu,Fema",
                                 "M,Egg,Larpu,Male",
                                 "N,Egg,Larpu,Adult",
                                 "Egg,Larpu",
                                 " 1 ,F, 2 , 8 , 2 ",
                                 " 0 , 0 ,-1, 2 , 5 , 5 , 0 , 0 , 0 , 0 ",
                                 " 0 ,-1, 4 , 3 ,-1",
                                 " 2 ,N, 3 ,-6 ",
                                 " 0 , 0 , 0 ,-1 , 3 , 5 , 0 , 0 , 0 , 0 ,-1 ",
                                 " 3 ,N,-2 ",
                                 " 1 , 0 ,-1 ",
                                 " 4 ,M, 1 , 5 , 3 ",
                                 " 7 ,-1, 6 , 0 , 0 , 0 , 0 ,-1, 1 , 1 ",
                                 " 1 ,-1"}));
    EXPECT_EQ(f.s.GroupedStageCount, 3);
    EXPECT_EQ(f.s.GroupedDuration(2, 2), -6);
}

TEST(StageGrouping, FirstTwoStagesAndTheSpecialGroupingLine)
{
    Session f;
    groupAs(f.s, 1, 2, "Young");
    const std::string out = f.written();
    EXPECT_NE(out.find("\r\n3,3\r\nF,Young,Pupa,Fema\r\nM,Young,Pupa,Male\r\nN,Young,Pupa,Adult\r\nYoung,Pupa\r\n"),
              std::string::npos);
    // The female: egg and larva (2 + 3) in one list of 5 values; the N that
    // died as an egg keeps its record but for the padded list; the N that died
    // in the pupa now dies in the stage after the group.
    EXPECT_NE(out.find(" 1 ,F, 5 , 5 , 2 \r\n 0 , 0 , 2 , 5 , 5 ,-1, 0 , 0 , 0 , 0 \r\n 0 ,-1, 4 , 3 ,-1\r\n"),
              std::string::npos);
    EXPECT_NE(out.find(" 2 ,N, 5 ,-4 \r\n 0 , 0 , 0 , 3 , 5 ,-1 , 0 , 0 , 0 , 0 ,-1 \r\n"), std::string::npos);
    EXPECT_NE(out.find(" 3 ,N,-2 \r\n 1 , 0 ,-1 \r\n"), std::string::npos);
}

TEST(StageGrouping, GroupedFileReadsBackWithTheSameDailyConsumption)
{
    Session f;
    groupAs(f.s, 2, 3, "Larpu");
    CohortStore back;
    readDataText(back, f.written());
    ASSERT_EQ(back.StageCount, 3);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(back.LifeSpan[i], f.s.LifeSpan[i]) << i;
        for (int x = 0; x < f.s.LifeSpan[i]; ++x)
            EXPECT_EQ(back.DailyConsumption(i, x), f.s.DailyConsumption(i, x)) << i << " at " << x;
    }
}

TEST(StageGrouping, DialogsAskAgainUntilTheAnswersFit)
{
    Session f;
    ScriptedDialogs d;
    d.answers = {Answer::Yes, Answer::OK};
    // start: nothing, a letter, 4 (not < m), then 2.5, which rounds to 2;
    // end: 2 (not > start), 3.5 (rounds to 4 = m), then 3;
    // name: Cancel, blanks, a comma, a double quote, then Larpu.
    d.inputs = {std::string(), std::string("x"), std::string("4"), std::string("2.5"),
                std::string("2"),  std::string("3.5"), std::string("3"),
                std::nullopt,      std::string("  "), std::string("La,rpu"), std::string("La\"rpu"),
                std::string("Larpu")};
    const auto path = cmdGroup_Click(f.s, d);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, f.s.OutputBase + "_0_Grouped stage_Kolmar data.txt");
    EXPECT_TRUE(d.inputs.empty());
    EXPECT_EQ(f.s.GroupStart, 2);
    EXPECT_EQ(f.s.GroupEnd, 3);
    EXPECT_EQ(f.s.GroupName, "Larpu");
    EXPECT_NE(f.written().find("F,Egg,Larpu,Fema"), std::string::npos);

    ASSERT_EQ(d.shownTitles.size(), 14u);
    EXPECT_EQ(d.shownTitles[0], "Do you want to group stages?");
    EXPECT_EQ(d.shownPrompts[0], "Do you want to group two or more consecutive stages to a single stage?\n"
                                 "Life table information: Number of stage = 4: \n"
                                 "1. Egg. \n2. Larv. \n3. Pupa. \n4. Fema adult.\n4. Male adult.");
    EXPECT_EQ(d.shownTitles[1], "Grouping start stage");
    EXPECT_EQ(d.shownPrompts[1], "Stage grouping starts from stage i (i>=1 and i < 4.");
    EXPECT_EQ(d.shownTitles[5], "Grouping end stage");
    EXPECT_EQ(d.shownPrompts[5], "Stage grouping end at stage i (i <4.");
    EXPECT_EQ(d.shownTitles[8], "Grouping stage");
    EXPECT_EQ(d.shownPrompts[8], "What is the name of the grouped stage (it should be different from other stages).");
    EXPECT_EQ(d.shownTitles[13], "Task completed");
    EXPECT_EQ(d.shownPrompts[13], "Completed and congratulation!");
}

TEST(StageGrouping, AnswerNoWritesNothing)
{
    Session f;
    ScriptedDialogs d;
    d.answers = {Answer::No};
    EXPECT_FALSE(cmdGroup_Click(f.s, d));
    EXPECT_FALSE(std::filesystem::exists(f.s.OutputBase + "_0_Grouped stage_Kolmar data.txt"));
}

TEST(StageGrouping, AnswerBounds)
{
    struct Case {
        std::optional<std::string> typed;
        std::optional<int> start; // m = 5
    };
    const Case cases[] = {{"1", 1}, {"4", 4}, {"5", std::nullopt}, {"0", std::nullopt}, {"1.5", 2},
                          {"0.5", std::nullopt}, {"3abc", 3}, {"", std::nullopt}, {std::nullopt, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(groupStartAnswer(c.typed, 5), c.start) << c.typed.value_or("(Cancel)");
    EXPECT_EQ(groupEndAnswer(std::string("3"), 2, 5), 3);
    EXPECT_EQ(groupEndAnswer(std::string("2"), 2, 5), std::nullopt);
    EXPECT_EQ(groupEndAnswer(std::string("5"), 2, 5), std::nullopt);
    EXPECT_TRUE(acceptableGroupName("Larva 1-4"));
    for (const char* bad : {"", " ", "a,b", "a\"b", "a\nb"})
        EXPECT_FALSE(acceptableGroupName(bad)) << bad;
}

TEST(StageGrouping, GroupingTheGroupedFileAppendsTheVersionAgain)
{
    Session f;
    groupAs(f.s, 2, 3, "Larpu");
    Session again(f.written());
    groupAs(again.s, 1, 2, "Young");
    const std::string twice = "\"Ladybird. Ver. 10/15/2025. Ver. 10/15/2025\"\r\n";
    EXPECT_EQ(again.written().substr(0, twice.size()), twice);
}

} // namespace
} // namespace kolmar
