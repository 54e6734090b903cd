// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "input/read_data_file.h"
#include "reports/figure_data_files.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::crlf;
using test::readText;
using test::TempDir;

// A female and a male: egg 1, larva 2, pupa 1, adult 1. The female's larva
// eats 2 and 3, her adult 1; the male's larva eats 4 and nothing, his adult 2.
const char* kCohort =
    "Ladybird figures\nA. User\nTreatment 25C\n2\n3,4\n"
    "F,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,N\nLarva,Pupa\n"
    "1,F,1,2,1,1,-1,2,3,-1,-1,1,-1\n"
    "2,M,1,2,1,1,-1,4,-1,-1,2,-1\n";

// The store as the life table leaves it for the figure files: the master
// list of stage names shortened, the matrices, the age-specific values and the
// daily consumption statistics of the two individuals, filled by hand.
struct Figures {
    // Members are destroyed in reverse order, so the store, with any stream it still holds, goes
    // before the directory its files are in.
    TempDir dir;
    CohortStore s;

    Figures()
    {
        // The cohort is read first, and the hand-made results below are then laid over the store
        // it leaves.
        readDataText(s, kCohort);
        s.OutputBase = dir.file("lady");
        s.MaxAge = 4;
        // The element type is deduced from the first entry, which spells out std::pair; the other
        // braces convert to it.
        for (auto [j, name] : {std::pair{1, "Egg"}, {2, "Larv"}, {3, "Pupa"}, {4, "Fema"}, {5, "Male"}})
            s.StageName(1, j) = name;
        // Mean eaten per individual in the stage at that age: at age 1 the larvae eat 2 and 4,
        // giving 3; at age 2 they eat 3 and 0, giving 1.5. At age 4 each adult column holds one
        // individual, so 1 and 2 stand unaveraged.
        s.Cxj(1, 2) = 3;
        s.Cxj(2, 2) = 1.5;
        s.Cxj(4, 4) = 1;
        s.Cxj(4, 5) = 2;
        // The same rates weighted by the share of the cohort in the stage. Both individuals are
        // larvae at ages 1 and 2, so nothing changes there; each adult is half the cohort, so 1
        // becomes 0.5 and 2 becomes 1.
        s.Bxj(1, 2) = 3;
        s.Bxj(2, 2) = 1.5;
        s.Bxj(4, 4) = 0.5;
        s.Bxj(4, 5) = 1;
        // First and last age of each stage, both inclusive. Stages count from 1, so row 0 is
        // padding; the two adult stages share age 4.
        const int range[6][2] = {{0, 0}, {0, 0}, {1, 2}, {3, 3}, {4, 4}, {4, 4}};
        for (int j = 1; j <= 5; ++j) {
            s.StageAgeRange(j, 1) = range[j][0];
            s.StageAgeRange(j, 2) = range[j][1];
        }
        // The means over both individuals, then their running sum: 3, 3 + 1.5 = 4.5, 4.5, 4.5 +
        // 1.5 = 6.
        const double lxcx[] = {0, 3, 1.5, 0, 1.5}, cum[] = {0, 3, 4.5, 4.5, 6};
        // Sample deviations with n - 1 = 1: eating 2 and 4 gives variance 2, 3 and 0 gives 4.5, 1
        // and 2 gives 0.5.
        const double sd[] = {0, std::sqrt(2.0), std::sqrt(4.5), 0, std::sqrt(0.5)};
        for (int x = 0; x <= 4; ++x) {
            s.Lx[x] = 1;
            // Nobody dies before age 4, so l(x) is 1 and c(x) equals l(x)c(x). A test that needs
            // to tell the two columns apart must change one of them.
            s.Cx[x] = s.LxCx[x] = lxcx[x];
            s.CumLxCx[x] = cum[x];
            s.AliveCount[x] = 2;
            s.DailyConsStat[x].SD = sd[x];
            s.DailyConsStat[x].SE = sd[x] / std::sqrt(2.0);
            // Two individuals times the mean gives the cohort's total, for example 2 * 3 = 6 at
            // age 1.
            s.AgeTotalConsumption[x] = 2 * lxcx[x];
        }
    }
    std::string file(const std::string& suffix) const { return readText(s.OutputBase + suffix); }
};

