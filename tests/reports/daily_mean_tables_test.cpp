#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "input/read_data_file.h"
#include "lifetable/net_consumption.h"
#include "reports/age_stage_matrix_report.h"
#include "reports/daily_mean_tables.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::crlf;

// A report line from (column, text) pieces: each piece starts at its column.
std::string at(const std::vector<std::pair<int, std::string>>& pieces)
{
    std::string line;
    for (const auto& [column, text] : pieces) {
        EXPECT_GE(column, static_cast<int>(line.size()) + 1) << text;
        line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += text;
    }
    return line;
}

// A row of either table: stage, sex, n, daily mean, w(j).
std::string row(std::string stage, std::string sex, std::string n, std::string daily, std::string w)
{
    return at({{5, stage}, {19, sex}, {27, n}, {34, daily}, {49, w}, {61, " "}});
}

const std::string kEq = "    " + std::string(62, '=');
const std::string kDash = "    " + std::string(62, '-');

// Egg, Larva, Pupa and the adults (m = 4), with the statistics of a cohort
// of 10: 9 finish the egg (3 days, eating nothing), 8 the larva (8 days,
// eating 40), 6 the pupa (4 days, eating 2); 3 females live 20 days as
// adults eating 150, 3 males 15 days eating 100. s(x,j) at three ages.
CohortStore ladybirdStore()
{
    CohortStore s;
    readDataText(s, "Ladybird\nA. User\n2026-01-05\n1\n3,4\n"
                    "F,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,N\nLarva,Pupa\n"
                    "1,F,3,8,4,20,-1,5,5,-1,-1,7,-1\n");
    shortenStageNames(s);
    s.CohortSize = 10;
    s.PageNo = 10;
    s.TableNo = 12;
    s.DurStat[1].N = 9;
    s.DurStat[1].Mean = 3;
    s.ConsStat[1].Mean = 0;
    s.DurStat[2].N = 8;
    s.DurStat[2].Mean = 8;
    s.ConsStat[2].Mean = 40;
    s.DurStat[3].N = 6;
    s.DurStat[3].Mean = 4;
    s.ConsStat[3].Mean = 2;
    s.TypeDurStat(1, 4).Mean = 20;
    s.TypeConsStat(1, 4).N = 3;
    s.TypeConsStat(1, 4).Mean = 150;
    s.TypeDurStat(2, 4).Mean = 15;
    s.TypeConsStat(2, 4).N = 3;
    s.TypeConsStat(2, 4).Mean = 100;
    s.MaxAge = 2;
    s.Sxj(0, 1) = 1;
    s.Sxj(1, 2) = 0.75;
    s.Sxj(2, 3) = 0.5;
    s.Sxj(2, 4) = 0.25;
    s.Sxj(2, 5) = 0.5;
    return s;
}

TEST(DailyMeanTables, DaTableOfStageMeans)
{
    CohortStore s = ladybirdStore();
    PrintDailyMeanConsumptionBasedonMeans(s);
    EXPECT_EQ(s.Report.out().bytes(),
              crlf({
                  "\b",
                  at({{60, "Page 11 "}}),
                  "    Table 13. Mean daily consumption rate Da(j) and weighting coefficient",
                  at({{15, "(Based on stage mean consumption rate and mean duration)"}}),
                  at({{15, "(You can use them in PRAXEN program for simulation)"}}),
                  "",
                  at({{15, "Max. daily consumption rate: Female"}}),
                  kEq,
                  "    Stage         Sex      n     Daily mean  Weighting Coef.",
                  "    " + std::string("                                Da(j)         w(j)       "),
                  kDash,
                  row("Egg", "All", " 10 ", " 0 ", " 0 "), // no feeding: Da and w 0
                  row("Larv", "All", " 9 ", " 5 ", " .6667 "),
                  row("Pupa", "All", " 8 ", " .5 ", " .0667 "),
                  row("Adult", "Female", " 3 ", " 7.5 ", " 1 "),
                  row("Adult", "Male", " 3 ", " 6.6667 ", " .8889 "),
                  kDash,
                  // 5*.75 + .5*.5 + 7.5*.25 + (100/15)*.5, not rounded
                  "    Sum[Sum[Da(j)*s(x,j)]] = 9.20833333333333 ",
                  "    If it is significantly different from the net predation rate, don't",
                  "    use these values of c(j) and w(j) for PRAXEN.",
                  "    This data might show you the problem of \"unweighed\" means.",
              }));
    EXPECT_EQ(s.Da[2], 5);
    EXPECT_EQ(s.MaxDailyRate, 7.5);
    EXPECT_EQ(s.MaxDailyStage, "Female");
    EXPECT_EQ(s.TableNo, 13);
}

