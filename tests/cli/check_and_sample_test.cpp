// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "input/data_file_texts.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::runCli;
using test::TempDir;

// Runs the command line program and checks its exit status, output and error text together. Status
// 0 means success, 1 an output that can't be written, 2 a usage error or an unreadable input, and
// 3 an error inside a data file or sample record. The tests that need files write them into a
// temporary folder of their own. Counting the entries there, folders included, then shows whether
// a command left anything it should not.
std::size_t filesIn(const TempDir& dir)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()));
}

TEST(CliVersion, PrintsTheVersionOfThePackage)
{
    const auto r = runCli({"--version"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Exact equality, so nothing but the version and one line end may be printed.
    EXPECT_EQ(r.out, std::string(KOLMAR_VERSION) + "\n");
}

TEST(CliCheck, PrintsTheSexCountsAndWritesNoFile)
{
    TempDir dir;
    test::writeText(dir.file("mite.txt"), test::threeIndividuals());
    // The unit scales time, not individuals, so all three runs must print the same counts.
    for (const char* unit : {"1", "0.5", "2"}) {
        const auto r = runCli({"check", dir.file("mite.txt"), "--time-unit", unit});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "Females: 1, Males: 1, N-type: 1, Cohort: 3\n");
        EXPECT_EQ(r.err, "");
    }
    // The one entry is the data file itself.
    EXPECT_EQ(filesIn(dir), 1u);
}

TEST(CliCheck, DataErrorPrintsTheMessageBoxAndEndsWithStatus3)
{
    TempDir dir;
    const struct {
        std::string body;
        std::string err;
    } cases[] = {
        // First pass.
        {test::dataHeader(1) + "1,M,2,3,-4,-1,-1,-1\n",
         "Error in data file\nIndividual no.1 is type F or M without adult stage. It is incorrect.\n"
         "Please correct your data and rerun this program.\nbad.txt: line 10, item 5: '-4'\n"},
        // Second pass.
        {test::dataHeader(1) + "1,F,1,0,1,1,-1,-1,-1,-1\n",
         "Error in data file\nCheck data of individual no. 1\nStage duration =0?\nbad.txt: line 10, item 4: '0'\n"},
        // A typo where a number stands; a list whose -1 is missing at its line's end.
        {test::dataHeader(1) + "1,F,1,1,1,1\n-1\n1l,-1\n-1\n-1\n",
         "Error in data file\nCheck data of individual no. 1\n\"1l\" stands where the consumption of stage 2 (Larva) should "
         "be a number.\nPlease correct your data and rerun this program.\nbad.txt: line 12, item 1: '1l'\n"},
        {test::dataHeader(1) + "1,F,1,1,1,1\n-1\n3\n7,-1\n-1\n-1\n",
         "Error in data file\nCheck data of individual no. 1\nToo many predation data?\nbad.txt: line 12, item 1: '3'\n"},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same file. The messages give its bare name, without the folder,
        // so the expected texts hold in any temporary folder.
        test::writeText(dir.file("bad.txt"), c.body);
        const auto r = runCli({"check", dir.file("bad.txt")});
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliCheck, UsageErrorsAndUnreadableFilesEndWithStatus2)
{
    TempDir dir;
    test::writeText(dir.file("mite.txt"), test::threeIndividuals());
    const std::string data = dir.file("mite.txt");
    // Among the time units, 1x checks that a number with letters after it is refused, not read as
    // 1. The last row gives the data file as its own record: that ends with 2, whereas a record
    // with a wrong draw ends with 3.
    const std::vector<std::vector<std::string>> usage = {
        {},
        {"check"},
        {"nosuchcommand"},
        {"check", data, "--bogus"},
        {"check", data, "--time-unit", ""},
        {"check", data, "--time-unit", "0"},
        {"check", data, "--time-unit", "-1"},
        {"check", data, "--time-unit", "abc"},
        {"check", data, "--time-unit", "1x"},
        {"sample", data},
        {"sample", data, "--record", data},
    };
    for (const auto& args : usage) {
        const auto r = runCli(args);
        // The first row has no arguments, so args[0] may be read only after the test for empty.
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args[0]) << " " << r.err;
        EXPECT_FALSE(r.err.empty());
    }
    const auto missing = runCli({"check", dir.file("none.txt")});
    EXPECT_EQ(missing.status, 2);
    // Here the message gives the full path, unlike the position lines of data errors.
    EXPECT_NE(missing.err.find("Cannot open the file " + dir.file("none.txt")), std::string::npos) << missing.err;
    // Still just mite.txt after all the failed runs.
    EXPECT_EQ(filesIn(dir), 1u);

    // Asking for help is a success, while a call without arguments is a usage error.
    EXPECT_EQ(runCli({"--help"}).status, 0);
    EXPECT_EQ(runCli({"check", "--help"}).status, 0);
}

TEST(CliSample, WritesTheSampleFileAndPrintsItsPath)
{
    TempDir dir;
    test::writeText(dir.file("mite.txt"), test::threeIndividuals());
    // The 17 returns in the name of the written file, and 2,2,3 are the individuals drawn.
    test::writeText(dir.file("record.txt"), test::sampleRecord("3", "17", "2,2,3"));
    const auto r = runCli({"sample", dir.file("mite.txt"), "--record", dir.file("record.txt")});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string written = dir.file("mite_0_data of spec bootsample_17.txt");
    EXPECT_EQ(r.out, written + "\n");
    // The sample file is itself a good data file.
    const auto check = runCli({"check", written});
    EXPECT_EQ(check.status, 0) << check.err;
    // Individual 2, the male, is drawn twice, individual 3, the N-type, once, and the female not
    // at all: 0, 2 and 1, still a cohort of 3.
    EXPECT_EQ(check.out, "Females: 0, Males: 2, N-type: 1, Cohort: 3\n");
    // Only the sample file is written: no flow record, no main report.
    EXPECT_EQ(filesIn(dir), 3u);
}

TEST(CliSample, BadRecordEndsWithStatus3AndWritesNothing)
{
    TempDir dir;
    test::writeText(dir.file("mite.txt"), test::threeIndividuals());
    // The second draw names individual 5 in a cohort of 3. The message counts that draw as item 2
    // of its line.
    test::writeText(dir.file("record.txt"), test::sampleRecord("3", "17", "2,5,3"));
    const auto r = runCli({"sample", dir.file("mite.txt"), "--record", dir.file("record.txt")});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "Error in bootstrap sample record\n"
                     "Drawing 2 of the sample names individual no. 5; the data file holds individuals 1 to 3.\n"
                     "Please choose the bootstrap sample record of this data file.\n"
                     "record.txt: line 7, item 2: '5'\n");
    // Just the data file and the record: the draws are checked before an output file is left
    // behind.
    EXPECT_EQ(filesIn(dir), 2u);
    const auto missing = runCli({"sample", dir.file("mite.txt"), "--record", dir.file("none.txt")});
    // A record that can't be opened is an unreadable input, so it ends with 2 and not with the 3
    // of a bad record.
    EXPECT_EQ(missing.status, 2);
}

TEST(CliSample, OutputThatCannotBeWrittenEndsWithStatus1)
{
    TempDir dir;
    test::writeText(dir.file("mite.txt"), test::threeIndividuals());
    test::writeText(dir.file("record.txt"), test::sampleRecord("3", "17", "2,2,3"));
    const std::string blocked = dir.file("mite_0_data of spec bootsample_17.txt");
    // A folder of that name blocks the file for any account, which read-only permissions might not
    // do for an administrator.
    std::filesystem::create_directory(blocked); // a folder where the file belongs
    const auto r = runCli({"sample", dir.file("mite.txt"), "--record", dir.file("record.txt")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "kolmar-cli: Cannot create the output file " + blocked + "\n");
    // The path is not printed when the file could not be written, so a script can rely on what it
    // reads there.
    EXPECT_EQ(r.out, "");
}

} // namespace
} // namespace kolmar
