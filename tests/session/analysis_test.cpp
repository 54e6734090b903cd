// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of one cohort through the session: the faults of its
// answers refused before anything is written, the same headline values and
// bootstrap as the steps run by hand, and a companion file that cannot be
// used ending it with its messages and no file written.
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/boot_driver.h"
#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "session/analysis.h"
#include "session/data_tools.h"
#include "store/errors.h"
#include "store/print_layout.h"
#include "support/test_support.h"

namespace kolmar::session {
namespace {

using test::TempDir;

std::string example(const TempDir& dir)
{
    const std::string data = dir.file("ladybird.txt");
    std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), data);
    return data;
}

TEST(SessionAnalysis, AnswersThatCannotRunTogetherAreRefusedBeforeAnyFileIsWritten)
{
    BootstrapAnswers own;
    BootstrapAnswers same;
    same.sameSamples = true;
    BootstrapAnswers sameWithFile = same;
    sameWithFile.file11 = "life_11.txt";
    BootstrapAnswers ownWithFile = own;
    ownWithFile.file11 = "life_11.txt";
    BootstrapAnswers curves = own;
    curves.normalCurves = true;

    BootstrapAnswers ownWithSize = own;
    ownWithSize.sampleSize = 20;
    BootstrapAnswers sameWithSize = same;
    sameWithSize.sampleSize = 20;

    struct Case {
        const char* name;
        std::string sasd;
        bool stableTables;
        std::optional<BootstrapAnswers> bootstrap;
        std::optional<Fault> fault;
        std::string fecundity = {};
    };
    const Case cases[] = {
        {"basic run", "", false, std::nullopt, std::nullopt},
        {"own samples", "", false, own, std::nullopt},
        {"same samples with file no. 11", "", false, sameWithFile, std::nullopt},
        {"same samples without it", "", false, same, Fault::SameSamplesNeedFile11},
        {"own samples after step 3", "life_10.txt", false, own, Fault::StepsNeedFile11},
        {"step 3 and file no. 11", "life_10.txt", true, ownWithFile, std::nullopt},
        {"file no. 11 for own samples", "", false, ownWithFile, Fault::File11WithoutSame},
        {"normal curves without a step", "", false, curves, Fault::NormalCurvesNeedStep},
        {"stable tables without a step", "", true, std::nullopt, Fault::StableTablesNeedStep},
        {"the life table's stable tables and bootstrap", "", true, same, std::nullopt, "eggs.txt"},
        {"the life table with step 3", "life_10.txt", false, std::nullopt, Fault::FecundityWithSteps, "eggs.txt"},
        {"the life table with own samples", "", false, own, Fault::FecundityOwnSamples, "eggs.txt"},
        {"the life table with file no. 11", "", false, sameWithFile, Fault::FecundityWithFile11, "eggs.txt"},
        {"the life table with a sample size", "", false, sameWithSize, Fault::FecunditySampleSize, "eggs.txt"},
        {"a sample size of own samples", "", false, ownWithSize, std::nullopt},
    };
    TempDir dir;
    const std::string data = example(dir);
    const auto before = test::folderState(utf8Path(dir.path()));
    for (const Case& c : cases) {
        AnalysisOptions o;
        o.dataFile = data;
        o.sasd = c.sasd;
        o.stableTables = c.stableTables;
        o.bootstrap = c.bootstrap;
        o.fecundity = c.fecundity;
        const std::optional<FaultDetail> fault = analysisFault(o);
        ASSERT_EQ(fault.has_value(), c.fault.has_value()) << c.name;
        if (!fault)
            continue;
        EXPECT_EQ(fault->fault, *c.fault) << c.name;
        RecordingDialogs dialogs;
        EXPECT_THROW(runAnalysis(o, dialogs, {}), RefusedAnswer) << c.name;
        EXPECT_EQ(test::folderState(utf8Path(dir.path())), before) << c.name;
    }
}

