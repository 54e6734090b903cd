// SPDX-License-Identifier: GPL-3.0-or-later
// The life-table files of the bundled example (the stable age-stage
// distribution 10A and the bootstrap file no. 11) are what Kolmar itself
// writes from examples/ladybird.txt and examples/ladybird-fecundity.txt
// (kolmar-cli run ladybird.txt --fecundity ladybird-fecundity.txt
// --bootstrap same --replicates 1000 --seed 2025); with
// KOLMAR_REGENERATE_EXAMPLES set the test writes them anew.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bootstrap/boot_fixture.h"
#include "bootstrap/life_table_analysis.h"
#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "population/life_table_files.h"

namespace kolmar::test {
namespace {

constexpr std::uint64_t kSeed = 2025;
constexpr int kReplicates = 1000;

TEST(ExampleCompanionFiles, AreWhatKolmarWritesFromTheExamplesEggs)
{
    TempDir dir;
    const std::string dataFile = dir.file("ladybird.txt");
    writeText(dataFile, readText(sourcePath("examples/ladybird.txt")));
    CohortStore s;
    ScriptedDialogs d;
    d.answers = {Answer::No, Answer::No, Answer::OK, Answer::OK};
    d.inputs = {std::string("1")};
    d.files = {dataFile};
    ASSERT_EQ(openDataFile(s, d).outcome, OpenOutcome::ReportOpened);
    BasicRun(s);
    LifeTableAnalysisOptions o;
    o.fecundityFile = sourcePath("examples/ladybird-fecundity.txt");
    o.bootstrap = LifeTableBootstrapOptions{kReplicates, false, false};
    BootstrapControl control;
    control.threads = 2;
    control.seed = kSeed;
    control.now = [] { return std::string(kFixedNow); };
    const LifeTableAnalysis a = runLifeTableAnalysis(s, o, d, control);
    ASSERT_EQ(a.bootstrap->outcome, BootstrapOutcome::Completed);

    const std::string file10A = readText(s.OutputBase + kFile10ASuffix);
    const std::string file11 = readText(s.OutputBase + "_11_Boot_samples.txt");
    const std::string path10A = sourcePath("examples/ladybird-lifetable-10A.txt");
    const std::string path11 = sourcePath("examples/ladybird-lifetable-11_Boot_samples.txt");
    if (std::getenv("KOLMAR_REGENERATE_EXAMPLES")) {
        writeText(path10A, file10A);
        writeText(path11, file11);
    }
    EXPECT_TRUE(readText(path10A) == file10A);
    EXPECT_TRUE(readText(path11) == file11);
}

} // namespace
} // namespace kolmar::test
