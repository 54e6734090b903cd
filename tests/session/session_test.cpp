// SPDX-License-Identifier: GPL-3.0-or-later
// One analysis step by step through the session: which samples the
// bootstrap takes after each sequence of steps, the answers a caller types
// read as those samples take them, and the bootstrap after the life table
// drawn from the table read once, whatever its file says later, its
// intervals kept until the analysis is closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "input/recording_dialogs.h"
#include "session/analysis.h"
#include "session/session.h"
#include "store/errors.h"
#include "support/test_support.h"

namespace kolmar::session {
namespace {

using test::TempDir;

TEST(SessionSteps, TheLastOfTheStepsAndTheLifeTableDecidesTheBootstrapsSamplesAndTheProjection)
{
    enum Step { File10, LifeTable, LifeTableWithoutEggs };
    struct Case {
        std::vector<Step> steps;
        bool askedSame;
        BootSamples samples;
        bool px;
        bool projection; // offered: a life table, and no step 3 / 3a after it
    };
    const Case cases[] = {
        {{}, false, BootSamples::Own, false, false},
        {{}, true, BootSamples::File11, false, false},
        {{File10}, false, BootSamples::File11, true, false},
        {{LifeTable}, false, BootSamples::LifeTable, true, true},
        {{LifeTable}, true, BootSamples::LifeTable, true, true},
        {{LifeTableWithoutEggs}, false, BootSamples::Own, false, true},
        {{File10, LifeTable}, false, BootSamples::LifeTable, true, true},
        {{LifeTable, File10}, false, BootSamples::File11, true, false},
        // The life table's step 3a read its file 10A: a later table without
        // eggs leaves the samples of file no. 11, as after step 3a.
        {{LifeTable, LifeTableWithoutEggs}, false, BootSamples::File11, true, true},
    };
    for (const Case& c : cases) {
        StepState s;
        s.dataFileOpened();
        s.basicRunDone();
        for (const Step step : c.steps) {
            if (step == File10)
                s.stepRead();
            else
                s.lifeTableRead(step == LifeTable);
        }
        EXPECT_EQ(s.bootstrapSamples(c.askedSame), c.samples) << c.steps.size() << " " << c.askedSame;
        EXPECT_EQ(s.pxOpen(), c.px) << c.steps.size();
        EXPECT_EQ(s.projectionOffered(), c.projection) << c.steps.size();
    }
}

TEST(SessionSteps, TypedBootstrapAnswersAreReadAsTheirSamplesTakeThem)
{
    TypedBootstrapAnswers typed;
    typed.replicates = "200";
    typed.sampleSize = "30";
    typed.seed = "7";
    typed.file11 = "life_11.txt";
    typed.normalCurves = true;

    AnalysisOptions own;
    const BootstrapAnswers o = bootstrapAnswersOf(typed, own);
    EXPECT_EQ(o.replicates, 200);
    EXPECT_EQ(o.sampleSize, 30);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.file11.empty());
    EXPECT_FALSE(o.normalCurves);

    AnalysisOptions step3a;
    step3a.sasd10a = "life_10A.txt";
    typed.replicates = "abc"; // not read: file no. 11 holds B
    const BootstrapAnswers f = bootstrapAnswersOf(typed, step3a);
    EXPECT_EQ(f.file11, "life_11.txt");
    EXPECT_TRUE(f.normalCurves);
    EXPECT_FALSE(f.seed);

    AnalysisOptions eggs;
    eggs.fecundity = "eggs.txt";
    for (const char* B : {"abc", "2.5", "0", "100001"}) {
        typed.replicates = B;
        EXPECT_THROW(bootstrapAnswersOf(typed, eggs), RefusedAnswer) << B;
        EXPECT_THROW(bootstrapAnswersOf(typed, own), RefusedAnswer) << B;
    }
    typed.replicates = "";
    typed.sampleSize = "0"; // the cohort size
    EXPECT_EQ(bootstrapAnswersOf(typed, own).replicates, kDefaultBootCount);
    EXPECT_EQ(bootstrapAnswersOf(typed, own).sampleSize, 0);
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SessionSteps, TheBootstrapAfterTheLifeTableDrawsFromTheTableReadOnce)
{
    // Twice the same analysis, B = 50 and seed 3: once with the fecundity
    // file as it was read, once edited on disk after the life table. The
    // bootstrap's samples and the life table's report are the same.
    std::string file11[2], report[2];
    for (int edited = 0; edited < 2; ++edited) {
        TempDir dir;
        const std::string data = dir.file("ladybird.txt"), eggs = dir.file("eggs.txt");
        std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), data);
        std::filesystem::copy_file(test::sourcePath("examples/ladybird-fecundity.txt"), eggs);
        CohortStore store;
        Session session(store);
        RecordingDialogs dialogs;
        EXPECT_THROW(session.lifeTableBootstrap({}, dialogs), NotCarriedOut); // no table yet
        session.openDataFile(data, 1, false, dialogs);
        session.basicRun();
        LifeTableAnalysisOptions options;
        options.fecundityFile = eggs;
        ASSERT_TRUE(session.lifeTable(options, dialogs).analysis);
        ASSERT_EQ(session.bootstrapSamples(), BootSamples::LifeTable);
        EXPECT_THROW(session.bootstrap({}, dialogs), NotCarriedOut);
        if (edited) {
            std::string text = readAll(eggs);
            const std::string first = "0,0,0,0,0,1,3,5,6,9,11,5,7,6,6,";
            ASSERT_NE(text.find(first), std::string::npos);
            text.replace(text.find(first), first.size(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
            std::ofstream(eggs, std::ios::binary) << text;
        }
        BootstrapControl control;
        control.seed = 3;
        control.threads = 2;
        LifeTableBootstrapOptions boot;
        boot.B = 50;
        boot.normalCurves = false;
        const LifeTableAnalysis a = session.lifeTableBootstrap(boot, dialogs, control);
        ASSERT_TRUE(a.bootstrap);
        EXPECT_EQ(a.bootstrap->outcome, BootstrapOutcome::Completed);
        EXPECT_TRUE(session.steps().bootstrapDone());
        EXPECT_FALSE(session.lifeTableIntervals().empty());
        EXPECT_EQ(session.lifeTableIntervals().size(), a.intervals.size());
        file11[edited] = readAll(dir.file("ladybird_11_Boot_samples.txt"));
        report[edited] = readAll(dir.file("ladybird_0L_Life table.txt"));
        // "New analysis": the session and its store back at their start.
        session.closeAnalysis();
        EXPECT_FALSE(session.steps().dataFileOpen());
        EXPECT_FALSE(session.steps().bootstrapDone());
        EXPECT_EQ(session.lifeTable(), nullptr);
        EXPECT_TRUE(session.lifeTableIntervals().empty());
        EXPECT_TRUE(store.DataFilePath.empty());
    }
    EXPECT_FALSE(file11[0].empty());
    EXPECT_EQ(file11[1], file11[0]);
    // The report's date line aside.
    const auto body = [](const std::string& r) { return r.substr(r.find("Net reproductive rate")); };
    EXPECT_EQ(body(report[1]), body(report[0]));
}

} // namespace
} // namespace kolmar::session