TEST(DailyMeanTables, DTableOfMatricesZAndS)
{
    CohortStore s = ladybirdStore();
    s.TypeConsStat(2, 4).N = 0; // no male adults
    s.Sxj(2, 5) = 0;
    s.Dj = {0, 0, 4, 0.5, 8, 0};
    PrintWeighingCoefBasedOnMatricesZandS(s);
    EXPECT_EQ(s.Report.out().bytes(),
              crlf({
                  "\b",
                  at({{60, "Page 11 "}}),
                  "    Table 13. Mean daily consumption rate D(j) and weighting coefficient",
                  at({{15, "(Based on matrix B and N, or Z and Sxj)"}}),
                  at({{15, "(You can use them in PRAXEN program for simulation)"}}),
                  "",
                  at({{15, "Max. daily consumption rate: Female"}}),
                  kEq,
                  "    Stage         Sex      n     Daily mean  Weighting Coef.",
                  "    " + std::string("                                D(j)         w(j)       "),
                  kDash,
                  row("Egg", "All", " 10 ", " 0 ", " 0 "),
                  row("Larv", "All", " 9 ", " 4 ", " .5 "),
                  row("Pupa", "All", " 8 ", " .5 ", " .0625 "),
                  row("Adult", "Female", " 3 ", " 8 ", " 1 "),
                  row("Adult", "Male", "0", " 0", " 0"), // the table's own mark: no males
                  kDash,
                  "    Sum[Sum[D(j)*s(x,j)]] = 5.25 ",
                  "    D(j) = z(j)/s(j)",
                  "    This sum is exactly the net predation rate C0.",
                  "    It is better to use this weighting coefficients for PRAXEN.",
                  "    However, the best is to use the original c(x,j) for PRAXEN.",
                  "    Please read following paper:",
                  "    Kolmar user documentation (the README that comes with this program).",
                  "       Section \"Weighting coefficients\": the stage daily consumption",
                  "       rate D(j) = z(j)/s(j), its weighting coefficient w(j) and the check",
                  "       sum Sum[Sum[D(j)*s(x,j)]] = C0 of the age-stage consumption life table.",
                  "    See also the tables of z(j), s(j) and D(j) in this report.",
              }));
}

// The stage named as the largest daily mean; a tie keeps the earlier column.
TEST(DailyMeanTables, LargestDailyMeanAndItsStage)
{
    struct Case {
        StageRow dj;
        const char* stage;
        double rate;
    } cases[] = {
        {{0, 2, 5, 5, 1, 5}, "Larv", 5},   // three columns tie at 5: the first
        {{0, 1, 1, 1, 4, 4}, "Female", 4}, // female and male tie
        {{0, 1, 2, 3, 4, 9}, "Male", 9},
        {{0, 7, 2, 3, 4, 7}, "Egg", 7},    // column 1 holds against a later tie
        {{0, 0, 0, 0, 0, 0}, "-", 0},      // nobody ate: no most voracious stage
    };
    for (const auto& c : cases) {
        CohortStore s = ladybirdStore();
        s.Dj = c.dj;
        PrintWeighingCoefBasedOnMatricesZandS(s);
        SCOPED_TRACE(std::string("largest in ") + c.stage);
        EXPECT_EQ(s.MaxDailyStage, c.stage);
        EXPECT_EQ(s.MaxDailyRate, c.rate);
        EXPECT_NE(s.Report.out().bytes().find(at({{15, std::string("Max. daily consumption rate: ") + c.stage}})),
                  std::string::npos);
    }
}

TEST(DailyMeanTables, NoPositiveDailyMeanLeavesTheCoefficientsOut)
{
    CohortStore s = ladybirdStore();
    for (int j = 1; j <= 3; ++j)
        s.ConsStat[j].Mean = 0;
    s.TypeConsStat(1, 4).Mean = 0;
    s.TypeConsStat(2, 4).Mean = 0;
    PrintDailyMeanConsumptionBasedonMeans(s);
    const std::string& text = s.Report.out().bytes();
    EXPECT_NE(text.find(at({{15, "Max. daily consumption rate: -"}}) + "\r\n"), std::string::npos);
    EXPECT_NE(text.find(row("Larv", "All", " 9 ", " 0 ", " - ")), std::string::npos);
    EXPECT_NE(text.find(row("Adult", "Male", " 3 ", " 0 ", " - ")), std::string::npos);
    EXPECT_NE(text.find("Sum[Sum[Da(j)*s(x,j)]] = 0 \r\n"), std::string::npos);
    EXPECT_EQ(s.MaxDailyRate, 0);
}

