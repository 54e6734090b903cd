// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "input/data_file_texts.h"
#include "input/open_data_file.h"
#include "store/errors.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::ScriptedDialogs;
using test::TempDir;

TEST(OutputBase, DropsTheExtensionButNeverTheFolder)
{
    const struct {
        const char* path;
        const char* base;
    } cases[] = {
        {"C:\\data\\mite.txt", "C:\\data\\mite"},
        {"D:\\x\\test.dat", "D:\\x\\test"},
        {"/home/lab/mite.txt", "/home/lab/mite"},
        {"mite.txt", "mite"},
        {"/d/a.txt", "/d/a"},
        {"/d/abcde", "/d/a"},
        {"/d/abcd", "/d/abcd"}, // four characters or fewer: kept whole
        {"/d/.txt", "/d/.txt"},
        {"C:\\x\\ab", "C:\\x\\ab"},
        {"/data.dir/mite", "/data.dir/mite"},
        {"/data/", "/data/"},
        {"abc", "abc"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outputBase(c.path), c.base) << c.path;
}

// The answers of a researcher who opens a good file and goes on to the Basic Run.
struct OpenFixture : ::testing::Test {
    TempDir dir;
    std::string dataPath = dir.file("mite.txt");
    ScriptedDialogs dialogs;
    CohortStore s;

    void SetUp() override { test::writeText(dataPath, test::threeIndividuals()); }

    void script(Answer flow, std::vector<std::optional<std::string>> units, Answer sample)
    {
        dialogs.answers = {flow, sample};
        dialogs.inputs.assign(units.begin(), units.end());
        dialogs.files = {dataPath};
    }
};

TEST_F(OpenFixture, AsksItsQuestionsChecksTheFileAndOpensTheMainReport)
{
    script(Answer::No, {"0.5"}, Answer::No);
    const auto result = openDataFile(s, dialogs);
    EXPECT_EQ(result.outcome, OpenOutcome::ReportOpened);

    const std::vector<std::string> titles = {"Do you need flow record?", "Each time unit =?", "",
                                             "Write predation data for specific bootstrap sample?"};
    EXPECT_EQ(dialogs.shownTitles, titles);
    const std::vector<std::string> prompts = {
        "Do you need the record of program flow?", "Enter the time unit of your data (1 or 0.5)",
        "Write predation data for specific bootstrap sample only?\n"
        "\n"
        "If yes, open the bootstrap sample record in your life table folder:\n"
        " \"..._Ka_boot_0.025 lambda-sample_xxxxx.txt\".\n"
        " \"..._Ka_boot_0.975 lambda-sample_xxxxx.txt\".\n"
        " \"..._Kb_boot_0.025 r-sample_xxxxx.txt\".\n"
        " \"..._Kb_boot_0.975 r-sample_xxxxx.txt\".\n"
        " \"..._Kc_boot_0.025 R0-sample_xxxxx.txt\".\n"
        " \"..._Kc_boot_0.975 R0-sample_xxxxx.txt\".\n"
        "Attention! Don't choose the \"life table\" file!"};
    EXPECT_EQ(dialogs.shownPrompts, prompts);

    EXPECT_FALSE(s.FlowRecordOn);
    EXPECT_EQ(s.TimeUnit, 0.5);
    EXPECT_EQ(s.DataFilePath, dataPath);
    EXPECT_EQ(s.OutputBase, dir.file("mite"));
    EXPECT_EQ(s.ReportPath, dir.file("mite_00_Basic_Output.txt"));
    EXPECT_TRUE(s.Report.isOpen());
    EXPECT_EQ(s.FemaleCount, 1);
    EXPECT_EQ(s.MaleCount, 1);
    EXPECT_EQ(s.NCount, 1);
    // The report is open; it takes its name when the Basic Run closes it whole.
    EXPECT_FALSE(std::filesystem::exists(s.ReportPath));
    s.Report.close();
    EXPECT_TRUE(std::filesystem::exists(s.ReportPath));
    EXPECT_FALSE(std::filesystem::exists(dir.file("mite_0_Flow.txt")));
}

TEST_F(OpenFixture, FlowRecordNamesEachRoutineOfTheStep)
{
    script(Answer::Yes, {"1"}, Answer::No);
    openDataFile(s, dialogs);
    EXPECT_TRUE(s.FlowRecordOn);
    s.Flow.close();
    EXPECT_EQ(test::readText(dir.file("mite_0_Flow.txt")),
              test::crlf({"In Sub cmdOpenDataFile", "In Sub CheckData2005", "In Sub InputDataAforCheckingData"}));
}

TEST_F(OpenFixture, TimeUnitIsAskedAgainUntilItIsAPositiveNumber)
{
    script(Answer::No, {"", "0", "-2", "abc", "0.5 days"}, Answer::No);
    openDataFile(s, dialogs);
    EXPECT_EQ(s.TimeUnit, 0.5);
    const std::string again = "The time unit must be a number greater than 0.\n"
                              "Enter the time unit of your data (1 or 0.5)";
    ASSERT_EQ(dialogs.shownPrompts.size(), 7u);
    EXPECT_EQ(dialogs.shownPrompts[1], "Enter the time unit of your data (1 or 0.5)");
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(dialogs.shownTitles[k], "Each time unit =?");
        EXPECT_EQ(dialogs.shownPrompts[k], again);
    }
}

