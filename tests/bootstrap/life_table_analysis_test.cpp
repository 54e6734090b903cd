// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/life_table_analysis.h"

#include <atomic>
#include <cmath>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "bootstrap/boot_file11.h"
#include "bootstrap/life_table_samples.h"
#include "population/life_table_files.h"
#include "population/egg_schedule.h"
#include "population/fecundity_file.h"
#include "predation/finite_predation_rate.h"
#include "store/errors.h"
#include "store/output_files.h"
#include "support/cohort_generator.h"

namespace kolmar::test {
namespace {

// The suffix that follows the cohort's name, as in "mite_11_Boot_samples.txt". It serves both to
// find the file and to aim the output fault at it.
constexpr const char* kFile11 = "_11_Boot_samples.txt";

// A finished run kept whole: the store as the run left it, the path of the eggs it read and its
// results, so that a test can set them against each other.
struct Analysis {
    BootCohort c;
    std::string fecundity;
    LifeTableAnalysis a;
};

BootstrapControl fixedControl(int threads, std::uint64_t seed)
{
    BootstrapControl control;
    control.threads = threads;
    control.seed = seed;
    // A clock that stands still, so that files of two runs can be compared byte for byte.
    control.now = [] { return std::string(kFixedNow); };
    return control;
}

// The generated cohort with generated eggs, analysed with a bootstrap of B samples.
std::unique_ptr<Analysis> analysed(const BootCohortOptions& cohort, const FecunditySpec& eggs, int B, int threads,
                                   std::uint64_t seed = 9)
{
    auto x = std::unique_ptr<Analysis>(new Analysis{BootCohort(cohort), {}, {}});
    // The cohort has to exist first: the eggs are generated from its store and written through it.
    x->fecundity = x->c.write("life_eggs.txt", generateFecundityText(x->c.s, eggs));
    ScriptedDialogs d;
    d.answers = {Answer::OK, Answer::OK};
    LifeTableAnalysisOptions o;
    o.fecundityFile = x->fecundity;
    // With B = 0 the options stay empty and the result has no bootstrap.
    if (B > 0)
        o.bootstrap = LifeTableBootstrapOptions{B, false, false};
    x->a = runLifeTableAnalysis(x->c.s, o, d, fixedControl(threads, seed));
    return x;
}

// The eggs of each female per adult time unit, read by splitting the text.
std::map<int, std::vector<double>> eggsOf(const std::string& text)
{
    // A reading of its own, so that the expected values don't rest on the reader under test. The
    // first line is dropped, line ends become commas and each record ends at -1:
    // "Eggs\r\n3,0,5,-1\r\n" gives eggs[3] = {0, 5}.
    std::map<int, std::vector<double>> eggs;
    std::string body = text.substr(text.find('\n') + 1), item;
    for (char& ch : body)
        if (ch == '\r' || ch == '\n')
            ch = ',';
    std::stringstream in(body);
    int female = 0;
    while (std::getline(in, item, ',')) {
        // "\r\n" turns into two commas, which leaves an empty item that std::stod would throw on.
        if (item.empty())
            continue;
        const double v = std::stod(item);
        // 0 means that the next number is a serial number. Naming eggs[female] makes her entry at
        // once, so a female with nothing but -1 is listed with an empty vector.
        if (female == 0)
            female = static_cast<int>(v), eggs[female];
        else if (v == -1)
            female = 0;
        else
            eggs[female].push_back(v);
    }
    return eggs;
}

TEST(LifeTableAnalysis, ReplayingItsFile11AfterStep3aOnItsFile10AGivesTheSameFiles)
{
    auto x = analysed({.seed = 5, .cohortSize = 40}, {.seed = 5}, 300, 2);
    ASSERT_EQ(x->a.bootstrap->outcome, BootstrapOutcome::Completed);
    const auto first = x->c.outputs();

    // The same seed and size give the same cohort, so the replay differs only in where its samples
    // come from and in its thread count.
    BootCohort replay({.seed = 5, .cohortSize = 40});
    ScriptedDialogs d;
    d.answers = {Answer::OK};
    // The replay needs step 3a first, fed with the file 10A that the first run wrote.
    ASSERT_TRUE(runFinitePredationRate(replay.s, {SasdVariant::File10A, x->c.output(kFile10ASuffix)}, d));
    const BootstrapRun run = runSameSamples(replay, x->c.output(kFile11), {.threads = 3});
    ASSERT_EQ(run.outcome, BootstrapOutcome::Completed);
    int compared = 0;
    for (const auto& [name, text] : replay.outputs()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(first.count(name));
        // Compared inside EXPECT_TRUE, so a difference is reported under the file's name without
        // printing both texts.
        EXPECT_TRUE(first.at(name) == text);
        ++compared;
    }
    // Keeps the loop from passing because the replay wrote few files or none.
    EXPECT_GT(compared, 40);
    // Files only the whole analysis writes: the life table's own.
    for (const char* suffix : {kLifeTableReportSuffix, kLifeTableByAgeSuffix, kLifeTableByAgeStageSuffix, kFile10Suffix,
                               kFile10ASuffix, kFile11})
        EXPECT_TRUE(first.count("mite" + std::string(suffix))) << suffix;
}

TEST(LifeTableAnalysis, TheSamplesDoNotDependOnTheThreads)
{
    // 1100 samples: file no. 11 is made of several pieces, formatted on the
    // threads of the replicates and joined in order.
    auto one = analysed({.seed = 6, .cohortSize = 30}, {.seed = 6}, 1100, 1, 77);
    ASSERT_EQ(one->a.bootstrap->outcome, BootstrapOutcome::Completed);
    const auto files = one->c.outputs();
    EXPECT_GT(files.size(), 40u);
    for (int threads : {2, 4}) {
        SCOPED_TRACE(threads);
        auto other = analysed({.seed = 6, .cohortSize = 30}, {.seed = 6}, 1100, threads, 77);
        const auto otherFiles = other->c.outputs();
        // Equal counts, with each name looked up below, make the two sets of files the same in
        // both directions.
        ASSERT_EQ(otherFiles.size(), files.size());
        for (const auto& [name, text] : otherFiles) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(files.count(name));
            EXPECT_TRUE(files.at(name) == text);
        }
    }
    // File no. 11 is the text of the samples as one piece.
    const CohortStore& s = one->c.s;
    const EggSchedule e = makeEggSchedule(s, readFecundityFile(one->fecundity, s));
    // The number of samples and the seed must be those given to analysed() above, or other samples
    // are drawn.
    const auto samples = drawLifeTableSamples(e, one->a.table, 1100, 77, 1);
    ASSERT_TRUE(samples);
    EXPECT_TRUE(files.at("mite" + std::string(kFile11)) == lifeTableFile11(samples->file, s.DateText));
}

TEST(LifeTableAnalysis, EachSamplesR0AndLambdaAreThoseOfItsSerialNumbers)
{
    // Few reproductive females, so that some samples hold no eggs and are drawn again.
    auto x = analysed({.seed = 8, .cohortSize = 30}, {.seed = 8, .reproductiveShare = 0.25}, 400, 2);
    const CohortStore& s = x->c.s;
    const auto eggs = eggsOf(readText(x->fecundity));
    const BootFile11 f = readBootFile11(x->c.output(kFile11), s.CohortSize);
    EXPECT_EQ(f.mode, "EffectBoot-Yes and TaverinM-No");
    // Shows that this seed does reach the case of samples drawn again; without it the test could
    // pass without touching that path.
    EXPECT_GT(x->a.redrawn, 0);
    const int n = s.CohortSize, m = s.StageCount;
    for (int b = 1; b <= f.B; ++b) {
        SCOPED_TRACE(b);
        std::map<int, long double> E; // eggs at each age
        // The loop goes over draws, not individuals: a female drawn twice adds her eggs twice. One
        // without a record adds none but still counts in n.
        for (int k = 0; k < n; ++k) {
            const int a = f.sample(b)[k];
            if (!eggs.count(a))
                continue;
            // Age at the start of stage m, the sum of the stages before it. With m = 4 and
            // durations 3, 4 and 5, start is 12 and the first day's eggs fall at age 12.
            int start = 0;
            for (int j = 1; j < m; ++j)
                start += static_cast<int>(s.StageDuration(a, j));
            for (std::size_t day = 0; day < eggs.at(a).size(); ++day)
                E[start + static_cast<int>(day)] += eggs.at(a)[day];
        }
        long double total = 0;
        for (const auto& [age, e] : E)
            total += e;
        // A sample without eggs would have no root for λ, so the halving below relies on this.
        ASSERT_GT(total, 0);
        EXPECT_NEAR(f.BootR0[b], static_cast<double>(total / n), 1e-12);
        // Σ λ^-(x+1) E(x)/n = 1 by halving in long double.
        long double lo = 0.5, hi = 8;
        // The sum falls as λ grows, so a sum above 1 puts the root above mid. With 2 eggs per
        // individual, all at age 9, λ^10 = 2 and λ is about 1.0718. A hundred halvings of a
        // bracket 7.5 wide go beyond the precision of long double.
        for (int step = 0; step < 100; ++step) {
            const long double mid = (lo + hi) / 2;
            long double sum = 0;
            for (const auto& [age, e] : E)
                sum += e / n * std::pow(mid, -static_cast<long double>(age + 1));
            (sum > 1 ? lo : hi) = mid;
        }
        EXPECT_NEAR(f.BootLambda[b], static_cast<double>(lo), 1e-14);
    }
    // A tolerance of 0 asks for the same double after the trip through text.
    EXPECT_NEAR(f.R0Original, x->a.table.parameters.R0, 0);
}

TEST(LifeTableAnalysis, File11StatesTheMeanVarianceAndSEOfItsOwnSamplesExactly)
{
    auto x = analysed({.seed = 12, .cohortSize = 40}, {.seed = 12}, 5000, 4);
    ASSERT_EQ(x->a.bootstrap->outcome, BootstrapOutcome::Completed);
    const BootFile11 f = readBootFile11(x->c.output(kFile11), x->c.s.CohortSize);
    // The columns refer to the vectors inside f, which must outlive them.
    const struct {
        const char* what;
        const std::vector<double>& v;
        double mean, variance, se;
    } columns[] = {{"R0", f.BootR0, f.R0Mean, f.R0Variance, f.R0SE},
                   {"lambda", f.BootLambda, f.LambdaMean, f.LambdaVariance, f.LambdaSE}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.what);
        // Summed in long double, so that the check's own rounding stays well below the tolerance
        // of 1e-14.
        long double S = 0;
        for (int b = 1; b <= f.B; ++b)
            S += c.v[static_cast<std::size_t>(b)];
        const long double mean = S / f.B;
        // A second pass around the mean avoids the loss of digits in subtracting two large sums.
        long double squares = 0;
        for (int b = 1; b <= f.B; ++b)
            squares += (c.v[static_cast<std::size_t>(b)] - mean) * (c.v[static_cast<std::size_t>(b)] - mean);
        // The divisor is B - 1, and the SE is the plain square root, not divided again by √B:
        // samples 1, 2 and 3 give mean 2, variance 2 / 2 = 1 and SE 1.
        const double variance = static_cast<double>(squares / (f.B - 1));
        EXPECT_NEAR(c.mean, static_cast<double>(mean), 1e-14 * c.mean);
        EXPECT_NEAR(c.variance, variance, 1e-14 * variance);
        EXPECT_NEAR(c.se, std::sqrt(variance), 1e-14 * c.se);
    }
}