TEST(DailyMeanTables, NobodyCompletingTheFirstStage)
{
    // Da(1) does not exist: the row shows the table's no-value mark and the
    // column neither competes for the largest mean nor enters the check sum.
    CohortStore s = ladybirdStore();
    s.DurStat[1].N = 0;
    s.DurStat[1].Mean = 0;
    s.ConsStat[1].Mean = 0;
    s.Da[1] = 123; // left from before
    PrintDailyMeanConsumptionBasedonMeans(s);
    const std::string& text = s.Report.out().bytes();
    EXPECT_NE(text.find(row("Egg", "All", " 10 ", " 0", " 0")), std::string::npos);
    EXPECT_NE(text.find(row("Larv", "All", "0", " 5 ", " .6667 ")), std::string::npos);
    EXPECT_NE(text.find("Sum[Sum[Da(j)*s(x,j)]] = 9.20833333333333 \r\n"), std::string::npos);
    EXPECT_EQ(s.Da[1], 0);
    EXPECT_EQ(s.MaxDailyStage, "Female");
    for (const char* garbage : {"nan", "inf", "E+"})
        EXPECT_EQ(text.find(garbage), std::string::npos) << garbage;
}

TEST(DailyMeanTables, AdultColumnsFollowTheSexCodesInAnyOrder)
{
    // Stage-name lines M, F, N: column m is still the females', m+1 the males'.
    CohortStore s = ladybirdStore();
    s.TypeCode[1] = "M";
    s.TypeCode[2] = "F";
    std::swap(s.TypeDurStat(1, 4), s.TypeDurStat(2, 4));
    std::swap(s.TypeConsStat(1, 4), s.TypeConsStat(2, 4));
    s.TypeConsStat(1, 4).N = 2; // the males
    s.Dj = {0, 0, 4, 0.5, 8, 6};
    PrintDailyMeanConsumptionBasedonMeans(s);
    PrintWeighingCoefBasedOnMatricesZandS(s);
    const std::string& text = s.Report.out().bytes();
    const auto second = text.find("D(j) and weighting");
    ASSERT_NE(second, std::string::npos);
    const std::string first = text.substr(0, second);
    EXPECT_NE(first.find(row("Adult", "Female", " 3 ", " 7.5 ", " 1 ")), std::string::npos) << first;
    EXPECT_NE(first.find(row("Adult", "Male", " 2 ", " 6.6667 ", " .8889 ")), std::string::npos) << first;
    const std::string rest = text.substr(second);
    EXPECT_NE(rest.find(row("Adult", "Female", " 3 ", " 8 ", " 1 ")), std::string::npos) << rest;
    EXPECT_NE(rest.find(row("Adult", "Male", " 2 ", " 6 ", " .75 ")), std::string::npos) << rest;
}

TEST(DailyMeanTables, CheckSumOfTheSecondTableIsC0)
{
    // An irregular cohort of 7 (m = 4) as the matrix walk leaves it; D(j),
    // z(j) and C0 as the matrix report computes them.
    CohortStore s = ladybirdStore();
    s.resetCohort(7);
    s.CohortSize = 7;
    s.MaxAge = 14;
    s.Sj.fill(0);
    unsigned seed = 11;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 1000;
    };
    for (int x = 0; x <= s.MaxAge; ++x)
        for (int j = 1; j <= 5; ++j) {
            const int n = static_cast<int>(next() % 4);
            s.Nxj(x, j) = n;
            s.Txj(x, j) = n * (next() / 37.0);
            s.Sxj(x, j) = n / 7.0;
            s.Cxj(x, j) = n ? s.Txj(x, j) / n : 0;
            s.Sj[j] += s.Sxj(x, j);
        }
    life04(s);
    ASSERT_GT(s.C0, 0);
    PrintWeighingCoefBasedOnMatricesZandS(s);
    const std::string& text = s.Report.out().bytes();
    const std::string label = "Sum[Sum[D(j)*s(x,j)]] =";
    const auto pos = text.find(label);
    ASSERT_NE(pos, std::string::npos);
    const double sum = std::strtod(text.c_str() + pos + label.size(), nullptr);
    EXPECT_NEAR(sum, s.C0, 1e-12 * s.C0);
}

} // namespace
} // namespace kolmar
