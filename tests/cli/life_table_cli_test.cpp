// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli fecundity-template and run --fecundity on the bundled example.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/ladybird_with_eggs.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::runCli;
using test::TempDir;

using Example = test::LadybirdWithEggs;

// Runs kolmar-cli on private copies of the bundled example and compares what it prints with what
// it writes. The tests go from a cohort without eggs, through a full analysis in one command, to a
// run in half days whose rates are recomputed from its own output files, and end with refused
// options and a faulty egg file. Two helpers between the tests turn labelled lines and first
// columns of those files back into numbers. Wrong option combinations must end with status 2, a
// fault in the egg file with status 3.
TEST(CliLifeTable, TheTemplateReadsBackAsACohortWithoutEggs)
{
    Example x;
    const auto t = runCli({"fecundity-template", x.data});
    ASSERT_EQ(t.status, 0) << t.err;
    const std::string path = x.dir.file("ladybird_Fecundity template.txt");
    EXPECT_EQ(t.out, "Fecundity template: " + path + "\n");
    const auto r = runCli({"run", x.data, "--fecundity", path});
    ASSERT_EQ(r.status, 0) << r.err;
    // The line break is part of the text looked for, so that a value such as 0.5 cannot pass as 0.
    // Without eggs no finite rate of increase solves the life-table equation, hence the "-" in
    // place of lambda.
    EXPECT_NE(r.out.find("Net reproductive rate (R0): 0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Finite rate of increase (lambda): -\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("No female of the cohort laid an egg"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(x.dir.file("ladybird_0L_Life table.txt")));
    // File 10A carries lambda, which this cohort does not have, so it must be absent although the
    // life table itself is written.
    EXPECT_FALSE(std::filesystem::exists(x.dir.file("ladybird_10A_SASD and Ovip. age_for_KOLMAR.txt")));
}

TEST(CliLifeTable, TheWholeAnalysisRunsFromOneCommand)
{
    Example x;
    const auto r = runCli({"run", x.data, "--fecundity", x.eggs, "--stable-tables", "--bootstrap", "same",
                           "--replicates", "60", "--seed", "4", "--threads", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {"Net reproductive rate (R0): 126.95\n", "Finite rate of increase (lambda): 1.1319\n",
                             "Psi =", "Random seed = 4\n", "Transf. rate (Qp): ", "95% percentile interval of lambda: ",
                             "95% percentile interval of T: "})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    for (const char* suffix : {"_0L_Life table.txt", "_0L1_Life table by age.txt", "_0L2_Life table by age-stage.txt",
                               "_10_SASD and Ovip. age_for_KOLMAR.txt", "_10A_SASD and Ovip. age_for_KOLMAR.txt",
                               "_11_Boot_samples.txt", "_0A_Finite_Predation_Rate_etc.txt", "_7_Boot_Qp.txt",
                               "_0D_Stable age-stage distribution.txt"})
        EXPECT_TRUE(std::filesystem::exists(x.dir.file(std::string("ladybird") + suffix))) << suffix;
}

// The numbers of the lines of a file that begin with label (its second item),
// and the numbers that begin the lines after line skip + 1 (not texts).
std::vector<double> valuesAfter(const std::string& text, const std::string& label)
{
    std::vector<double> out;
    std::size_t at = 0;
    // The label is passed with its quotes, so "Lambda" does not also match "Lambda original". The
    // search begins with a line break: a label on the very first line is not found. The 2 added to
    // the label's length steps over that line break and the comma, up to the number.
    while ((at = text.find("\n" + label + ",", at)) != std::string::npos) {
        at += label.size() + 2;
        out.push_back(std::stod(text.substr(at)));
    }
    return out;
}
std::vector<double> columnValues(const std::string& text, int skip)
{
    std::vector<double> out;
    std::size_t at = 0;
    for (int line = 0; (at = text.find('\n', at)) != std::string::npos; ++line) {
        ++at;
        if (line >= skip && at < text.size() && text[at] != '"')
            out.push_back(std::stod(text.substr(at)));
    }
    return out;
}

TEST(CliLifeTable, WithHalfDaysOmegaIsPsiTimesLambdaPerHalfDayInTheRunAndEveryReplicate)
{
    Example x;
    const auto r = runCli({"run", x.data, "--time-unit", "0.5", "--fecundity", x.eggs, "--bootstrap", "same",
                           "--replicates", "40", "--seed", "4", "--threads", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string file11 = test::readText(x.dir.file("ladybird_11_Boot_samples.txt"));
    const std::vector<double> lambdaPerDay = valuesAfter(file11, "\"Lambda\"");
    const double perDay = valuesAfter(file11, "\"Lambda original\"").at(0);
    // A fatal check, because the loop over the replicates below indexes this vector up to 39.
    ASSERT_EQ(lambdaPerDay.size(), 40u);
    // File 10A: λ per time unit of the data, labelled so.
    const std::string file10A = test::readText(x.dir.file("ladybird_10A_SASD and Ovip. age_for_KOLMAR.txt"));
    // Each pass moves to the start of the next line; after three passes line4 stands at the fourth
    // line, which begins with lambda.
    std::size_t line4 = 0;
    for (int k = 0; k < 3; ++k)
        line4 = file10A.find('\n', line4) + 1;
    const double perHalfDay = std::stod(file10A.substr(line4));
    // With u = 0.5, lambda per unit is the square root of lambda per day. Doubles between 1 and 2
    // lie about 2.2e-16 apart, so the tolerance allows a difference of one step and the files must
    // carry lambda at full precision.
    EXPECT_NEAR(perHalfDay, std::sqrt(perDay), 4e-16);
    EXPECT_NE(file10A.find("\"finite rate of increase per time unit of 0.5 day(s)\""), std::string::npos);
    // Step 3a: ω = λ_u ψ, as its message says.
    const std::size_t psiAt = r.out.find("Psi ="), omegaAt = r.out.find("Finite predation rate =");
    ASSERT_NE(psiAt, std::string::npos);
    ASSERT_NE(omegaAt, std::string::npos);
    // The offsets 5 and 23 are the lengths of "Psi =" and "Finite predation rate ="; stod skips
    // the blanks that follow. Changing either label in the message means changing its offset here.
    const double psi = std::stod(r.out.substr(psiAt + 5)), omega = std::stod(r.out.substr(omegaAt + 23));
    EXPECT_NEAR(omega, perHalfDay * psi, 2e-13 * omega);
    // Every replicate: ω(b) = ψ(b)·λ(b)^u, λ(b) per day as file no. 11 gives it.
    const std::vector<double> psiB = columnValues(test::readText(x.dir.file("ladybird_5_Boot_Psi_Stable Predation.txt")), 5);
    const std::vector<double> omegaB =
        columnValues(test::readText(x.dir.file("ladybird_6_Boot_Omega_Finite predation.txt")), 5);
    ASSERT_EQ(psiB.size(), 40u);
    ASSERT_EQ(omegaB.size(), 40u);
    // Row b of the three files must belong to the same replicate. For example, lambda 1.21 per day
    // is 1.1 per half day, so psi = 10 needs omega = 11.
    for (std::size_t b = 0; b < 40; ++b)
        EXPECT_NEAR(omegaB[b], psiB[b] * std::sqrt(lambdaPerDay[b]), 1e-13 * omegaB[b]) << b + 1;
    const std::string report = test::readText(x.dir.file("ladybird_0B_Boot_Output.txt"));
    EXPECT_NE(report.find("lambda per day; Psi, FP and their samples per time unit of 0.5 day(s)"), std::string::npos);
}

TEST(CliLifeTable, OptionsThatDoNotGoWithTheFecundityFileAndFaultsInIt)
{
    Example x;
    test::writeText(x.dir.file("bad.txt"), "Eggs\r\n1,-1\r\n6,-1\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"--sasd10a", x.eggs}, 2, "does not go with --sasd or --sasd10a"},
        {{"--bootstrap", "own"}, 2, "use --bootstrap same"},
        {{"--bootstrap", "same", "--file11", x.eggs}, 2, "--file11 is not read"},
        {{"--bootstrap", "same", "--sample-size", "10"}, 2, "--sample-size is not used"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"run", x.data, "--fecundity", x.eggs};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runCli(args);
        EXPECT_EQ(r.status, c.status) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // Taken after bad.txt was written, so the comparison shows only what the refused run itself
    // changes.
    const auto before = test::folderState(x.dir.path().string());
    const auto bad = runCli({"run", x.data, "--fecundity", x.dir.file("bad.txt")});
    EXPECT_EQ(bad.status, 3);
    EXPECT_NE(bad.err.find("Error in fecundity file"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("Individual no. 6 is not a female (sex code M)"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("bad.txt: line 3, item 1: '6'"), std::string::npos) << bad.err;
    EXPECT_EQ(test::folderState(x.dir.path().string()), before);
}

} // namespace
} // namespace kolmar