TEST(LifeTableAnalysis, Step3aOnItsOwnFile10ATakesTheStableDistributionExactly)
{
    auto x = analysed({.seed = 4, .cohortSize = 35}, {.seed = 4}, 0, 1);
    const CohortStore& s = x->c.s;
    const LifeTable& t = x->a.table;
    // Added up by age and then by stage. The comparison below is exact and floating-point sums
    // depend on their order, so swapping the loops could change the last bit.
    double psi = 0;
    for (int xAge = 0; xAge <= s.MaxAge; ++xAge)
        for (int j = 1; j <= s.StageCount + 1; ++j)
            psi += s.Cxj(xAge, j) * t.axj(xAge, j);
    // Must stop the test here if empty, since the next line dereferences it.
    ASSERT_TRUE(x->a.predation);
    EXPECT_EQ(x->a.predation->Psi, psi);
    EXPECT_EQ(s.Lambda, *t.parameters.lambda);
    EXPECT_EQ(s.Omega, *t.parameters.lambda * psi);
    for (int xAge = 0; xAge <= s.MaxAge; ++xAge) {
        EXPECT_EQ(s.Rx[xAge], t.Rx[xAge]);
        EXPECT_EQ(s.LifeTableLx[xAge], t.lx[xAge]);
    }
    // The reproductive females of step 3a are those that laid.
    EXPECT_EQ(s.ReproFemaleCount, t.reproductiveFemales);
    EXPECT_FALSE(x->a.bootstrap);
}