TEST_F(OpenFixture, CancelBeforeAFileIsChosenChangesNothingElse)
{
    // Cancel in the time-unit box: no file dialog, the time unit stays.
    script(Answer::Yes, {std::nullopt}, Answer::No);
    EXPECT_EQ(openDataFile(s, dialogs).outcome, OpenOutcome::Cancelled);
    EXPECT_TRUE(s.FlowRecordOn);
    EXPECT_EQ(s.TimeUnit, 1);
    EXPECT_EQ(dialogs.shownTitles.size(), 2u);

    // Cancel in the file dialog: the answers stay in force, nothing is written.
    CohortStore t;
    ScriptedDialogs d;
    d.answers = {Answer::Yes};
    d.inputs = {"2"};
    d.files = {""};
    EXPECT_EQ(openDataFile(t, d).outcome, OpenOutcome::Cancelled);
    EXPECT_EQ(t.TimeUnit, 2);
    EXPECT_TRUE(t.DataFilePath.empty());
    EXPECT_FALSE(t.Flow.isOpen());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(OpenFixture, DataErrorEndsTheStepAfterTheFlowRecordIsOpened)
{
    test::writeText(dataPath, test::dataHeader(1) + "1,M,2,3,-4,-1,-1,-1\n");
    script(Answer::Yes, {"1"}, Answer::No);
    try {
        openDataFile(s, dialogs);
        FAIL() << "no data error";
    } catch (const ProgramEnds& e) {
        EXPECT_EQ(e.title(), "Error in data file");
        EXPECT_EQ(e.text(), "Individual no.1 is type F or M without adult stage. It is incorrect.\n"
                            "Please correct your data and rerun this program.");
    }
    EXPECT_TRUE(s.Flow.isOpen());
    EXPECT_FALSE(s.Report.isOpen());
}

TEST_F(OpenFixture, SampleRecordCancelledLeavesNoMainReport)
{
    script(Answer::No, {"1"}, Answer::Yes);
    dialogs.files.push_back("");
    EXPECT_EQ(openDataFile(s, dialogs).outcome, OpenOutcome::SampleCancelled);
    EXPECT_FALSE(s.Report.isOpen());
    EXPECT_FALSE(std::filesystem::exists(dir.file("mite_00_Basic_Output.txt")));
}

TEST_F(OpenFixture, ChoosingTheDataFileAsSampleRecordAsksAgain)
{
    dialogs.answers = {Answer::No, Answer::Yes, Answer::No};
    dialogs.inputs = {"1"};
    dialogs.files = {dataPath, dataPath};
    EXPECT_EQ(openDataFile(s, dialogs).outcome, OpenOutcome::ReportOpened);
    EXPECT_EQ(std::count(dialogs.shownTitles.begin(), dialogs.shownTitles.end(),
                         "Write predation data for specific bootstrap sample?"),
              2);
}

TEST_F(OpenFixture, SampleRecordWritesTheSampleFileAndSaysSo)
{
    const std::string record = dir.file("boot_Ka_boot_0.025 lambda-sample_00017.txt");
    test::writeText(record, test::sampleRecord("3", "17", "3,3,1"));
    script(Answer::No, {"1"}, Answer::Yes);
    dialogs.answers.push_back(Answer::Cancel); // "Data file ready!": the program ends whatever the answer
    dialogs.files.push_back(record);
    const auto result = openDataFile(s, dialogs);
    EXPECT_EQ(result.outcome, OpenOutcome::SampleWritten);
    EXPECT_EQ(result.sampleFilePath, dir.file("mite_0_data of spec bootsample_17.txt"));
    EXPECT_TRUE(std::filesystem::exists(result.sampleFilePath));
    EXPECT_EQ(dialogs.shownPrompts.back(), "Data file ready!");
    EXPECT_EQ(dialogs.shownTitles.back(), "Write predation data for specific bootstrap sample?");
    EXPECT_FALSE(s.Report.isOpen());
}

TEST_F(OpenFixture, GivenOptionsAskNothingAndReportOnlyTheSampleFile)
{
    const std::string record = dir.file("boot_Ka_boot_0.025 lambda-sample_00017.txt");
    test::writeText(record, test::sampleRecord("3", "17", "3,3,1"));
    const struct {
        const char* name;
        std::string dataFile, sampleRecord;
        OpenOutcome outcome;
        std::vector<std::string> shown;
    } cases[] = {
        {"no data file", "", "", OpenOutcome::Cancelled, {}},
        {"main report", dataPath, "", OpenOutcome::ReportOpened, {}},
        {"the data file as its own record", dataPath, dataPath, OpenOutcome::SampleCancelled, {}},
        {"sample record", dataPath, record, OpenOutcome::SampleWritten,
         {"Write predation data for specific bootstrap sample?"}},
    };
    for (const auto& c : cases) {
        CohortStore t;
        ScriptedDialogs d;
        d.answers = {Answer::OK};
        OpenDataFileOptions o;
        o.timeUnit = 0.5;
        o.dataFile = c.dataFile;
        o.sampleRecord = c.sampleRecord;
        const OpenDataFileResult result = openDataFile(t, o, d);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(d.shownTitles, c.shown) << c.name;
        EXPECT_EQ(t.Report.isOpen(), c.outcome == OpenOutcome::ReportOpened) << c.name;
        if (c.outcome == OpenOutcome::ReportOpened) {
            EXPECT_EQ(t.TimeUnit, 0.5);
            EXPECT_EQ(t.MaleCount, 1);
            t.Report.discard();
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir.file("mite_0_data of spec bootsample_17.txt")));
}

TEST_F(OpenFixture, GivenOptionsKeepTheFlowRecordOfTheAnsweredQuestions)
{
    OpenDataFileOptions o;
    o.flowRecord = true;
    o.dataFile = dataPath;
    openDataFile(s, o, dialogs);
    s.Flow.close();
    EXPECT_EQ(test::readText(dir.file("mite_0_Flow.txt")),
              test::crlf({"In Sub cmdOpenDataFile", "In Sub CheckData2005", "In Sub InputDataAforCheckingData"}));
}

} // namespace
} // namespace kolmar
