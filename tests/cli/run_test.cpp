// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli run: the Basic Run on the bundled example, and steps 3 and 3a
// with companion files made from the same cohort.
#include <gtest/gtest.h>

#include <filesystem>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "support/companion_files.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::runCli;
using test::TempDir;

// Checks what the run command prints and writes for the bundled example, first alone and then with
// the steps that need life-table files. The labels stand in the order of the printed lines, since
// the first test compares them by position. The second test makes its companion files from a Basic
// Run in this process and hands them to the command-line program.
const char* kHeadlineLabels[] = {"Net predat. rate (Co): ", "Preda. rate (C) of Pe: ", "Cohort size (P):  ",
                                 "Effect. predators (Pe): ", "Female adults: ", "Male adults: "};

TEST(CliRun, ExampleCohortPrintsTheHeadlineValuesAndWritesItsFiles)
{
    TempDir dir;
    std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), dir.file("ladybird.txt"));
    const auto r = runCli({"run", dir.file("ladybird.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    // Splits the output at its line breaks; text after the last one would be left out.
    for (std::size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(r.out.substr(start, end - start));
    ASSERT_EQ(lines.size(), 6u) << r.out;
    // rfind with position 0 can match only at the start of the line, so this tests a prefix and
    // leaves the values free.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(lines[k].rfind(kHeadlineLabels[k], 0), 0u) << lines[k];
    EXPECT_EQ(lines[2], "Cohort size (P):  40");
    for (const char* suffix : {"_00_Basic_Output.txt", "_00.txt", "_1_Fig_Cxj.txt", "_1_Fig_Bxj.txt",
                               "_2_Fig_Age_lx_Kx_qx.txt", "_3_Fig_Total_age-stage predation.txt",
                               "_17_Cxj_For_Predation and Praxen.txt", "_Age-specific_Total_pred.txt",
                               "_Lifelong consumption_All sexes.txt"})
        EXPECT_TRUE(std::filesystem::exists(dir.file(std::string("ladybird") + suffix))) << suffix;
    // The flow record is written only on request, and this run has no --flow.
    EXPECT_FALSE(std::filesystem::exists(dir.file("ladybird_0_Flow.txt")));
}

TEST(CliRun, StepsThreeAndThreeAPrintTheirResultMessages)
{
    TempDir dir;
    const std::string data = dir.file("ladybird.txt");
    std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), data);

    // The companion files of this cohort, from a Basic Run in this process.
    CohortStore s;
    test::ScriptedDialogs d;
    // Both questions are answered No, the first being the flow record. The _0_Flow.txt looked for
    // below must therefore come from the command-line run and not from this one.
    d.answers = {Answer::No, Answer::No};
    d.inputs = {std::string("1")};
    d.files = {data};
    openDataFile(s, d);
    // Needs the store filled by openDataFile; the companion table is then made from the same
    // store, so it fits the data file given to the command.
    BasicRun(s);
    const auto table = test::makeCompanionLifeTable(s, 11);
    test::writeText(dir.file("life_10.txt"), test::companionFile10(table));
    test::writeText(dir.file("life_10A.txt"), test::companionFile10A(table));

    const auto r = runCli({"run", data, "--flow", "--sasd", dir.file("life_10.txt"), "--sasd10a",
                           dir.file("life_10A.txt"), "--stable-tables"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Six headline lines, then one result message per step.
    std::size_t messages = 0;
    // Counts "Psi =" at line starts only. The search goes on at at + 1, as from at it would find
    // the same place forever.
    for (std::size_t at = r.out.find("\nPsi ="); at != std::string::npos; at = r.out.find("\nPsi =", at + 1))
        ++messages;
    // One message comes from --sasd and one from --sasd10a.
    EXPECT_EQ(messages, 2u) << r.out;
    for (const char* suffix : {"_Finite_Predation_Rate.txt", "_0A_Finite_Predation_Rate_etc.txt",
                               "_4a_Fig_Cx_Rx_Px_Wx_Gx.txt", "_4b_Fig_Cx_Rx_Qx.txt",
                               "_0D_Stable age-stage distribution.txt", "_0E_Stable age-stage predation rate.txt",
                               "_0_Flow.txt"})
        EXPECT_TRUE(std::filesystem::exists(dir.file(std::string("ladybird") + suffix))) << suffix;

    // Stable tables cannot be asked for without a life-table source, so this is an option error.
    const auto bad = runCli({"run", data, "--stable-tables"});
    EXPECT_EQ(bad.status, 2);
}

} // namespace
} // namespace kolmar