TEST(LifeTableAnalysis, ACohortWithoutEggsKeepsItsConsumptionResultsAndRefusesTheBootstrap)
{
    BootCohort c({.seed = 3, .cohortSize = 20});
    std::string none = "No eggs\r\n";
    // Each female is listed with the end mark alone, such as "4,-1", so the file is well formed
    // but holds no eggs.
    for (int i = 1; i <= c.s.CohortSize; ++i)
        if (c.s.SexCode[i] == "F")
            none += std::to_string(i) + ",-1\r\n";
    const std::string path = c.write("life_eggs.txt", none);
    ScriptedDialogs d;
    d.answers = {Answer::OK};
    const LifeTableAnalysis a = runLifeTableAnalysis(c.s, {path, false, std::nullopt}, d, fixedControl(1, 1));
    // The one box shown is the life table's; no closing message follows.
    EXPECT_EQ(d.shownTitles, std::vector<std::string>{kLifeTableTitle});
    EXPECT_FALSE(a.predation);
    EXPECT_FALSE(c.s.SasdRead);
    const auto files = c.outputs();
    // The life table and the basic output are still written, while file 10A, which carries the
    // stable distribution, is not.
    EXPECT_TRUE(files.count("mite_0L_Life table.txt"));
    EXPECT_FALSE(files.count("mite_10A_SASD and Ovip. age_for_KOLMAR.txt"));
    EXPECT_TRUE(files.count("mite_00_Basic_Output.txt"));

    LifeTableAnalysisOptions boot{path, false, LifeTableBootstrapOptions{100, false, false}};
    ScriptedDialogs quiet;
    EXPECT_THROW(runLifeTableAnalysis(c.s, boot, quiet, fixedControl(1, 1)), ProgramEnds);
    // The first run's files must also be unchanged, since names and contents are both compared.
    EXPECT_EQ(c.outputs(), files); // nothing written
}

