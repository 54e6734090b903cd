// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "consumption/daily_mean_consumption.h"
#include "reports/daily_mean_tables.h"
#include "support/ladybird_daily_means.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::crlf;
using test::ladybirdStore;
using test::ladybirdStoreMalesFirst;

// A report line from (column, text) pieces: each piece starts at its column.
std::string at(const std::vector<std::pair<int, std::string>>& pieces)
{
    // Pieces must come in rising column order and may touch but not overlap; the check stands
    // before the resize, which would otherwise cut the line short.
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
    // Values are passed with their surrounding blanks, because " 0 " (a number) and " 0" or "0"
    // (marks) mean different things in these tables. The blank at column 61 gives each row the
    // same length, whatever the width of w.
    return at({{5, stage}, {19, sex}, {27, n}, {34, daily}, {49, w}, {61, " "}});
}

const std::string kEq = "    " + std::string(62, '=');
const std::string kDash = "    " + std::string(62, '-');

TEST(DailyMeanTables, DaTableOfStageMeans)
{
    CohortStore s = ladybirdStore();
    // Must run before either print routine, which takes its means, weights and check sum from the
    // results.
    computeDailyMeanTables(s);
    PrintDailyMeanConsumptionBasedonMeans(s);
    // Each weight is the daily mean over the largest one, here the females' 7.5: larvae 5 / 7.5 =
    // .6667, pupae .5 / 7.5 = .0667, males 6.6667 / 7.5 = .8889. The heading names the column that
    // holds the maximum, whose weight is therefore 1.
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
    EXPECT_EQ(s.TableNo, 13);
}

TEST(DailyMeanTables, DTableOfMatricesZAndS)
{
    CohortStore s = ladybirdStore();
    s.TypeConsStat(2, 4).N = 0; // no male adults
    // The male survival is cleared along with the male count, so that the store stays consistent
    // and males add nothing to the check sum.
    s.Sxj(2, 5) = 0;
    // Entry 0 is unused; then follow egg, larva, pupa, female and male. With the maximum 8 the
    // weights are 4/8 = .5 and .5/8 = .0625, and the check sum is 4*.75 + .5*.5 + 8*.25 = 5.25.
    s.Dj = {0, 0, 4, 0.5, 8, 0};
    computeDailyMeanTables(s);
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

TEST(DailyMeanTables, NoPositiveDailyMeanLeavesTheCoefficientsOut)
{
    // With all means at zero there is no maximum to divide by. The daily means still print as 0,
    // while the weights and the name of the largest column turn into "-".
    CohortStore s = ladybirdStore();
    for (int j = 1; j <= 3; ++j)
        s.ConsStat[j].Mean = 0;
    // The first index is the sex, 1 for females and 2 for males; the second is the adult stage.
    s.TypeConsStat(1, 4).Mean = 0;
    s.TypeConsStat(2, 4).Mean = 0;
    computeDailyMeanTables(s);
    PrintDailyMeanConsumptionBasedonMeans(s);
    const std::string& text = s.Report.out().bytes();
    EXPECT_NE(text.find(at({{15, "Max. daily consumption rate: -"}}) + "\r\n"), std::string::npos);
    EXPECT_NE(text.find(row("Larv", "All", " 9 ", " 0 ", " - ")), std::string::npos);
    EXPECT_NE(text.find(row("Adult", "Male", " 3 ", " 0 ", " - ")), std::string::npos);
    // The check sum needs no maximum, so it stays a plain 0.
    EXPECT_NE(text.find("Sum[Sum[Da(j)*s(x,j)]] = 0 \r\n"), std::string::npos);
}

TEST(DailyMeanTables, NobodyCompletingTheFirstStage)
{
    // Da(1) does not exist: the row shows the table's no-value mark and the
    // column neither competes for the largest mean nor enters the check sum.
    CohortStore s = ladybirdStore();
    // Changed before the tables are computed, since the missing mean is decided there.
    s.DurStat[1].N = 0;
    s.DurStat[1].Mean = 0;
    s.ConsStat[1].Mean = 0;
    computeDailyMeanTables(s);
    PrintDailyMeanConsumptionBasedonMeans(s);
    const std::string& text = s.Report.out().bytes();
    // The marks have no blank after the digit, unlike the " 0 " of an egg stage that was completed
    // without feeding.
    EXPECT_NE(text.find(row("Egg", "All", " 10 ", " 0", " 0")), std::string::npos);
    // The n of a stage is the number that completed the stage before it, so clearing the first
    // stage empties the larval n, while the egg row keeps the cohort size of 10. The larval mean
    // does not depend on it.
    EXPECT_NE(text.find(row("Larv", "All", "0", " 5 ", " .6667 ")), std::string::npos);
    // The same sum as with the egg stage present, because that column added 0 there.
    EXPECT_NE(text.find("Sum[Sum[Da(j)*s(x,j)]] = 9.20833333333333 \r\n"), std::string::npos);
    // "E+" would reveal a huge number printed with an exponent, such as the result of dividing by
    // almost nothing.
    for (const char* garbage : {"nan", "inf", "E+"})
        EXPECT_EQ(text.find(garbage), std::string::npos) << garbage;
}

TEST(DailyMeanTables, AdultColumnsFollowTheSexCodesInAnyOrder)
{
    // Stage-name lines M, F, N: column m is still the females', m+1 the males'.
    CohortStore s = ladybirdStoreMalesFirst();
    computeDailyMeanTables(s);
    PrintDailyMeanConsumptionBasedonMeans(s);
    // Both tables go into the same report, one after the other, each computed just before it is
    // printed.
    computeDailyMeanTables(s);
    PrintWeighingCoefBasedOnMatricesZandS(s);
    const std::string& text = s.Report.out().bytes();
    // Finds the second table only: the title of the first reads "Da(j) and weighting", which does
    // not contain this text.
    const auto second = text.find("D(j) and weighting");
    ASSERT_NE(second, std::string::npos);
    // The report is cut in two so that a row of one table cannot satisfy a check meant for the
    // other.
    const std::string first = text.substr(0, second);
    EXPECT_NE(first.find(row("Adult", "Female", " 3 ", " 7.5 ", " 1 ")), std::string::npos) << first;
    // The counts differ, 3 females and 2 males, so swapped columns would show in n as well as in
    // the means.
    EXPECT_NE(first.find(row("Adult", "Male", " 2 ", " 6.6667 ", " .8889 ")), std::string::npos) << first;
    const std::string rest = text.substr(second);
    EXPECT_NE(rest.find(row("Adult", "Female", " 3 ", " 8 ", " 1 ")), std::string::npos) << rest;
    // The male weight is 6 / 8 = .75, taken against the females' D(j) of 8.
    EXPECT_NE(rest.find(row("Adult", "Male", " 2 ", " 6 ", " .75 ")), std::string::npos) << rest;
}

} // namespace
} // namespace kolmar