TEST(FigureDataFiles, ColumnFilesOfCxjAndBxj)
{
    Figures f;
    writeCxjColumnsFile(f.s);
    writeBxjColumnsFile(f.s);
    // The spacing is part of the expected bytes: a blank on both sides of each value and one more
    // at the line end. MaxAge is 4, yet a closing line of zeros follows for age 5.
    EXPECT_EQ(f.file("_1_Fig_Cxj.txt"), crlf({"Age-stage predation (consumption) rate",
                                               "Age,Egg,Larv,Pupa,Fema,Male ",
                                               "0, 0 , 0 , 0 , 0 , 0  ",
                                               "1, 0 , 3 , 0 , 0 , 0  ",
                                               "2, 0 , 1.5 , 0 , 0 , 0  ",
                                               "3, 0 , 0 , 0 , 0 , 0  ",
                                               "4, 0 , 0 , 0 , 1 , 2  ",
                                               "5, 0 , 0 , 0 , 0 , 0  "}));
    // The half appears as .5, without a leading zero.
    EXPECT_EQ(f.file("_1_Fig_Bxj.txt"), crlf({"Age-stage net predation (consumption) rate",
                                               "Age,Egg,Larv,Pupa,Fema,Male ",
                                               "0, 0 , 0 , 0 , 0 , 0  ",
                                               "1, 0 , 3 , 0 , 0 , 0  ",
                                               "2, 0 , 1.5 , 0 , 0 , 0  ",
                                               "3, 0 , 0 , 0 , 0 , 0  ",
                                               "4, 0 , 0 , 0 , .5 , 1  ",
                                               "5, 0 , 0 , 0 , 0 , 0  "}));
}

TEST(FigureDataFiles, AgeSpecificCurvesAndTotals)
{
    Figures f;
    // The fixture's SD and SE at age 3 are a finite 0, so the dashes expected there must come from
    // this count and not from the stored values.
    f.s.AliveCount[3] = 1; // one individual alive: its spread does not exist
    writeAgeSpecificCurvesFile(f.s);
    WriteAgeTotalConsumption(f.s);
    // Fractions carry up to 15 significant digits with trailing zeros dropped, which is why the
    // root of 2 ends in 731. In the closing line the cumulative column stays at 6 while the others
    // fall to 0.
    EXPECT_EQ(f.file("_2_Fig_Age_lx_Kx_qx.txt"),
              crlf({"\"Ladybird figures\"", "\"Treatment 25C\"", "\"A. User\"",
                    "\"Age\",\"l(x)\",\"k(x)\",\"q(x)\",\"cumu. C0\",\"SD of k(x)\",\"SE of k(x)\"",
                    "0,1,0,0,0,0,0",
                    "1,1,3,3,3,1.4142135623731,1",
                    "2,1,1.5,1.5,4.5,2.12132034355964,1.5",
                    "3,1,0,0,4.5,\"-\",\"-\"",
                    "4,1,1.5,1.5,6,.707106781186548,.5",
                    "5,0,0,0,6,0,0"}));
    // The three title lines are followed directly by the data, with no column headings.
    EXPECT_EQ(f.file("_Age-specific_Total_pred.txt"),
              crlf({"\"Ladybird figures\"", "\"Treatment 25C\"", "\"A. User\"", "0,0", "1,6", "2,3", "3,0", "4,3",
                    "5,0"}));
}

