// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli group, rescale and split.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace kolmar {
namespace {

using test::crlf;
using test::readText;
using test::runCli;
using test::TempDir;
using test::writeText;

// Runs the group, rescale and split commands of kolmar-cli on a data file of four individuals and
// checks the status, the output and the files left in the folder. A DataFile writes its text into
// a folder of its own, and runCli returns the status with both output texts. Success is status 0
// with the new path printed; rejected options and a split that is too long give 2, a data error
// gives 3. After a failure only() must find the data file alone in the folder.
const char* kCohort =
    "Ladybird\nA. User\n2025-10-15\n4\n3,4\n"
    "F,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,Adult\nLarva,Pupa\n"
    " 1,F,2,3,5,2,-1,2,5,5,-1,-1,4,3,-1\n"
    " 2,N,3,2,-4,-1,3,5,-1,-1\n"
    " 3,N,-2,1,-1\n"
    " 4,M,1,3,2,3,7,-1,6,-1,-1,1,1,1,-1\n";

struct DataFile {
    TempDir dir;
    std::string path = dir.file("lady.txt");
    explicit DataFile(const std::string& text = kCohort) { writeText(path, text); }
    bool only() const { return std::distance(std::filesystem::directory_iterator(dir.path()), {}) == 1; }
};

// After the Basic Run the master list is shortened, so type 1 reads Egg,
// Larpu, Fema as in the worked example.
TEST(ToolCommands, GroupAfterTheBasicRun)
{
    DataFile f;
    const auto r = runCli({"group", f.path, "--start", "2", "--end", "3", "--name", "Larpu"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string written = f.dir.file("lady_0_Grouped stage_Kolmar data.txt");
    EXPECT_EQ(r.out, written + "\n");
    // Joining stages 2 and 3 adds their lengths, 3 + 5 = 8, and writes a value for each time unit:
    // 2,5,5 of Larva are followed by five zeros for Pupa. In record 2 the lengths 2 and -4 become
    // -6, a death in the joined stage. In record 4 the single Larva value 6 is filled up with
    // zeros to 3 + 2 = 5 values.
    EXPECT_EQ(readText(written), crlf({"\"Ladybird. Ver. 10/15/2025\"", "\"A. User\"", "\"2025-10-15\"", "4", "3,3",
                                       "F,Egg,Larpu,Fema", "M,Egg,Larpu,Male", "N,Egg,Larpu,Adult", "Egg,Larpu",
                                       " 1 ,F, 2 , 8 , 2 ", " 0 , 0 ,-1, 2 , 5 , 5 , 0 , 0 , 0 , 0 ",
                                       " 0 ,-1, 4 , 3 ,-1", " 2 ,N, 3 ,-6 ",
                                       " 0 , 0 , 0 ,-1 , 3 , 5 , 0 , 0 , 0 , 0 ,-1 ", " 3 ,N,-2 ", " 1 , 0 ,-1 ",
                                       " 4 ,M, 1 , 5 , 3 ", " 7 ,-1, 6 , 0 , 0 , 0 , 0 ,-1, 1 , 1 ", " 1 ,-1"}));
    EXPECT_TRUE(std::filesystem::exists(f.dir.file("lady_00_Basic_Output.txt")));
}

TEST(ToolCommands, GroupRejectsAnswersTheBoxesWouldAskAgain)
{
    // The end must lie above the start and below stage 4, whose name differs between the types F,
    // M and N. A comma or a quote in the name is refused, as both have a meaning in the
    // comma-separated data file.
    const std::vector<std::vector<std::string>> bad = {
        {"--start", "0", "--end", "2", "--name", "Larpu"},  {"--start", "4", "--end", "5", "--name", "Larpu"},
        {"--start", "x", "--end", "3", "--name", "Larpu"},  {"--start", "2", "--end", "2", "--name", "Larpu"},
        {"--start", "2", "--end", "4", "--name", "Larpu"},  {"--start", "2", "--end", "3", "--name", ""},
        {"--start", "2", "--end", "3", "--name", "La,rpu"}, {"--start", "2", "--end", "3", "--name", "La\"rpu"},
    };
    for (const auto& options : bad) {
        // A new folder per case, so a file left by one case cannot be blamed on another.
        DataFile f;
        std::vector<std::string> args{"group", f.path};
        args.insert(args.end(), options.begin(), options.end());
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 2) << options[1] << " " << options[3] << " " << options[5];
        EXPECT_TRUE(f.only()) << "a file was written";
    }
}

TEST(ToolCommands, RescaleAndItsMultiplier)
{
    DataFile f;
    const auto r = runCli({"rescale", f.path, "--multiplier", "0.01"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, f.dir.file("lady_ .01.txt") + "\n");
    // Consumption is multiplied (2,5,5 gives .02,.05,.05) while the stage lengths 2,3,5,2 stay. In
    // the file name the multiplier appears as a blank and .01, without its leading zero.
    EXPECT_NE(readText(f.dir.file("lady_ .01.txt")).find("\r\n1,F,2,3,5,2\r\n-1\r\n.02,.05,.05,-1\r\n-1\r\n.04,.03,-1\r\n"),
              std::string::npos);

    for (const char* bad : {"0", "-0.01", "abc", ""}) {
        DataFile g;
        const auto b = runCli({"rescale", g.path, "--multiplier", bad});
        EXPECT_EQ(b.status, 2) << bad;
        EXPECT_TRUE(g.only()) << bad;
    }
}

TEST(ToolCommands, SplitAndItsFactor)
{
    DataFile f;
    const auto r = runCli({"split", f.path, "--factor", "5"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, f.dir.file("lady_0K_5-time unit KOLMAR data.txt") + "\n");
    // Individual 3 died in Egg after 2 units, written -2: by 5 that becomes -10, and its one value
    // 1 becomes five times .2.
    EXPECT_NE(readText(f.dir.file("lady_0K_5-time unit KOLMAR data.txt")).find("\r\n 3 ,N,-10\r\n .2, .2, .2, .2, .2,-1 \r\n"),
              std::string::npos);

    for (const char* bad : {"1", "3", "6", "two"}) {
        DataFile g;
        const auto b = runCli({"split", g.path, "--factor", bad});
        EXPECT_EQ(b.status, 2) << bad;
        EXPECT_TRUE(g.only()) << bad;
    }
}

TEST(ToolCommands, SplitThatWouldOutlastTheTablesEndsWithStatusTwo)
{
    // Individual 2 lives 150 time units: by 4 it would live 600.
    DataFile f(std::string(kCohort).replace(std::string(kCohort).find(" 2,N,3,2,-4"), 11, " 2,N,3,2,-145"));
    const auto r = runCli({"split", f.path, "--factor", "4"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "kolmar-cli: The longest life in the data file lasts 150 time units; split by 4 it would last 600 "
                     "time units, beyond age 575, the last age the tables hold. No file was written.\n");
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(f.only());
    // By 2 the same life lasts 300 units and fits. This run has to come last, because it writes a
    // file and only() would fail after it.
    EXPECT_EQ(runCli({"split", f.path, "--factor", "2"}).status, 0);
}

TEST(ToolCommands, FaultyDataFileEndsWithStatusThree)
{
    // Individual 2 is numbered 3.
    DataFile f(std::string(kCohort).replace(std::string(kCohort).find(" 2,N"), 4, " 3,N"));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"rescale", f.path, "--multiplier", "10"},
          std::vector<std::string>{"split", f.path, "--factor", "2"}}) {
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 3) << args[0];
        EXPECT_EQ(r.err, "Error in data file\nCheck data of individual no. 1 or 2\n"
                         "Please correct your data and rerun this program.\nlady.txt: line 11, item 1: '3'\n")
            << args[0];
    }
    EXPECT_TRUE(f.only());
}

} // namespace
} // namespace kolmar