TEST(LifeTableAnalysis, ACancelledBootstrapWritesNothing)
{
    BootCohort c({.seed = 9, .cohortSize = 25});
    const std::string eggs = c.write("life_eggs.txt", generateFecundityText(c.s, {.seed = 9}));
    const auto before = c.outputs();
    // Cancelled before the samples are drawn, and among the replicates with
    // file no. 11 begun.
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce);
        // Starting as true cancels before any sample; starting as false leaves it to the progress
        // callback, which sets it after 1000 of the 20000 replicates.
        std::atomic<bool> cancel{atOnce};
        BootstrapControl control = fixedControl(2, 1);
        control.cancel = &cancel;
        control.progress = [&cancel](const BootstrapProgress& p) {
            if (p.done >= 1000)
                cancel = true;
        };
        ScriptedDialogs d;
        d.answers = {Answer::OK};
        // Each pass works on a copy, so the second starts from a store that the first hasn't
        // changed.
        CohortStore s = c.s;
        const LifeTableAnalysis a =
            runLifeTableAnalysis(s, {eggs, false, LifeTableBootstrapOptions{20000, false, false}}, d, control);
        // A cancelled run returns normally with its outcome set; it doesn't throw.
        ASSERT_TRUE(a.bootstrap);
        EXPECT_EQ(a.bootstrap->outcome, BootstrapOutcome::Cancelled);
        EXPECT_EQ(c.outputs(), before);
    }
}

