// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "input/read_data_file.h"
#include "reports/output_names.h"
#include "reports/stage_consumption_files.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::crlf;
using test::readText;
using test::TempDir;

// Checks how stage names become parts of file names, and which consumption files the two writers
// leave on disk with what text. Each writer test fills a CohortStore from data text, sets some
// names or sums by hand, points OutputBase into a temporary directory, runs one or both writers,
// then compares directory listings or whole files.
// WriteStageConsumptionRawDataInColumnForStatistics yields the _Z files and WriteStageConsumption
// the lifelong ones, so a test must call the writer whose files it reads. Listings are compared as
// sorted vectors, so a surplus file fails just like a missing one.
TEST(SafeFileNamePart, ReplacesWhatAFileNameCannotHold)
{
    // Separators, reserved characters and control characters each become one underscore: the five
    // characters of the \x01 case give "_x__y". Dots are replaced only when the whole name is "."
    // or "..", which would name a folder; "../.." therefore keeps its dots and "..." stays as it
    // is. The two strings built with an explicit length need it for the embedded zero: without it
    // "a\0b" would end after the "a".
    const std::pair<std::string, std::string> cases[] = {
        {"Inst", "Inst"},
        {"Larva 1", "Larva 1"},
        {"L/1", "L_1"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {std::string("\x01x\x7f\ty", 5), "_x__y"},
        {std::string("a\0b", 3), "a_b"},
        {"../..", ".._.."},
        {".", "_"},
        {"..", "_"},
        {"", "_"},
        {"...", "..."},
        {"\xE9t\xE9", "\xE9t\xE9"}, // bytes beyond ASCII stay as read
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(safeFileNamePart(name), expected) << name;
}

// Lists one level only, by bare name, and includes subfolders. The last test relies on this to see
// the folder "data" as an entry.
std::vector<std::string> filesIn(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    // directory_iterator promises no order, while comparing two vectors depends on it.
    std::sort(names.begin(), names.end());
    return names;
}

// Works on its own copy, so the caller's list keeps its order. Expected lists are built in reading
// order and need this before they can match filesIn().
std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// Egg, four instars whose shortened names are all "Inst", adult; two females
// and an N individual that died as second instar; no male. Nobody eats as egg.
const char* kInstars =
    "Mite project\nA. User\nTreatment\n3\n3,6\n"
    "F,Egg,Instar1,Instar2,Instar3,Instar4,Female\nM,Egg,Instar1,Instar2,Instar3,Instar4,Male\n"
    "N,Egg,Instar1,Instar2,Instar3,Instar4,N\nInstar1,Instar4\n"
    "1,F,1,1,1,1,1,2,-1,1,-1,2,-1,3,-1,4,-1,5,3,-1\n"
    "2,N,1,1,-1,-1,2,-1,-1\n"
    "3,F,1,1,1,1,1,1,-1,-1,-1,-1,2,-1,4,-1\n";

// Keeps the directory and the store together, because OutputBase in s points into dir and the
// files must still be there when file() reads them.
struct Instars {
    TempDir dir;
    CohortStore s;

    Instars()
    {
        // After the stage durations, an individual's line holds one block of daily amounts per
        // stage entered, each closed by -1. For individual 1 the egg block is empty, the instars
        // eat 1, 2, 3 and 4, and the adult eats 5 and 3 on its two days.
        readDataText(s, kInstars);
        s.OutputBase = dir.file("mite");
        // The master list as the matrix report leaves it.
        for (int j = 2; j <= 5; ++j)
            s.StageName(1, j) = "Inst";
        // The list has one entry more than there are stages: the adult takes slot 6 as female and
        // slot 7 as male.
        s.StageName(1, 6) = "Fema";
        s.StageName(1, 7) = "Male";
        // Entry 0 is padding, since individuals count from 1. The sums follow from the data:
        // individual 1 has 1+2+3+4 = 10 before adulthood and 10+5+3 = 18 in all, individual 3 has
        // 2 and then 2+4 = 6.
        const double preadult[] = {0, 10, 2, 2}, lifelong[] = {0, 18, 2, 6};
        for (int i = 1; i <= 3; ++i) {
            s.PreadultConsumption[i] = preadult[i];
            s.TotalConsumption[i] = lifelong[i];
        }
    }
    // The suffix is appended directly to ".../mite", so it must bring its own leading underscore.
    std::string file(const std::string& suffix) const { return readText(s.OutputBase + suffix); }
};

TEST(StageConsumptionFiles, SharedShortNamesAreNumberedAndStagesWithoutFeedingHaveNoFiles)
{
    Instars f;
    WriteStageConsumptionRawDataInColumnForStatistics(f.s);
    WriteStageConsumption(f.s);
    std::vector<std::string> expected;
    // Starts at 2 because stage 1, the egg, fed nobody. The numbers keep their place in the stage
    // list and are not counted afresh.
    for (std::string j : {"2", "3", "4", "5"}) {
        expected.push_back("mite_Za_" + j + "-Inst_All sexes_consump_survived this stage.txt");
        expected.push_back("mite_Zx_" + j + "-Inst_All sexes_consump_reached this stage.txt");
        expected.push_back("mite_Z1_1_" + j + "-Inst_Female_consump.txt");
        expected.push_back("mite_Z3_1_" + j + "-Inst_Female_daily_consump.txt");
        expected.push_back("mite_Z1_2_" + j + "-Inst_Male_consump.txt");
        expected.push_back("mite_Z3_2_" + j + "-Inst_Male_daily_consump.txt");
    }
    // The adult has no _Zx_ file. Its per-sex files carry stage number 6 for both sexes, although
    // the male name sits in slot 7. Without a male there is no preadult or lifelong male file, yet
    // the male stage files exist.
    for (std::string name : {"_Za_Adult_All sexes_consump_survived this stage.txt", "_Z1_Adult_All sexes_consump.txt",
                             "_Z1_1_6-Adult_Female_consump.txt", "_Z3_1_6-Adult_Female_daily_consump.txt",
                             "_Z1_2_6-Adult_Male_consump.txt", "_Z3_2_6-Adult_Male_daily_consump.txt",
                             "_Z0_preadult consump_all ind.txt",
                             "_Z0_preadult consump_individuals survived to adult.txt",
                             "_Z0_preadult female consumption.txt", "_Z0_preadult N-type consumption.txt",
                             "_Lifelong consumption_All sexes.txt", "_Lifelong consumption_female.txt",
                             "_Lifelong consumption_N-type.txt"})
        expected.push_back("mite" + name);
    EXPECT_EQ(filesIn(f.dir), sorted(expected));
}

TEST(StageConsumptionFiles, StageFilesListTheirIndividuals)
{
    Instars f;
    WriteStageConsumptionRawDataInColumnForStatistics(f.s);
    const std::string project = "\"Mite project\"";
    // Second instar: the N individual died in it (reached, not survived).
    EXPECT_EQ(f.file("_Za_3-Inst_All sexes_consump_survived this stage.txt"),
              crlf({project, "\"Ind. no.\",\"Consump. rate of stage Inst (all sexes)\"", "1,2", "3,0"}));
    EXPECT_EQ(f.file("_Zx_3-Inst_All sexes_consump_reached this stage.txt"),
              crlf({project, "\"Ind. no.\",\"Consump. rate of stage Inst (all sexes)\"", "1,2", "2,0", "3,0"}));
    // Third instar: the N individual never entered it.
    EXPECT_EQ(f.file("_Zx_4-Inst_All sexes_consump_reached this stage.txt"),
              crlf({project, "\"Ind. no.\",\"Consump. rate of stage Inst (all sexes)\"", "1,3", "3,0"}));
    // Sums over the adult stage: 5+3 = 8 for individual 1 and 4 for individual 3. The N individual
    // has no line because it never became adult.
    EXPECT_EQ(f.file("_Z1_Adult_All sexes_consump.txt"),
              crlf({project, "\"Ind. no.\",\"Consump. rate of adult (all sexes)\"", "1,8", "3,4"}));
    EXPECT_EQ(f.file("_Z1_1_2-Inst_Female_consump.txt"),
              crlf({project, "\"Ind. no.\",\"Consumption rate of stage Inst (female)\"", "1,1", "3,0"}));
    // Daily files hold the stage sum divided by the days spent in it: 8 over 2 days gives 4, and 4
    // over 1 day gives 4.
    EXPECT_EQ(f.file("_Z3_1_6-Adult_Female_daily_consump.txt"),
              crlf({project, "\"Ind. no.\",\"Female adult consumption\"", "1,4", "3,4"}));
    // No male in the cohort: the male files still exist, with their two first records.
    EXPECT_EQ(f.file("_Z1_2_2-Inst_Male_consump.txt"),
              crlf({project, "\"Ind. no.\",\"Consumption rate of stage Inst (male)\""}));
    EXPECT_EQ(f.file("_Z3_2_6-Adult_Male_daily_consump.txt"),
              crlf({project, "\"Ind. no.\",\"Mle adult consumption\""}));
}

TEST(StageConsumptionFiles, PreadultAndLifelongConsumptionPerSexCode)
{
    Instars f;
    WriteStageConsumptionRawDataInColumnForStatistics(f.s);
    WriteStageConsumption(f.s);
    const std::string project = "\"Mite project\"";
    struct Case {
        const char* suffix;
        // Holds the records after the project name, which the loop below puts in front.
        std::vector<std::string> lines;
    } cases[] = {
        {"_Z0_preadult consump_all ind.txt", {"\"Ind. no.\",\"Preadult consumption rate\"", "1,10", "2,2", "3,2"}},
        {"_Z0_preadult consump_individuals survived to adult.txt",
         {"\"Ind. no.\",\"Preadult consumption rate\"", "1,10", "3,2"}},
        {"_Z0_preadult female consumption.txt", {"\"Ind. no.\",\"Preadult female consumption rate\"", "1,10", "3,2"}},
        {"_Z0_preadult N-type consumption.txt", {"\"Ind. no.\",\"Preadult N-type consumption rate\"", "2,2"}},
        {"_Lifelong consumption_All sexes.txt", {"\"Ind. no\",\"Lifelong consumption rate\"", "1,18", "2,2", "3,6"}},
        {"_Lifelong consumption_female.txt", {"\"Ind. no\",\"Female lifelong consumption rate\"", "1,18", "3,6"}},
        {"_Lifelong consumption_N-type.txt", {"\"Ind. no\",\"N-type lifelong consumption rate\"", "2,2"}},
    };
    // Not const, because the loop inserts the project line into the case itself.
    for (auto& c : cases) {
        c.lines.insert(c.lines.begin(), project);
        EXPECT_EQ(f.file(c.suffix), crlf(c.lines)) << c.suffix;
    }
}

TEST(StageConsumptionFiles, MaleLifelongFileHasItsOwnHeader)
{
    TempDir dir;
    CohortStore s;
    readDataText(s, "P\nU\nD\n1\n3,2\nF,Larva,Female\nM,Larva,Male\nN,Larva,N\nLarva,Larva\n1,M,1,1,1.5,-1,2,-1\n");
    s.OutputBase = dir.file("one");
    s.TotalConsumption[1] = 3.5;
    WriteStageConsumption(s);
    // A cohort of one male gets the file for all sexes and the male one, with none for females or
    // N individuals.
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"one_Lifelong consumption_All sexes.txt",
                                                       "one_Lifelong consumption_male.txt"}));
    EXPECT_EQ(readText(dir.file("one_Lifelong consumption_male.txt")),
              crlf({"\"P\"", "\"Ind. no.\",\"Male lifelong consumption rate\"", "1,3.5"}));
}

