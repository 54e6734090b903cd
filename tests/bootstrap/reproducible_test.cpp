// SPDX-License-Identifier: GPL-3.0-or-later
// Every file is the same whatever the number of threads, the same seed
// writes the same files, and a cancelled run writes no bootstrap file.
#include <gtest/gtest.h>

#include <filesystem>

#include "boot_fixture.h"
#include "bootstrap/sampling.h"

namespace kolmar::test {
namespace {

// Runs the bootstrap on test cohorts and judges a run by the files it leaves. outputs() yields a
// map from file name to bytes, which is compared between two cohorts, or before and after a
// cancelled run. Scripted dialogs answer a run's questions, while BootstrapControl carries the
// thread count, seed, clock, progress callback and cancel flag. Equal bytes need an equal seed and
// a fixed time, since both are printed in the output file. The later tests also watch a run while
// it works, through its progress reports.
void expectSameFiles(const BootCohort& a, const BootCohort& b)
{
    const auto one = a.outputs(), two = b.outputs();
    // Equal sizes together with the lookup below make the two sets of names equal; the lookup
    // alone would miss a file that exists just in two.
    ASSERT_EQ(one.size(), two.size());
    for (const auto& [name, bytes] : one) {
        ASSERT_TRUE(two.count(name)) << name;
        // Wrapped in EXPECT_TRUE so that a failure prints the file's name and not the whole
        // contents of both files.
        EXPECT_TRUE(bytes == two.at(name)) << name << " differs";
    }
}

TEST(Reproducible, OneTwoAndFourThreadsWriteTheSameFiles)
{
    for (int threads : {2, 4}) {
        SCOPED_TRACE(threads);
        BootCohort one, two;
        ASSERT_EQ(runOwnSamples(one, 700, 25, 77, {.threads = 1}).outcome, BootstrapOutcome::Completed);
        ASSERT_EQ(runOwnSamples(two, 700, 25, 77, {.threads = threads}).outcome, BootstrapOutcome::Completed);
        expectSameFiles(one, two);
        // Two empty folders would also compare equal, so the number of files shows that there was
        // something to compare.
        EXPECT_GT(one.outputs().size(), 40u);
    }
    for (int threads : {2, 4}) {
        SCOPED_TRACE(threads);
        BootCohort one({.step3 = true}), two({.step3 = true});
        // One text goes into both folders, so both runs get the same samples and the thread count
        // is all that differs between a and b.
        const std::string file11 = file11Text(randomFile11(one.t, 700, 5));
        const BootAnswers a{.detailed = true, .curves = true, .threads = 1};
        BootAnswers b = a;
        b.threads = threads;
        ASSERT_EQ(runSameSamples(one, one.write("life_11.txt", file11), a).outcome, BootstrapOutcome::Completed);
        ASSERT_EQ(runSameSamples(two, two.write("life_11.txt", file11), b).outcome, BootstrapOutcome::Completed);
        expectSameFiles(one, two);
        EXPECT_TRUE(one.outputs().count("mite_22_boot-C0-Normal density.txt"));
        EXPECT_TRUE(one.outputs().count("mite_5_Boot_Psi_Stable Predation.txt"));
    }
}

TEST(Reproducible, GivenOptionsWriteWhatTheAnsweredQuestionsWrite)
{
    BootstrapControl control;
    control.threads = 1;
    // The seed has to be the 99 passed to runOwnSamples below, and the clock is fixed because the
    // time is printed in the output.
    control.seed = 99;
    control.now = [] { return std::string(kFixedNow); };
    {
        BootCohort asked, given;
        ASSERT_EQ(runOwnSamples(asked, 40, 12, 99).outcome, BootstrapOutcome::Completed);
        ScriptedDialogs d;
        // One answer is enough: B and n come from the options, and the titles checked below show
        // that the closing message was the sole dialog.
        d.answers = {Answer::OK};
        BootstrapOptions o;
        o.ownSamples = SampleCounts{40, 12};
        ASSERT_EQ(runBootstrap(given.s, o, d, control).outcome, BootstrapOutcome::Completed);
        EXPECT_EQ(d.shownTitles, std::vector<std::string>{"Good job!"});
        expectSameFiles(asked, given);
    }
    {
        BootCohort asked({.step3 = true}), given({.step3 = true});
        const std::string file11 = file11Text(randomFile11(asked.t, 50, 8));
        ASSERT_EQ(runSameSamples(asked, asked.write("life_11.txt", file11), {.detailed = true, .curves = true, .threads = 1}).outcome,
                  BootstrapOutcome::Completed);
        ScriptedDialogs d;
        d.answers = {Answer::OK, Answer::OK};
        BootstrapOptions o;
        o.detailed = true;
        o.file11 = given.write("life_11.txt", file11); // the same samples: always so after step 3
        o.normalCurves = true;
        ASSERT_EQ(runBootstrap(given.s, o, d, control).outcome, BootstrapOutcome::Completed);
        EXPECT_EQ(d.shownTitles, (std::vector<std::string>{"Task completed", "Good job!"}));
        expectSameFiles(asked, given);
    }
    BootCohort c;
    ScriptedDialogs none;
    // Each pair puts one count out of range and keeps the other at a value that ran above (B = 40
    // or n = 12), except that the second tests B just above 100000, so the exception belongs to
    // that one count.
    for (const SampleCounts bad : {SampleCounts{1, 12}, SampleCounts{100001, 12}, SampleCounts{40, 0}, SampleCounts{40, 291}}) {
        BootstrapOptions o;
        o.ownSamples = bad;
        EXPECT_THROW(runBootstrap(c.s, o, none, control), std::invalid_argument) << bad.B << " " << bad.n;
    }
    EXPECT_TRUE(none.shownTitles.empty());
}

TEST(Reproducible, TheSameSeedWritesTheSameFilesAndTheRecordHoldsItsSamples)
{
    BootCohort first, second, other;
    runOwnSamples(first, 30, 12, 123456789012345ull);
    runOwnSamples(second, 30, 12, 123456789012345ull);
    // A seed larger by 1 must already give other samples. These seeds need more than 32 bits, so a
    // narrowed seed would show in the "Random seed" line checked below.
    runOwnSamples(other, 30, 12, 123456789012346ull);
    expectSameFiles(first, second);
    const auto files = first.outputs();
    EXPECT_NE(files.at("mite_11_Boot_samples.txt"), other.outputs().at("mite_11_Boot_samples.txt"));
    EXPECT_NE(files.at("mite_0B_Boot_Output.txt").find("\r\n    Analyzed on : 1/2/2025 3:04:05 PM\r\n"
                                                       "    Random seed = 123456789012345\r\n \r\n"),
              std::string::npos);

    // The record lists replicate 30's own sample last.
    int sample[13];
    // Replicate 30 is drawn directly from the seed and its number, without drawing 1 to 29 first;
    // this is what lets threads share out the replicates in any order. The array has 13 places for
    // n = 12 because the individuals stand at 1 to n.
    Bootstrap(123456789012345ull, 30, 25, 12, sample);
    std::string last;
    appendSampleRecord(last, 30, sample, 12);
    const std::string& record = files.at("mite_11_Boot_samples.txt");
    EXPECT_EQ(record.substr(record.size() - last.size()), last);
    // 18 is the length of the first line with its quotes and line end: 14 + 2 + 2. The closing
    // quote keeps no. 10 from passing as no. 1.
    EXPECT_EQ(record.substr(0, 18), "\"Bootstrap no.1\"\r\n");
}

// The threads of this process now.
int threadsRunning()
{
    // Linux keeps one directory entry per live thread here, so a process with a single thread
    // gives 1, not 0.
    int count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

TEST(Reproducible, OneThreadComputesOnTheCallingThreadAlone)
{
    // A build without threads (the browser's) runs the bootstrap with one:
    // then the replicates run on the calling thread and no thread is started.
    for (const bool same : {false, true}) {
        BootCohort c({.step3 = same});
        // Measured and not taken as 1, since the test process may already have other threads.
        const int before = threadsRunning();
        int most = before, reports = 0;
        BootstrapControl control;
        control.threads = 1;
        control.seed = 5;
        control.now = [] { return std::string(kFixedNow); };
        control.progress = [&](const BootstrapProgress&) {
            ++reports;
            most = std::max(most, threadsRunning());
        };
        BootstrapOptions o;
        if (same)
            o.file11 = c.write("life_11.txt", file11Text(randomFile11(c.t, 3000, 4)));
        else
            o.ownSamples = SampleCounts{3000, 25};
        o.normalCurves = false;
        ScriptedDialogs d;
        d.answers = {Answer::OK};
        ASSERT_EQ(runBootstrap(c.s, o, d, control).outcome, BootstrapOutcome::Completed);
        // The reports are the moments at which threads are counted; with none, most would stay at
        // before and the next check would hold without having looked.
        EXPECT_EQ(reports, 3) << (same ? "same samples" : "own samples");
        EXPECT_EQ(most, before) << (same ? "same samples" : "own samples");
    }
}

TEST(Reproducible, ACancelledRunWritesNoBootstrapFileAndCanRunAgain)
{
    BootCohort c;
    const auto before = c.outputs();
    std::atomic<bool> cancel{false};
    std::vector<BootstrapProgress> reports;
    BootstrapControl control;
    control.threads = 2;
    control.seed = 1;
    control.cancel = &cancel;
    control.progress = [&](const BootstrapProgress& p) {
        reports.push_back(p);
        cancel = true;
    };
    ScriptedDialogs d;
    d.answers = {Answer::No};
    d.inputs = {std::string("2"), std::string("100000"), std::string("25")};
    EXPECT_EQ(cmdBootstrapClick(c.s, d, control).outcome, BootstrapOutcome::Cancelled);
    EXPECT_EQ(c.outputs(), before);
    EXPECT_FALSE(c.s.BootDone);
    ASSERT_FALSE(reports.empty());
    // The flag is set by the first report, so ending below 100000 shows that the run stopped
    // midway and did not just drop its results at the end.
    EXPECT_LT(reports.back().done, 100000);

    reports.clear();
    // control still points to this flag; left at true it would cancel the second run as well.
    cancel = false;
    control.progress = [&](const BootstrapProgress& p) { reports.push_back(p); };
    ScriptedDialogs again;
    again.answers = {Answer::No, Answer::OK};
    again.inputs = {std::string("2"), std::string("2500"), std::string("25")};
    EXPECT_EQ(cmdBootstrapClick(c.s, again, control).outcome, BootstrapOutcome::Completed);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().done, 2500);
    for (std::size_t k = 1; k < reports.size(); ++k)
        EXPECT_GT(reports[k].done, reports[k - 1].done);
    EXPECT_TRUE(c.s.BootDone);
}

TEST(Reproducible, ACancelledRunAfterStepThreeLeavesTheFolderAsItWas)
{
    // With the life table's samples the stable age-stage tables are written
    // before the replicates; a cancel leaves them and every other file out.
    BootCohort c({.step3 = true});
    // Written before the snapshot below, so that this input cannot be taken for a file left by the
    // cancelled run.
    const std::string file11 = c.write("life_11.txt", file11Text(randomFile11(c.t, 50, 3)));
    const auto before = c.outputs();
    // Set before the run starts, so the cancel does not depend on how fast the replicates go.
    std::atomic<bool> cancel{true};
    BootstrapControl control;
    control.cancel = &cancel;
    ScriptedDialogs d;
    d.answers = {Answer::No};
    d.inputs = {std::string("1")};
    d.files = {file11};
    EXPECT_EQ(cmdBootstrapClick(c.s, d, control).outcome, BootstrapOutcome::Cancelled);
    EXPECT_EQ(c.outputs(), before);
}

} // namespace
} // namespace kolmar::test