TEST(LifeTableAnalysis, ADeviceFullWhileFile11IsWrittenWritesNothing)
{
    BootCohort c({.seed = 9, .cohortSize = 25});
    const std::string eggs = c.write("life_eggs.txt", generateFecundityText(c.s, {.seed = 9}));
    const auto before = c.outputs();
    for (int threads : {1, 2}) {
        SCOPED_TRACE(threads);
        // The fault is held outside the test and stays set until it is cleared.
        setOutputFault(OutputFault{OutputFault::DeviceFull, kFile11, 50000});
        ScriptedDialogs d;
        d.answers = {Answer::OK, Answer::OK};
        CohortStore s = c.s;
        EXPECT_THROW(runLifeTableAnalysis(s, {eggs, false, LifeTableBootstrapOptions{3000, false, false}}, d,
                                          fixedControl(threads, 1)),
                     OutputError);
        // Cleared before the next pass and before other tests write. EXPECT_THROW lets the test
        // reach this line even when the expected error doesn't come.
        setOutputFault(std::nullopt);
        EXPECT_EQ(c.outputs(), before);
    }
}

// The closing message comes once every file of the run is in place: the
// report with the bootstrap's intervals among them.
TEST(LifeTableAnalysis, TheClosingMessageComesAfterTheFilesAreWritten)
{
    BootCohort c({.seed = 9, .cohortSize = 25});
    const std::string eggs = c.write("life_eggs.txt", generateFecundityText(c.s, {.seed = 9}));
    // Takes a copy of the output files at the moment the closing message is asked for, before it
    // is answered; other boxes pass straight through.
    struct Watching : ScriptedDialogs {
        const BootCohort* cohort = nullptr;
        std::map<std::string, std::string> atClosing;
        int closings = 0;
        Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override
        {
            if (title == kGoodJobTitle) {
                ++closings;
                atClosing = cohort->outputs();
            }
            return ScriptedDialogs::messageBox(prompt, buttons, title);
        }
    } d;
    d.cohort = &c;
    d.answers = {Answer::OK, Answer::OK, Answer::OK};
    const LifeTableAnalysis a =
        runLifeTableAnalysis(c.s, {eggs, false, LifeTableBootstrapOptions{50, false, false}}, d, fixedControl(2, 1));
    ASSERT_TRUE(a.bootstrap);
    EXPECT_EQ(a.bootstrap->outcome, BootstrapOutcome::Completed);
    EXPECT_EQ(d.closings, 1);
    // Equal to the files after the run: nothing is added or rewritten once the message has been
    // shown.
    EXPECT_EQ(d.atClosing, c.outputs());
    EXPECT_NE(d.atClosing["mite_0L_Life table.txt"].find("Bootstrap of the life table"), std::string::npos);
}

TEST(LifeTableAnalysis, AFaultInTheFecundityFileWritesNothing)
{
    BootCohort c({.seed = 3, .cohortSize = 20});
    const auto before = c.outputs();
    // A heading with no records after it.
    const std::string path = c.write("life_eggs.txt", "Eggs\r\n");
    ScriptedDialogs d;
    // Caught by hand rather than with EXPECT_THROW, because the title tells a fecundity error from
    // another ProgramEnds.
    try {
        runLifeTableAnalysis(c.s, {path, false, std::nullopt}, d);
        ADD_FAILURE() << "no error";
    } catch (const ProgramEnds& e) {
        EXPECT_EQ(e.title(), kFecundityErrorTitle);
    }
    // The eggs file was written after the first listing, so this also relies on outputs() leaving
    // input files out.
    EXPECT_EQ(c.outputs(), before);
}

} // namespace
} // namespace kolmar::test