// Stage names holding characters a file name cannot hold, or naming a folder:
// the files stay in the data file's folder, the reports keep the names.
TEST(StageConsumptionFiles, StageNamesAreMadeSafeInFileNamesOnly)
{
    TempDir dir;
    // The output goes one level below dir, so a stage named ".." that reached a path unchanged
    // would leave traces in dir itself, where the listing further down would show them.
    std::filesystem::create_directory(dir.path() / "data");
    CohortStore s;
    readDataText(s, "P\nU\nD\n2\n3,4\n"
                    "F,\"L/1\",\"l:1\",\"..\",Female\nM,\"L/1\",\"l:1\",\"..\",Male\nN,\"L/1\",\"l:1\",\"..\",N\n"
                    "\"L/1\",\"..\"\n"
                    "1,M,1,1,1,1,3,-1,1,-1,-1,2,-1\n"
                    "2,F,1,1,1,2,1,-1,-1,5,-1,1,1,-1\n");
    s.OutputBase = (dir.path() / "data" / "x").string();
    s.StageName(1, 4) = "Fema";
    s.StageName(1, 5) = "Male";
    WriteStageConsumptionRawDataInColumnForStatistics(s);
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"data"});
    std::vector<std::string> got;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "data"))
        got.push_back(e.path().filename().string());
    std::vector<std::string> expected;
    // "L/1" and "l:1" become L_1 and l_1, which differ only in case and so get stage numbers. The
    // third name becomes a plain "_" that clashes with nothing and stays unnumbered here, while
    // the per-sex files below number it as well.
    for (std::string part : {"1-L_1", "2-l_1", "_"}) {
        expected.push_back("x_Za_" + part + "_All sexes_consump_survived this stage.txt");
        expected.push_back("x_Zx_" + part + "_All sexes_consump_reached this stage.txt");
    }
    for (std::string part : {"1-L_1", "2-l_1", "3-_", "4-Adult"})
        for (std::string block : {"Z1_1_", "Z3_1_"})
            expected.push_back("x_" + block + part + (block == "Z1_1_" ? "_Female_consump.txt" : "_Female_daily_consump.txt"));
    for (std::string part : {"1-L_1", "2-l_1", "3-_", "4-Adult"})
        for (std::string block : {"Z1_2_", "Z3_2_"})
            expected.push_back("x_" + block + part + (block == "Z1_2_" ? "_Male_consump.txt" : "_Male_daily_consump.txt"));
    for (std::string name : {"_Za_Adult_All sexes_consump_survived this stage.txt", "_Z1_Adult_All sexes_consump.txt",
                             "_Z0_preadult consump_all ind.txt",
                             "_Z0_preadult consump_individuals survived to adult.txt",
                             "_Z0_preadult female consumption.txt", "_Z0_preadult male consumption.txt"})
        expected.push_back("x" + name);
    EXPECT_EQ(sorted(got), sorted(expected));
    // Three underscores in a row: the one ending "_Za_", the one standing for "..", and the one
    // starting "_All". The header inside still says "..".
    EXPECT_EQ(readText(s.OutputBase + "_Za___All sexes_consump_survived this stage.txt"),
              crlf({"\"P\"", "\"Ind. no.\",\"Consump. rate of stage .. (all sexes)\"", "1,0", "2,5"}));
    EXPECT_EQ(readText(s.OutputBase + "_Z3_2_1-L_1_Male_daily_consump.txt"),
              crlf({"\"P\"", "\"Ind. no.\",\"Consumption rate of stage L/1 (male)\"", "1,3"}));
    // Individual 2 ate 1 and 1 over two adult days, a daily value of 1.
    EXPECT_EQ(readText(s.OutputBase + "_Z3_1_4-Adult_Female_daily_consump.txt"),
              crlf({"\"P\"", "\"Ind. no.\",\"Female adult consumption\"", "2,1"}));
}

} // namespace
} // namespace kolmar