TEST(SessionAnalysis, GivesTheHeadlineAndBootstrapOfTheStepsRunByHand)
{
    TempDir byHand, bySession;
    std::uint64_t seed = 987654321;

    CohortStore s;
    RecordingDialogs quiet;
    OpenDataFileOptions open;
    open.dataFile = example(byHand);
    ASSERT_EQ(openDataFile(s, open, quiet).outcome, OpenOutcome::ReportOpened);
    BasicRun(s);
    const std::vector<HeadlineValue> headline = headlineValues(s);
    BootstrapOptions boot;
    boot.ownSamples = SampleCounts{200, s.CohortSize};
    BootstrapControl control;
    control.seed = seed;
    control.threads = 2;
    ASSERT_EQ(runBootstrap(s, boot, quiet, control).outcome, BootstrapOutcome::Completed);

    AnalysisOptions o;
    o.dataFile = example(bySession);
    o.bootstrap = BootstrapAnswers{};
    o.bootstrap->replicates = 200;
    o.bootstrap->seed = seed;
    std::vector<std::string> events;
    AnalysisEvents e;
    e.basicRunDone = [&](const std::vector<HeadlineValue>&) { events.push_back("basic run"); };
    e.stepsDone = [&](const CohortStore&) { events.push_back("steps"); };
    e.bootstrapDone = [&](const CohortStore&, const BootstrapResult&) { events.push_back("bootstrap"); };
    RecordingDialogs dialogs({"no answer to the question ", "no answer to "});
    BootstrapControl two;
    two.threads = 2;
    const AnalysisResult r = runAnalysis(o, dialogs, two, e);

    EXPECT_EQ(events, (std::vector<std::string>{"basic run", "steps", "bootstrap"}));
    ASSERT_EQ(r.headline.size(), headline.size());
    for (std::size_t k = 0; k < headline.size(); ++k) {
        EXPECT_EQ(r.headline[k].label, headline[k].label);
        EXPECT_EQ(r.headline[k].value, headline[k].value);
    }
    ASSERT_TRUE(r.bootstrap);
    EXPECT_FALSE(r.bootstrap->sameSamples);
    EXPECT_EQ(r.bootstrap->seed, seed);
    EXPECT_EQ(r.bootstrap->meanC0, displayNumber(roundTo(s.BootC0Mean, 4)));
    EXPECT_EQ(r.bootstrap->seC0, displayNumber(roundTo(s.BootC0SE, 4)));
    EXPECT_EQ(r.bootstrap->run.replicates.B, 200);
    // The same files with the same bytes, but for the dates of the reports.
    const auto a = test::folderState(utf8Path(byHand.path()));
    const auto b = test::folderState(utf8Path(bySession.path()));
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        if (name.find("Output") == std::string::npos) {
            EXPECT_EQ(b.at(name), bytes) << name;
        }
    }
}

TEST(SessionAnalysis, AFileTenThatCannotBeUsedEndsWithItsMessagesAndWritesNothing)
{
    TempDir dir;
    AnalysisOptions o;
    o.dataFile = example(dir);
    o.sasd = dir.file("life_10.txt");
    test::writeText(o.sasd, "not a stable age-stage distribution\r\n");
    const auto before = test::folderState(utf8Path(dir.path()));
    RecordingDialogs dialogs({"no answer to the question ", "no answer to "});
    try {
        runAnalysis(o, dialogs, {});
        FAIL() << "the file was used";
    } catch (const ProgramEnds& e) {
        EXPECT_FALSE(std::string(e.text()).empty());
    }
    EXPECT_EQ(test::folderState(utf8Path(dir.path())), before);
}

TEST(SessionDataTools, GroupBoundsAreTheDataFilesStagesAndNothingIsWrittenOutsideThem)
{
    TempDir dir;
    const std::string data = example(dir);
    const auto before = test::folderState(utf8Path(dir.path()));
    struct Case {
        const char *start, *end, *name;
        Fault fault;
        int low, high;
    };
    // The example has m = 7 stages: groups lie within 1..6.
    const Case cases[] = {
        {"0", "2", "Larva", Fault::GroupStart, 1, 6},
        {"x", "2", "Larva", Fault::GroupStart, 1, 6},
        {"2", "2", "Larva", Fault::GroupEnd, 3, 6},
        {"2", "7", "Larva", Fault::GroupEnd, 3, 6},
        {"2", "3", " ", Fault::GroupName, 0, 0},
        {"2", "3", "a,b", Fault::GroupName, 0, 0},
    };
    for (const Case& c : cases) {
        RecordingDialogs dialogs;
        try {
            groupStagesOf({data, c.start, c.end, c.name, 1}, dialogs);
            ADD_FAILURE() << c.start << ".." << c.end << " " << c.name << " was taken";
        } catch (const RefusedAnswer& e) {
            EXPECT_EQ(e.detail().fault, c.fault) << c.start << ".." << c.end;
            if (c.fault != Fault::GroupName) {
                EXPECT_EQ(e.detail().low, c.low);
                EXPECT_EQ(e.detail().high, c.high);
            }
        }
        EXPECT_EQ(test::folderState(utf8Path(dir.path())), before);
    }
}

} // namespace
} // namespace kolmar::session
