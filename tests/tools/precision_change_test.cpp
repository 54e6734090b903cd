// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "input/read_data_file.h"
#include "store/errors.h"
#include "support/test_support.h"
#include "tools/precision_change.h"

namespace kolmar {
namespace {

using test::crlf;
using test::readText;
using test::ScriptedDialogs;
using test::TempDir;
using test::writeText;

// Runs WriteDataFileofDiffDecimals on small data files and checks the file it writes, the dialogs
// it shows and what it leaves in the session. Tool puts the text into a temporary folder as
// mite.txt, and change() queues the dialog answers before the call. A data text is joined from
// kHeader, the number of individuals, kTypes and one record per individual, so a test varies only
// the last parts.
const char* kHeader = "Ladybird\nA. User\n2025-10-15\n";
const char* kTypes = "3,4\nF,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,Adult\nLarva,Pupa\n";

// The male of the format description and an N individual that died in the pupa.
std::string exampleFile() { return std::string(kHeader) + "2\n" + kTypes + " 1,M,2,3,6,2,-1,2,5,5,-1,-1,2,-1\n 2,N,3,2,-4,-1,3,5,-1,-1\n"; }

// The order of the members matters: data is built from dir, so dir has to come first. Being first,
// it is also destroyed last, after the session and any flow file open in it.
struct Tool {
    TempDir dir;
    std::string data = dir.file("mite.txt");
    CohortStore session;
    ScriptedDialogs d;
    explicit Tool(const std::string& text) { writeText(data, text); }
    // Replaces all three queues, so each call starts from a clean script: one file, the typed
    // multipliers and one OK for the closing message. A dialog beyond these throws.
    std::optional<std::string> change(std::vector<std::optional<std::string>> typed)
    {
        d.files = {data};
        d.inputs.assign(typed.begin(), typed.end());
        d.answers = {Answer::OK};
        return WriteDataFileofDiffDecimals(session, d);
    }
};

TEST(PrecisionChange, ExampleRecordTimesOneHundredth)
{
    Tool r(exampleFile());
    const auto path = r.change({std::string("0.01")});
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, r.dir.file("mite_ .01.txt"));
    // Only the consumption values are scaled: 2, 5, 5 times 0.01 gives .02, .05, .05, while the
    // durations 2, 3, 6, 2 and the -1 that closes each list stay. Numbers below 1 have no zero
    // before the point, in the file name too.
    EXPECT_EQ(readText(*path), crlf({"\"Ladybird\"", "\"A. User\"", "\"2025-10-15\"", "2", "3,4",
                                     "F,Egg,Larva,Pupa,Female", "M,Egg,Larva,Pupa,Male", "N,Egg,Larva,Pupa,Adult",
                                     "Larva,Pupa",
                                     "1,M,2,3,6,2", "-1", ".02,.05,.05,-1", "-1", ".02,-1",
                                     // the record ends with the -1 of the stage of death
                                     "2,N,3,2,-4", "-1", ".03,.05,-1", "-1"}));
    EXPECT_EQ(r.d.shownTitles, (std::vector<std::string>{"", "Change the decimal point of your data =?",
                                                          "Task completed"}));
    // The file dialog has a title but no prompt, so prompt 0 belongs to title 1.
    EXPECT_EQ(r.d.shownPrompts[0], "Enter the multiplier (0.1, 0.01, 0.001, 10, 100, 1000, etc).");
    EXPECT_EQ(r.d.shownPrompts[1], "Completed and congratulation!");
}

TEST(PrecisionChange, MultiplierAskedAgainUntilPositive)
{
    Tool r(exampleFile());
    // The first five answers are refused: zero, negative, no number, Cancel, and a number beyond
    // the range of a double. "10 times" is taken as 10, so a consumption of 2 becomes 20.
    const auto path = r.change({std::string("0"), std::string("-10"), std::string("ten"), std::nullopt,
                                std::string("1e999"), std::string("10 times")});
    ASSERT_TRUE(path);
    EXPECT_TRUE(r.d.inputs.empty());
    EXPECT_EQ(*path, r.dir.file("mite_ 10.txt"));
    EXPECT_NE(readText(*path).find("\r\n-1\r\n20,50,50,-1\r\n-1\r\n20,-1\r\n"), std::string::npos);
}

TEST(PrecisionChange, ProductsThatWouldOverflowAreRefused)
{
    // 1E+300 times 1E+10 would be 1E+310, above the largest double of about 1.8E+308, so the tool
    // asks again; 2 gives 2E+300 and is taken.
    Tool r(std::string(kHeader) + "1\n" + kTypes + " 1,F,1,1,1,1,1E+300,-1,1,-1,1,-1,1,-1\n");
    ASSERT_TRUE(r.change({std::string("1E+10"), std::string("2")}));
    EXPECT_TRUE(r.d.inputs.empty());
}

TEST(PrecisionChange, CancelledFileDialogWritesNothing)
{
    Tool r(exampleFile());
    // An empty path is what a cancelled dialog returns. No multiplier is queued, so asking for one
    // would throw.
    r.d.files = {""};
    EXPECT_FALSE(WriteDataFileofDiffDecimals(r.session, r.d));
    EXPECT_EQ(r.d.shownTitles.size(), 1u);
}

// A list with a negative value passes the reader but not the first check;
// the tool stops with the check's message and writes nothing.
TEST(PrecisionChange, FaultyFileEndsWithTheCheckMessage)
{
    // The egg takes age 0 and the larva ages 1 and 2, so the -2, second in the larval list 3, -2,
    // -1, falls on the age 2 named in the message.
    Tool r(std::string(kHeader) + "1\n" + kTypes + " 1,F,1,2,1,1,-1,3,-2,-1,-1,1,-1\n");
    try {
        r.change({std::string("0.01")});
        FAIL() << "no data error";
    } catch (const ProgramEnds& e) {
        EXPECT_EQ(e.title(), "Error in data file");
        EXPECT_EQ(e.text(), "Individual no.1, age2. Predation rate <0. It is incorrect.\n"
                            "Please correct your data and rerun this program.");
    }
    for (const auto& entry : std::filesystem::directory_iterator(r.dir.path()))
        EXPECT_EQ(entry.path().filename(), "mite.txt");
}

// The session's cohort and results stay as the Basic Run left them.
TEST(PrecisionChange, SessionStoreStaysUntouched)
{
    Tool r(exampleFile());
    readDataText(r.session, exampleFile());
    // These paths differ from mite.txt, which the tool opens, so loading that file into the
    // session would show as a changed path.
    r.session.DataFilePath = r.dir.file("first.txt");
    r.session.OutputBase = r.dir.file("first");
    r.session.C0 = 4.5;
    const CohortStore before = r.session;
    ASSERT_TRUE(r.change({std::string("0.01")}));
    EXPECT_EQ(r.session.DataFilePath, before.DataFilePath);
    EXPECT_EQ(r.session.OutputBase, before.OutputBase);
    EXPECT_EQ(r.session.C0, 4.5);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(r.session.FeedingDays[i], before.FeedingDays[i]);
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(r.session.IndStageConsumption(i, j), before.IndStageConsumption(i, j));
    }
    // Age 19 lies beyond both lives, 2 + 3 + 6 + 2 = 13 days and 3 + 2 + 4 = 9 days, and column 5
    // is m + 1.
    for (int x = 0; x < 20; ++x)
        for (int j = 1; j <= 5; ++j)
            EXPECT_EQ(r.session.Txj(x, j), before.Txj(x, j));
}

TEST(PrecisionChange, FlowRecordLine)
{
    Tool r(exampleFile());
    r.session.FlowRecordOn = true;
    r.session.Flow.open(r.dir.file("first_0_Flow.txt"));
    ASSERT_TRUE(r.change({std::string("0.01")}));
    // Closing writes out what the stream still buffers; without it the file could read back short.
    r.session.Flow.close();
    EXPECT_EQ(readText(r.dir.file("first_0_Flow.txt")), crlf({"In Sub WriteDataFileofDiffDecimals"}));
}

} // namespace
} // namespace kolmar
