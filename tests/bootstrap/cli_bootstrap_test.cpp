// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli run with --bootstrap: the values printed, and the command lines
// that cannot run (status 2).
#include <gtest/gtest.h>

#include <filesystem>

#include "boot_fixture.h"
#include "bootstrap/boot_driver.h"
#include "predation/finite_predation_rate.h"

namespace kolmar::test {
namespace {

// Each test puts a data file into a temporary folder, hands it to runCli and compares the exit
// status, the printed text and the files left beside the data. Expected numbers come from a
// BootCohort that went through the same steps in-process, formatted by the functions of the Qp and
// Pc text boxes.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CliBootstrap, OwnSamplesPrintTheSeedMeanAndSEOfC0)
{
    TempDir dir;
    const std::string data = dir.file("ladybird.txt");
    // Results are written beside the data file, so the run works on a copy and leaves the examples
    // folder as it was.
    std::filesystem::copy_file(sourcePath("examples/ladybird.txt"), data);
    const CommandResult r =
        runCli({"run", data, "--bootstrap", "own", "--replicates", "40", "--seed", "9", "--threads", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "Random seed = 9\n")) << r.out;
    EXPECT_TRUE(has(r.out, "Bootstrap mean of C0: ")) << r.out;
    EXPECT_TRUE(has(r.out, "Bootstrap SE of C0: ")) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir.file("ladybird_4_Boot_C0.txt")));
    // The report file ends its lines with CR LF, while the printed text checked above has a bare
    // LF.
    EXPECT_TRUE(has(readText(dir.file("ladybird_0B_Boot_Output.txt")), "Random seed = 9\r\n"));
}

TEST(CliBootstrap, AfterStep3TheLifeTablesSamplesGiveQpAndPc)
{
    BootCohort c({.step3 = true});
    const std::string file10 = c.dir.file("life_10.txt");
    const std::string file11 = c.write("life_11.txt", file11Text(randomFile11(c.t, 30, 3)));
    // Qp is the net consumption SumLxCx over the life table's R0. It belongs to the whole cohort,
    // so both modes must print the same text.
    const std::string qp = qpTextBox(c.s.SumLxCx / c.t.R0);
    // Even own mode draws nothing here, because file no. 11 supplies the samples. That is why
    // neither pass may print a random seed.
    for (const char* mode : {"own", "same"}) {
        SCOPED_TRACE(mode);
        const CommandResult r = runCli({"run", c.dataFile, "--sasd", file10, "--bootstrap", mode, "--file11", file11,
                                        "--normal-curves", "--threads", "1"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(has(r.out, "Transf. rate (Qp): " + qp + "\n")) << r.out;
        EXPECT_TRUE(has(r.out, "Conversion rate (Pc): " + pcTextBox(c.s.SumLxCx / c.t.R0) + "\n")) << r.out;
        EXPECT_FALSE(has(r.out, "Random seed"));
        EXPECT_TRUE(std::filesystem::exists(c.output("_7_Boot_Qp.txt")));
        EXPECT_TRUE(std::filesystem::exists(c.output("_22_boot-C0-Normal density.txt")));
    }
}

TEST(CliBootstrap, CommandLinesThatCannotRunExitWithStatusTwo)
{
    BootCohort c({.step3 = true});
    const std::string file10 = c.dir.file("life_10.txt");
    File11Spec shortFile = randomFile11(c.t, 3, 1);
    // Only the announced size changes; the samples still hold 25 serial numbers each. The size
    // stands on the fourth line of the text, after title, mode and number of samples, which is the
    // place the message must name.
    shortFile.n = 7;
    const std::string bad11 = c.write("life_11.txt", file11Text(shortFile));
    // The cases cover numbers out of range, a seed that is no number, an unknown mode, same
    // without file no. 11, --replicates without --bootstrap, and own after step 3 without file no.
    // 11.
    const std::vector<std::vector<std::string>> cases = {
        {"--bootstrap", "own", "--replicates", "1"},
        {"--bootstrap", "own", "--replicates", "100001"},
        {"--bootstrap", "own", "--sample-size", "0"},
        {"--bootstrap", "own", "--sample-size", "291"},
        {"--bootstrap", "own", "--seed", "x1"},
        {"--bootstrap", "maybe"},
        {"--bootstrap", "same"},
        {"--replicates", "50"},
        {"--sasd", file10, "--bootstrap", "own"},
    };
    for (const auto& extra : cases) {
        std::vector<std::string> args = {"run", c.dataFile};
        args.insert(args.end(), extra.begin(), extra.end());
        const CommandResult r = runCli(args);
        EXPECT_EQ(r.status, 2) << args.back() << "\n" << r.out << r.err;
    }
    // A file no. 11 that cannot be used ends like every message box of a data
    // error: status 3, the title, the text, the place in the file.
    const CommandResult r = runCli({"run", c.dataFile, "--bootstrap", "same", "--file11", bad11});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(has(r.err, "Error in bootstrap file\nThe sample size of file no. 11 is 7, but the data file holds 25 "
                           "individuals.\nPlease open file no. 11 of the life table analysis of this data file.\n"
                           "life_11.txt: line 4, item 2: '7'\n"))
        << r.err;
    // The fixture runs no bootstrap itself, so a C0 file here could only come from the refused
    // run.
    EXPECT_FALSE(std::filesystem::exists(c.output("_4_Boot_C0.txt")));
}

} // namespace
} // namespace kolmar::test