TEST(FigureDataFiles, HalfDayTimeUnitScalesEveryAgeColumnAndTheClosingLine)
{
    Figures f;
    // The arrays stay indexed by whole units; just the printed ages are scaled, so index 3 shows
    // as 1.5.
    f.s.TimeUnit = 0.5;
    life07(f.s);
    const auto firstField = [](const std::string& line) { return line.substr(0, line.find(',')); };
    for (const char* suffix : {"_2_Fig_Age_lx_Kx_qx.txt", "_1_Fig_Cxj.txt", "_1_Fig_Bxj.txt",
                               "_Age-specific_Total_pred.txt", "_3_Fig_Total_age-stage predation.txt"}) {
        SCOPED_TRACE(suffix);
        std::string text = f.file(suffix);
        std::vector<std::string> lines;
        // Splits at each CRLF and steps over its two characters; text after the last CRLF would be
        // dropped.
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        // Must stop the test here, because stepping back six from the end of a shorter vector is
        // undefined.
        ASSERT_GE(lines.size(), 6u);
        // The files differ in how many heading lines they have, so the ages are taken from the
        // end: 0 to 4 and the closing line.
        const std::vector<std::string> ages(lines.end() - 6, lines.end());
        std::vector<std::string> got;
        for (const auto& l : ages)
            got.push_back(firstField(l));
        EXPECT_EQ(got, (std::vector<std::string>{"0", ".5", "1", "1.5", "2", "2.5"}));
    }
}

TEST(FigureDataFiles, TotalConsumptionColumnsKeepThreeDecimalsOfTheFraction)
{
    Figures f;
    f.s.Txj(1, 2) = 6.0005;  // tie: 0.5 -> 0 (even)
    f.s.Txj(2, 2) = 3.0015;  // tie: 1.5 -> 2 (even)
    // The fraction gives 234.56 thousandths, which round to 235, so 1.235 is expected.
    f.s.Txj(4, 4) = 1.23456;
    f.s.Txj(4, 5) = 2.9996;  // the fraction rounds up into the next whole number
    writeTxjColumnsFile(f.s);
    // A fraction that rounds to nothing leaves the bare whole number, 6 or 3. Unlike the Cxj and
    // Bxj files, this one starts at the column headings.
    EXPECT_EQ(f.file("_3_Fig_Total_age-stage predation.txt"), crlf({"Age,Egg,Larv,Pupa,Fema,Male ",
                                                                     "0, 0 , 0 , 0 , 0 , 0  ",
                                                                     "1, 0 , 6 , 0 , 0 , 0  ",
                                                                     "2, 0 , 3.002 , 0 , 0 , 0  ",
                                                                     "3, 0 , 0 , 0 , 0 , 0  ",
                                                                     "4, 0 , 0 , 0 , 1.235 , 3  ",
                                                                     "5, 0 , 0 , 0 , 0 , 0  "}));
}

TEST(FigureDataFiles, CxjListForOtherProgramsFiveValuesToALine)
{
    Figures f;
    // A larva of 12 ages (lines of 5, 5 and 2 values), a pupa of 5 (one full
    // line), a female adult of 1, and no male in the cohort.
    f.s.MaxAge = 19;
    // A last age below the first, as in {0, -1}, marks a stage nobody reached.
    const int range[6][2] = {{0, 0}, {0, 0}, {1, 12}, {13, 17}, {18, 18}, {0, -1}};
    for (int j = 1; j <= 5; ++j) {
        f.s.StageAgeRange(j, 1) = range[j][0];
        f.s.StageAgeRange(j, 2) = range[j][1];
    }
    for (int x = 1; x <= 12; ++x)
        f.s.Cxj(x, 2) = x / 2.0;
    // Clears the fixture's male value. Its female value at age 4 may stay, since that age now lies
    // outside the female range 18 to 18.
    f.s.Cxj(4, 5) = 0;
    f.s.Cxj(14, 3) = 0.25;
    f.s.Cxj(18, 4) = 7;
    writeCxjListFile(f.s);
    // Each stage begins a new line even if the previous one is not full. The pupa starts at age
    // 13, so the value set at age 14 comes second on its line.
    EXPECT_EQ(f.file("_17_Cxj_For_Predation and Praxen.txt"),
              crlf({"\"Age-stage predation rate (for life table, VESPIRA or PRAXEN)\"",
                    " 0 ",
                    " .5 , 1 , 1.5 , 2 , 2.5 ",
                    " 3 , 3.5 , 4 , 4.5 , 5 ",
                    " 5.5 , 6 ",
                    " 0 , .25 , 0 , 0 , 0 ",
                    " 7 "}));
}

