// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "input/read_data_file.h"
#include "store/errors.h"
#include "support/test_support.h"
#include "tools/time_unit_split.h"

namespace kolmar {
namespace {

using test::crlf;
using test::readText;
using test::ScriptedDialogs;
using test::TempDir;
using test::writeText;

// Runs the command that divides one time unit of a data file into 2, 4 or 5 shorter ones, with
// scripted answers in place of a user. Tool writes a small data file and fills in the session, and
// its split() plays the answers. The tests then compare the returned path, the written text and
// the boxes shown. These head and type lines are joined with a count and the records to form the
// input; kWrittenHead and kWrittenTypes must come out around the changed records.
const char* kHead = "\"Ladybird\"\n\"A. User\"\n\"2025-10-15\"\n";
const char* kTypes = "3,4\nF,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,Adult\nLarva,Pupa\n";
const std::vector<std::string> kWrittenHead = {"\"Ladybird. Ver. 10/15/2025\"", "\"A. User\"", "\"2025-10-15\""};
const std::vector<std::string> kWrittenTypes = {"3,4", "F,Egg,Larva,Pupa,Female", "M,Egg,Larva,Pupa,Male",
                                                "N,Egg,Larva,Pupa,Adult", "Larva,Pupa"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The session after step 1: a data file chosen and its OutputBase formed.
struct Tool {
    TempDir dir;
    CohortStore session;
    ScriptedDialogs d;
    // n has to equal the number of records passed, since it becomes the count line between head
    // and types.
    explicit Tool(const std::string& records, int n)
    {
        session.DataFilePath = dir.file("mite.txt");
        session.OutputBase = dir.file("mite");
        writeText(session.DataFilePath, kHead + std::to_string(n) + "\n" + kTypes + records);
    }
    std::optional<std::string> split(std::vector<std::optional<std::string>> typed)
    {
        // Yes agrees to the opening question; Cancel closes the final "Data file ready!" box,
        // which comes after the writing and so cannot undo it.
        d.answers = {Answer::Yes, Answer::Cancel};
        d.inputs.assign(typed.begin(), typed.end());
        return cmd1TtoXt_Click(session, d);
    }
};

TEST(TimeUnitSplit, ExampleRecordByTwo)
{
    // Stage lengths are multiplied by 2 (2,3,6,2 gives 4,6,12,4), while consumption values are
    // divided and repeated: 2 gives 1,1 and 5 gives 2.5,2.5, so the Larva total stays 12.
    Tool r(" 1,M,2,3,6,2,-1,2,5,5,-1,-1,2,-1\n", 1);
    const auto path = r.split({std::string("2")});
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, r.dir.file("mite_0K_2-time unit KOLMAR data.txt"));
    EXPECT_EQ(readText(*path), crlf(kWrittenHead + std::vector<std::string>{"1"} + kWrittenTypes +
                                    std::vector<std::string>{" 1 ,M, 4, 6, 12, 4", "-1 ",
                                                             " 1, 1, 2.5, 2.5, 2.5, 2.5,-1 ", "-1 ", " 1, 1,-1 "}));
    EXPECT_EQ(r.d.shownTitles, (std::vector<std::string>{"One time unit to 2, 4, or 5 units?",
                                                          "Modify the time unit of your data =?",
                                                          "Modify the time unit of your data =?"}));
    EXPECT_EQ(r.d.shownPrompts[0], "If the original one time unit is 2, 4 or 5d,you can use this button to split "
                                   "your data file to 1 d time unit. Choose Yes to continue.  Choose No to go back "
                                   "to main form.");
    EXPECT_EQ(r.d.shownPrompts[1], "Enter the time units of your new data (2, 4, or 5).\n"
                                   "(For any other time unit, enter 1.)");
    EXPECT_EQ(r.d.shownPrompts[2], "Data file ready!");
}

// By 4, twenty values to a line; the N record ends with its stage of death.
TEST(TimeUnitSplit, NRecordByFourAndLongLists)
{
    // The Larva list of 6 values becomes 24, so it breaks after the last 1.25 and the four 1.5
    // start a new line. In the N record -4 becomes -16: the minus sign that marks the stage of
    // death survives the scaling.
    Tool r(" 1,F,1,6,1,1,-1,1,2,3,4,5,6,-1,-1,2,-1\n 2,N,3,2,-4,-1,3,5,-1,-1\n", 2);
    // 3, 1 and Cancel make the box ask again, and 4.4 is then taken as 4; the emptied input list
    // below shows that all four answers were used.
    const auto path = r.split({std::string("3"), std::string("1"), std::nullopt, std::string("4.4")});
    ASSERT_TRUE(path);
    EXPECT_TRUE(r.d.inputs.empty());
    EXPECT_EQ(*path, r.dir.file("mite_0K_4-time unit KOLMAR data.txt"));
    EXPECT_EQ(readText(*path),
              crlf(kWrittenHead + std::vector<std::string>{"2"} + kWrittenTypes +
                   std::vector<std::string>{" 1 ,F, 4, 24, 4, 4", "-1 ",
                                            " .25, .25, .25, .25, .5, .5, .5, .5, .75, .75, .75, .75, 1, 1, 1, 1,"
                                            " 1.25, 1.25, 1.25, 1.25",
                                            " 1.5, 1.5, 1.5, 1.5,-1 ", "-1 ", " .5, .5, .5, .5,-1 ",
                                            " 2 ,N, 12, 8,-16", "-1 ",
                                            " .75, .75, .75, .75, 1.25, 1.25, 1.25, 1.25,-1 ", "-1 "}));
}

TEST(TimeUnitSplit, FactorAnswers)
{
    struct Case {
        std::optional<std::string> typed;
        std::optional<int> factor;
    };
    // The answer is rounded to a whole number before it is compared with 2, 4 and 5. 2.5 goes down
    // to 2, where rounding the half up would give 3 and a refusal.
    const Case cases[] = {{"2", 2}, {"4", 4}, {"5", 5}, {"2.5", 2}, {"4.6", 5}, {"1", std::nullopt},
                          {"3", std::nullopt}, {"", std::nullopt}, {"two", std::nullopt}, {std::nullopt, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(splitFactorAnswer(c.typed), c.factor) << c.typed.value_or("(Cancel)");
}

TEST(TimeUnitSplit, NoAndMissingDataFileWriteNothing)
{
    Tool r(" 1,M,2,3,6,2,-1,2,5,5,-1,-1,2,-1\n", 1);
    r.d.answers = {Answer::No};
    EXPECT_FALSE(cmd1TtoXt_Click(r.session, r.d));
    EXPECT_TRUE(r.d.inputs.empty());

    // Without a chosen data file the command must return before its first question, so even the
    // title list stays empty.
    CohortStore fresh; // before step 1
    ScriptedDialogs none;
    EXPECT_FALSE(cmd1TtoXt_Click(fresh, none));
    EXPECT_TRUE(none.shownTitles.empty());
}

// A survived stage with one value too many passes the first check and the
// reader but stops the second check; nothing is written.
TEST(TimeUnitSplit, FaultyFileEndsWithTheCheckMessage)
{
    // Larva lasts 2 time units here but carries three values, 3, 4 and 5.
    Tool r(" 1,F,1,2,1,1,-1,3,4,5,-1,-1,1,-1\n", 1);
    try {
        r.split({std::string("2")});
        FAIL() << "no data error";
    } catch (const ProgramEnds& e) {
        EXPECT_EQ(e.text(), "Check data of individual no. 1\nToo many predation data?");
    }
    EXPECT_FALSE(std::filesystem::exists(r.dir.file("mite_0K_2-time unit KOLMAR data.txt")));
}

TEST(TimeUnitSplit, LivesThatWouldOutlastTheTablesAreRefusedBeforeWriting)
{
    const std::string prompt = "Enter the time units of your new data (2, 4, or 5).\n(For any other time unit, enter 1.)";
    // A female living 200 time units: split by 4 she would live 800, by 2 she lives 400.
    Tool r(" 1,F,1,1,1,197,-1,-1,-1,-1\n", 1);
    // The answer 4 is refused and the box comes back with the reason above its usual prompt; 2
    // then passes. That makes four prompts: question, box, box with refusal, ready message.
    ASSERT_TRUE(r.split({std::string("4"), std::string("2")}));
    const std::string refusal = "The longest life in the data file lasts 200 time units; split by 4 it would last "
                                "800 time units, beyond age 575, the last age the tables hold. No file was written.";
    ASSERT_EQ(r.d.shownPrompts.size(), 4u);
    EXPECT_EQ(r.d.shownPrompts[1], prompt);
    EXPECT_EQ(r.d.shownPrompts[2], refusal + "\n" + prompt);
    EXPECT_TRUE(std::filesystem::exists(r.dir.file("mite_0K_2-time unit KOLMAR data.txt")));

    // Refused, then Cancel: nothing is written.
    Tool c(" 1,F,1,1,1,197,-1,-1,-1,-1\n", 1);
    // After a refusal Cancel ends the command, whereas in the test by 4 above a Cancel following
    // plain wrong answers asks again.
    EXPECT_FALSE(c.split({std::string("5"), std::nullopt}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.dir.path()), {}), 1);

    // The tables hold ages 0..575: a life of 288 units fits twice, 289 does not.
    CohortStore own;
    own.CohortSize = 2;
    own.LifeSpan.assign(3, 0.0);
    // 288 x 2 = 576 units fill ages 0 to 575 exactly; 289 x 2 = 578 would need age 577. The
    // longest life decides, so individual 2 alone brings the refusal.
    own.LifeSpan[1] = 288;
    EXPECT_FALSE(splitRefusal(own, 2));
    own.LifeSpan[2] = 289;
    EXPECT_TRUE(splitRefusal(own, 2));
}

TEST(TimeUnitSplit, FlowRecordLine)
{
    Tool r(" 1,M,2,3,6,2,-1,2,5,5,-1,-1,2,-1\n", 1);
    r.session.FlowRecordOn = true;
    r.session.Flow.open(r.dir.file("mite_0_Flow.txt"));
    ASSERT_TRUE(r.split({std::string("2")}));
    // Closed before reading, so that the buffered line has reached the file.
    r.session.Flow.close();
    EXPECT_EQ(readText(r.dir.file("mite_0_Flow.txt")), crlf({"In Sub Sub cmd1TtoXt_Click"}));
}

TEST(TimeUnitSplit, GivenFactorWritesWhatTheAnsweredBoxWrites)
{
    const std::string records = " 1,M,2,3,6,2,-1,2,5,5,-1,-1,2,-1\n";
    Tool asked(records, 1), given(records, 1);
    const auto path = asked.split({std::string("4")});
    ASSERT_TRUE(path);
    // The direct call asks neither the opening question nor the factor, so OK for the ready box is
    // the single answer needed.
    given.d.answers = {Answer::OK};
    const auto written = splitTimeUnit(given.session, {given.session.DataFilePath, 4}, given.d);
    ASSERT_TRUE(written);
    EXPECT_EQ(readText(*written), readText(*path));
    EXPECT_EQ(given.d.shownPrompts, std::vector<std::string>{"Data file ready!"});
    // Here a factor other than 2, 4 or 5 throws, since there is no box that could ask again.
    EXPECT_THROW(splitTimeUnit(given.session, {given.session.DataFilePath, 3}, given.d), std::invalid_argument);
    EXPECT_FALSE(splitTimeUnit(given.session, {"", 2}, given.d));
}

} // namespace
} // namespace kolmar
