// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli run --fecundity F --project DAYS on the bundled example: the
// figures at the horizon and the three files (single-byte, CR LF), the
// bands the same on one and two threads, and a table of bad horizons and
// starts refused with nothing written.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/ladybird_with_eggs.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::runCli;
using test::TempDir;

using Example = test::LadybirdWithEggs;

// Projects the bundled example forward in time through the command line and checks the printed
// figures, the three projection files and the refusals. These file endings are shared by the test
// of a plain projection and the test of its bands, which compares whole file texts from one and
// two threads. The last test goes through bad options, each on a fresh folder that must stay as it
// was. A small helper checks the encoding and the line ends of the files.
const char* const kFiles[] = {"_0P_Projection.txt", "_0P1_Projection by stage.txt", "_0P2_Projection consumption.txt"};

bool singleByteCrLf(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Plain char may be signed, and then a byte such as 0xE9 would be negative and slip past
        // the comparison with 0x80.
        const auto c = static_cast<unsigned char>(text[i]);
        // A line feed needs a carriage return before it and a carriage return needs a line feed
        // after it. The test i == 0 keeps text[i - 1] inside the string; at the last character
        // text[i + 1] is the terminating null, so a final lone carriage return fails too.
        if (c >= 0x80 || (c == '\n' && (i == 0 || text[i - 1] != '\r')) || (c == '\r' && text[i + 1] != '\n'))
            return false;
    }
    return !text.empty() && text.ends_with("\r\n");
}

TEST(CliProjection, PrintsTheFiguresAtTheHorizonAndWritesItsFiles)
{
    Example x;
    const auto r = runCli({"run", x.data, "--fecundity", x.eggs, "--project", "90"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Projection from N0 = 10 eggs of age 0\nN at day 90: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nCumulative consumption to day 90: "), std::string::npos) << r.out;
    for (const char* suffix : kFiles)
        EXPECT_TRUE(singleByteCrLf(x.file(suffix))) << suffix;
    const std::string stages = x.file("_0P1_Projection by stage.txt");
    // The heading and the row of day 0 are matched as one text, which fixes the column order: all
    // 10 individuals stand under Egg, and N repeats their sum.
    EXPECT_NE(stages.find("\"Day\",\"t\",\"Egg\",\"L1\",\"L2\",\"L3\",\"L4\",\"Pupa\",\"Female\",\"Male\",\"N\"\r\n"
                          "0,0,10,0,0,0,0,0,0,0,10\r\n"),
              std::string::npos)
        << stages;
    // The line break in front ties the match to the start of a row. Day 90 has a row and day 91
    // has none, so the horizon is included and is the last day.
    EXPECT_NE(stages.find("\r\n90,90,"), std::string::npos);
    EXPECT_EQ(stages.find("\r\n91,"), std::string::npos);
    EXPECT_NE(x.file("_0P_Projection.txt").find("Start: N0 = 10 eggs of age 0."), std::string::npos);
}

TEST(CliProjection, TheBandsAreTheSameOnOneAndTwoThreads)
{
    // One map per thread count, at index threads - 1, from file ending to file text.
    std::map<std::string, std::string> files[2];
    for (int threads : {1, 2}) {
        // A new folder for each thread count, so the second run cannot be compared with files left
        // by the first.
        Example x;
        const auto r = runCli({"run", x.data, "--fecundity", x.eggs, "--project", "45", "--project-start", "release",
                               "--project-females", "5", "--project-males", "5", "--bootstrap", "same",
                               "--replicates", "20", "--project-samples", "60", "--seed", "8", "--threads",
                               std::to_string(threads)});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("95% band of N at day 45: "), std::string::npos) << r.out;
        for (const char* suffix : kFiles)
            files[threads - 1][suffix] = x.file(suffix);
    }
    // The texts must agree byte for byte, so nothing that depends on the thread count or the
    // folder may be written into these files.
    EXPECT_EQ(files[0], files[1]);
    EXPECT_NE(files[0]["_0P1_Projection by stage.txt"].find("\"N\",\"N 2.5%\",\"N 50%\",\"N 97.5%\""),
              std::string::npos);
    // 60 is the value of --project-samples, not the 20 of --replicates: the bands take their own
    // number of samples.
    EXPECT_NE(files[0]["_0P_Projection.txt"].find("B = 60 samples of the life table (random seed 8)"),
              std::string::npos);
}

TEST(CliProjection, RefusesBadHorizonsAndStartsWithNothingWritten)
{
    // Each entry gives the added options and a part of the message expected. 1e9 days breaks the
    // fixed limit of 100000 days, while 20000 lies below that limit and is refused by the second
    // one, which names the largest horizon that fits.
    const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
        {{"--project", "0"}, "greater than 0"},
        {{"--project=-3"}, "greater than 0"},
        {{"--project", "abc"}, "greater than 0"},
        {{"--project", "inf"}, "greater than 0"},
        {{"--project", "nan"}, "greater than 0"},
        {{"--project", "1e9"}, "a projection runs at most (100000 days)"},
        {{"--project", "20000"}, "the largest horizon that fits is"},
        {{"--project", "90", "--project-start", "seeds"}, "--project-start"},
        {{"--project", "90", "--project-size", "0"}, "N0"},
        {{"--project", "90", "--project-size", "ten"}, "N0"},
        {{"--project", "90", "--project-start", "release"}, "both numbers released are 0"},
        {{"--project", "90", "--project-start", "release", "--project-females=-1"}, "0 or more"},
        {{"--project", "90", "--project-start", "release", "--project-size", "5"}, "--project-size"},
        {{"--project", "90", "--project-females", "2"}, "need --project-start release"},
        {{"--project-start", "stable"}, "need --project"},
        {{"--project", "90", "--project-samples", "100"}, "needs --bootstrap same"},
        {{"--project", "90", "--bootstrap", "same", "--replicates", "10", "--project-samples", "1"}, "2 to 100000"},
    };
    for (const auto& [options, says] : cases) {
        Example x;
        // The state includes the copied data and egg files, so a refused run may neither add a
        // file nor alter its input.
        const auto before = test::folderState(x.dir.path().string());
        std::vector<std::string> args = {"run", x.data, "--fecundity", x.eggs};
        args.insert(args.end(), options.begin(), options.end());
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 2) << options.front() << " " << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
        EXPECT_EQ(test::folderState(x.dir.path().string()), before) << options.front();
    }
    // Without the fecundity file there is no life table to project.
    Example x;
    const auto r = runCli({"run", x.data, "--project", "90"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--project needs --fecundity"), std::string::npos) << r.err;
}

} // namespace
} // namespace kolmar
