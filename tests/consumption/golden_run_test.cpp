// SPDX-License-Identifier: GPL-3.0-or-later
// Whole Basic Runs on small cohorts whose every output file was checked by
// hand: the main report, the flow record and every figure and data file must
// match the stored copies byte for byte. Set KOLMAR_UPDATE_GOLDEN=1 to write
// the copies anew after a deliberate change (and read the diff).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDialogs;
using test::TempDir;

struct GoldenCase {
    const char* name;
    const char* timeUnit;
};

// Output files by the part of their name after the data file's base name.
std::map<std::string, std::string> runBasic(const GoldenCase& c, const TempDir& dir)
{
    const std::string data = dir.file("cohort.txt");
    fs::copy_file(test::sourcePath(std::string("tests/golden/") + c.name + "/cohort.txt"), data);
    CohortStore s;
    ScriptedDialogs d;
    d.answers = {Answer::Yes, Answer::No}; // flow record; no specific sample
    d.inputs = {std::string(c.timeUnit)};
    d.files = {data};
    EXPECT_EQ(openDataFile(s, d).outcome, OpenOutcome::ReportOpened);
    BasicRun(s);
    s.Flow.close();

    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "cohort.txt")
            files[name.substr(std::string("cohort").size())] = test::readText(entry.path().string());
    }
    return files;
}

class GoldenRun : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, EveryFileMatchesItsCheckedCopy)
{
    const GoldenCase& c = GetParam();
    TempDir dir;
    const auto files = runBasic(c, dir);
    const fs::path expectedDir = test::sourcePath(std::string("tests/golden/") + c.name + "/expected");

    if (std::getenv("KOLMAR_UPDATE_GOLDEN")) {
        fs::remove_all(expectedDir);
        fs::create_directories(expectedDir);
        for (const auto& [suffix, bytes] : files)
            test::writeText((expectedDir / ("cohort" + suffix)).string(), bytes);
        GTEST_SKIP() << "golden files written to " << expectedDir;
    }

    std::set<std::string> expectedNames;
    for (const auto& entry : fs::directory_iterator(expectedDir))
        expectedNames.insert(entry.path().filename().string().substr(std::string("cohort").size()));
    std::set<std::string> writtenNames;
    for (const auto& [suffix, bytes] : files)
        writtenNames.insert(suffix);
    EXPECT_EQ(writtenNames, expectedNames);

    for (const auto& [suffix, bytes] : files) {
        if (!expectedNames.count(suffix))
            continue;
        const std::string expected = test::readText((expectedDir / ("cohort" + suffix)).string());
        EXPECT_TRUE(bytes == expected) << "cohort" << suffix << " differs from its checked copy";
    }
}

INSTANTIATE_TEST_SUITE_P(Cohorts, GoldenRun,
                         testing::Values(GoldenCase{"mite4", "1"}, GoldenCase{"twostage", "1"},
                                         GoldenCase{"instars10", "0.5"}),
                         [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kolmar