TEST(FigureDataFiles, CxjListWithoutAdultsHasNoAdultLines)
{
    Figures f;
    f.s.StageAgeRange(4, 1) = f.s.StageAgeRange(5, 1) = 0;
    f.s.StageAgeRange(4, 2) = f.s.StageAgeRange(5, 2) = -1;
    writeCxjListFile(f.s);
    EXPECT_EQ(f.file("_17_Cxj_For_Predation and Praxen.txt"),
              crlf({"\"Age-stage predation rate (for life table, VESPIRA or PRAXEN)\"", " 0 ", " 3 , 1.5 ", " 0 "}));
}

TEST(FigureDataFiles, ValuesThatDoNotExistAreWrittenAsDash)
{
    Figures f;
    // LxCx at this age keeps its 1.5, so the dash must show in the k(x) column alone.
    f.s.Cx[2] = NAN;       // c(x) without survivors
    // This one value is read by two files, the Cxj columns and the Cxj list, and both are checked
    // below.
    f.s.Cxj(1, 2) = INFINITY;
    f.s.DailyConsStat[4].SD = NAN;
    life07(f.s);
    // The leading CRLF ties the match to a line start, so an age such as 12 could not satisfy it.
    EXPECT_NE(f.file("_2_Fig_Age_lx_Kx_qx.txt").find("\r\n2,1,\"-\",1.5,4.5,"), std::string::npos);
    EXPECT_NE(f.file("_2_Fig_Age_lx_Kx_qx.txt").find("\r\n4,1,1.5,1.5,6,\"-\",.5\r\n"), std::string::npos);
    EXPECT_NE(f.file("_1_Fig_Cxj.txt").find("\r\n1, 0 , - , 0 , 0 , 0  \r\n"), std::string::npos);
    EXPECT_NE(f.file("_17_Cxj_For_Predation and Praxen.txt").find("\r\n - , 1.5 \r\n"), std::string::npos);
    // Goes through whatever was written, so a bad number in a file without its own check above is
    // caught too.
    for (const auto& e : std::filesystem::directory_iterator(f.dir.path())) {
        const std::string text = readText(e.path().string());
        EXPECT_EQ(text.find("nan"), std::string::npos) << e.path();
        EXPECT_EQ(text.find("inf"), std::string::npos) << e.path();
        EXPECT_EQ(text.find("E+308"), std::string::npos) << e.path();
    }
}

TEST(FigureDataFiles, Life07WritesItsSixFilesAndTwoFlowLines)
{
    Figures f;
    f.s.FlowRecordOn = true;
    f.s.Flow.open(f.dir.file("lady_0_Flow.txt"));
    life07(f.s);
    // Closing flushes the stream; without it the read below could miss buffered lines.
    f.s.Flow.close();
    EXPECT_EQ(readText(f.dir.file("lady_0_Flow.txt")), crlf({"In Sub life07", "In Sub WriteAgeTotalConsumption"}));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(f.dir.path()))
        names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order. In byte order a digit comes before the underscore,
    // so lady_17_ sorts ahead of lady_1_.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lady_0_Flow.txt", "lady_17_Cxj_For_Predation and Praxen.txt",
                                               "lady_1_Fig_Bxj.txt", "lady_1_Fig_Cxj.txt",
                                               "lady_2_Fig_Age_lx_Kx_qx.txt",
                                               "lady_3_Fig_Total_age-stage predation.txt",
                                               "lady_Age-specific_Total_pred.txt"}));
}

} // namespace
} // namespace kolmar
