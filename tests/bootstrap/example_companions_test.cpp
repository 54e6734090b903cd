// SPDX-License-Identifier: GPL-3.0-or-later
// The companion files of the bundled example (the stable age-stage
// distribution 10A and the bootstrap file no. 11) are what the project's own
// generator makes of examples/ladybird.txt; with KOLMAR_REGENERATE_EXAMPLES set
// the test writes them anew.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bootstrap/boot_fixture.h"
#include "input/open_data_file.h"
#include "lifetable/basic_run.h"

namespace kolmar::test {
namespace {

constexpr unsigned kSeed = 2025;
constexpr int kReplicates = 1000;

TEST(ExampleCompanionFiles, AreTheGeneratorsOutputForTheExample)
{
#ifdef _WIN32
    GTEST_SKIP() << "the examples were made with the Linux C library, whose std::pow may differ in the last place";
#endif
    TempDir dir;
    const std::string dataFile = dir.file("ladybird.txt");
    writeText(dataFile, readText(sourcePath("examples/ladybird.txt")));
    CohortStore s;
    ScriptedDialogs d;
    d.answers = {Answer::No, Answer::No};
    d.inputs = {std::string("1")};
    d.files = {dataFile};
    ASSERT_EQ(openDataFile(s, d).outcome, OpenOutcome::ReportOpened);
    BasicRun(s);

    const CompanionLifeTable t = makeCompanionLifeTable(s, kSeed);
    const std::string file10A = companionFile10A(t);
    const std::string file11 = file11Text(randomFile11(t, kReplicates, kSeed));
    const std::string path10A = sourcePath("examples/ladybird-lifetable-10A.txt");
    const std::string path11 = sourcePath("examples/ladybird-lifetable-11_Boot_samples.txt");
    if (std::getenv("KOLMAR_REGENERATE_EXAMPLES")) {
        writeText(path10A, file10A);
        writeText(path11, file11);
    }
    EXPECT_EQ(readText(path10A), file10A);
    EXPECT_EQ(readText(path11), file11);
}

} // namespace
} // namespace kolmar::test
