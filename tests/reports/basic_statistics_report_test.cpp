// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "input/read_data_file.h"
#include "reports/basic_statistics_report.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::crlf;

// A report line from (column, text) pieces: each piece starts at its column.
std::string at(const std::vector<std::pair<int, std::string>>& pieces)
{
    // Columns count from 1: padding to column - 1 characters makes the text start exactly there.
    // For {5, "Nymp"} and {22, "F"} the line grows to 4 blanks, then 8 characters, then 21, and F
    // lands in column 22.
    std::string line;
    for (const auto& [column, text] : pieces) {
        // Pieces must come in ascending order without overlap, because the resize below would cut
        // off text already written. The check names the offending piece and lets the test go on.
        EXPECT_GE(column, static_cast<int>(line.size()) + 1) << text;
        line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += text;
    }
    return line;
}

// The statistics of a list of values, as the stage statistics leave them.
StageStat stat(std::vector<double> values)
{
    // An empty list comes back with N = 0 and the other fields as a new StageStat has them, which
    // the report tests use for rows of dashes.
    StageStat r;
    r.N = static_cast<int>(values.size());
    for (double v : values) {
        r.Sum += v;
        r.SumSq += v * v;
    }
    if (r.N > 0)
        r.Mean = r.Sum / r.N;
    // The sample variance divides by N - 1, so a single value gets no Var, SD or SE here. For {4,
    // 5, 3}: Sum 12, SumSq 50, Var (50 - 48) / 2 = 1, SD 1 and SE .577, which the report prints as
    // .58.
    if (r.N > 1) {
        r.Var = (r.SumSq - r.Sum * r.Sum / r.N) / (r.N - 1);
        r.SD = std::sqrt(r.Var);
        r.SE = r.SD / std::sqrt(static_cast<double>(r.N));
    }
    return r;
}

// Everything before the next page break (the following section).
std::string firstSection(const std::string& bytes)
{
    // The search starts at index 1 because the report itself opens with '\b'; from index 0 it
    // would find that one and return an empty section. Without a second break the whole text is
    // the section.
    const auto next = bytes.find('\b', 1);
    return next == std::string::npos ? bytes : bytes.substr(0, next);
}

// A nymph and an adult stage (m = 2): one female (nymph 4, adult 6 days,
// eating 10 and 30), two males (5 + 3 days eating 12 + 9; 3 + 5 days eating
// 8 + 20) and one N that died after 2 days as a nymph, eating 1.
const char* kTwoStageCohort =
    "Spider mite on bean\nA. User\n2026-01-05\n4\n3,2\n"
    "F,Nymph,Female\nM,Nymph,Male\nN,Nymph,N\nNymph,Female\n"
    "1,F,4,6,2,2,2,4,-1,5,5,5,5,5,5,-1\n"
    "2,M,5,3,2,2,2,3,3,-1,3,3,3,-1\n"
    "3,M,3,5,3,3,2,-1,4,4,4,4,4,-1\n"
    "4,N,-2,1,-1\n";

// The store as the stage statistics, the special grouping and the matrix
// report leave it for this cohort.
CohortStore twoStageStore(const std::string& outputBase)
{
    // The text is read first and the results are filled in afterwards, so reading cannot replace
    // the values set by hand below.
    CohortStore s;
    readDataText(s, kTwoStageCohort);
    // The daily consumption file is named after this base: "mite" in the temporary directory gives
    // mite_00.txt.
    s.OutputBase = outputBase;
    // Names cut to four letters label the single-stage rows. The consumption rows of the grouping
    // still show "Nymph-Female", the uncut names from the data text.
    s.StageName(1, 1) = "Nymp";
    s.StageName(1, 2) = "Fema";
    s.StageName(1, 3) = "Male";
    // Both counters hold the last number used and go up before printing, so the section starts
    // with Page 8 and Table 10.
    s.PageNo = 7;
    s.TableNo = 9;

    // Durations count those who completed the stage, so the N individual that died as a nymph is
    // left out and N is 3. In the per-type tables the first index is the type (1 = F, 2 = M) and
    // the second the stage; type 3 stays unset and prints dashes.
    s.DurStat[1] = stat({4, 5, 3});
    s.DurStat[2] = stat({6, 3, 5});
    s.TypeDurStat(1, 1) = stat({4});
    s.TypeDurStat(1, 2) = stat({6});
    s.TypeDurStat(2, 1) = stat({5, 3});
    s.TypeDurStat(2, 2) = stat({3, 5});
    // Time to the end of stage 2 is the sum of both durations: 4 + 6, 5 + 3 and 3 + 5.
    s.CumDurStat[2] = stat({10, 8, 8});
    s.TypeCumDurStat(1, 2) = stat({10});
    s.TypeCumDurStat(2, 2) = stat({8, 8});
    // The grouping covers both stages, so its times equal the cumulative ones. No per-type times
    // of the grouping are set, which is why its F, M and N rows are expected as dashes although
    // those individuals exist.
    s.SGFrom = 1;
    s.SGTo = 2;
    s.SGDevStat = stat({10, 8, 8});
    s.ConsStat[1] = stat({10, 12, 8});
    s.ConsStat[2] = stat({30, 9, 20});
    s.TypeConsStat(1, 1) = stat({10});
    s.TypeConsStat(1, 2) = stat({30});
    s.TypeConsStat(2, 1) = stat({12, 8});
    s.TypeConsStat(2, 2) = stat({9, 20});
    // Whole-life consumption does include the N individual: 10 + 30, 12 + 9, 8 + 20 and 1, hence N
    // = 4 here against 3 in the stage rows.
    s.SGAllConsStat = stat({40, 21, 28, 1});
    s.SGConsStat[1] = stat({40});
    s.SGConsStat[2] = stat({21, 28});
    s.SGConsStat[3] = stat({1});
    // This array is indexed from 0 by code letter (F, M, N), unlike the per-type arrays around it,
    // which count types from 1.
    s.PreadultConsStat[0] = stat({10});
    s.PreadultConsStat[1] = stat({12, 8});
    s.PreadultConsStat[2] = stat({1});
    s.TypeTotalConsStat[1] = stat({40});
    s.TypeTotalConsStat[2] = stat({21, 28});
    s.TypeTotalConsStat[3] = stat({1});
    // The total takes just mean and spread from the helper; the N of its row follows the cohort
    // size. Mean 90 / 4 = 22.5, and S.D. is the root of (2826 - 2025) / 3, or 16.34.
    const StageStat total = stat({40, 21, 28, 1});
    s.TotalConsStat.Mean = total.Mean;
    s.TotalConsStat.SD = total.SD;
    s.TotalConsStat.SE = total.SE;
    return s;
}

// Rules start in column 5, under the row labels, and run 62 characters to column 66.
const std::string kEq = "    " + std::string(62, '=');
const std::string kDash = "    " + std::string(62, '-');

// Runs the full report and compares its first section byte for byte, so a shifted column, a
// missing trailing blank or a different rounding fails the test.
TEST(BasicStatisticsReport, WholeSectionOfATwoStageCohort)
{
    test::TempDir dir;
    CohortStore s = twoStageStore(dir.file("mite"));
    life06(s);

    // Numbers carry a leading blank and a dash does not, so a dash starts one column later and
    // stands where the first digit would: " 3 " from column 28 and "-" from column 29 line up. The
    // S.E. column goes by the S.D. mark, since the two are missing together.
    auto row = [](std::string label, std::string group, std::string n, std::string mean, std::string sd,
                  std::string se) {
        const bool noN = n == "-";
        const bool noMean = mean == "-";
        const bool noSd = sd == "-";
        return at({{5, label},
                   {22, group},
                   {noN ? 29 : 28, n},
                   {noMean ? 37 : 36, mean},
                   {noSd ? 47 : 46, sd},
                   {noSd ? 61 : 60, se}});
    };
    // Means and S.E. are rounded to 2 decimals and S.D. to 3, without a leading zero. For the
    // adults {6, 3, 5}: mean 14 / 3 = 4.67, S.D. the root of (70 - 65.33) / 2 = 1.528, S.E. .88.
    // The second "Nymp - Adult" row for All belongs to the special grouping and matches the first
    // because both cover the same stages.
    EXPECT_EQ(firstSection(s.Report.out().bytes()),
              crlf({
                  "\b",
                  at({{60, "Page 8 "}}),
                  "    Table 10. Basic Statistics of Life History Data and consumption rate",
                  " ",
                  kEq,
                  "    Stage duration   Sex     N      Mean       S.D.         S.E.",
                  kDash,
                  row("Nymp", "All", " 3 ", " 4 ", " 1 ", " .58 "),
                  row("Adult", "All", " 3 ", " 4.67 ", " 1.528 ", " .88 "),
                  kDash,
                  row("Nymp", "F", " 1 ", " 4 ", "-", "-"),
                  row("Adult", "F", " 1 ", " 6 ", "-", "-"),
                  kDash,
                  row("Nymp", "M", " 2 ", " 4 ", " 1.414 ", " 1 "),
                  row("Adult", "M", " 2 ", " 4 ", " 1.414 ", " 1 "),
                  kDash,
                  row("Nymp", "N", "-", "-", "-", "-"),
                  row("Adult", "N", "-", "-", "-", "-"),
                  kDash,
                  row("Nymp - Adult", "All", " 3 ", " 8.67 ", " 1.155 ", " .67 "),
                  kDash,
                  row("Nymp - Adult", "F", " 1 ", " 10 ", "-", "-"),
                  kDash,
                  row("Nymp - Adult", "M", " 2 ", " 8 ", " 0 ", " 0 "),
                  kDash,
                  row("Nymp - Adult", "N", "-", "-", "-", "-"),
                  kDash,
                  row("Nymp - Adult", "All", " 3 ", " 8.67 ", " 1.155 ", " .67 "),
                  row("Nymp - Adult   ", "F", "-", "-", "-", "-"),
                  row("Nymp - Adult   ", "M", "-", "-", "-", "-"),
                  row("Nymp - Adult   ", "N", "-", "-", "-", "-"),
                  kEq,
                  at({{28, "Consumption rate of each stage"}}),
                  kDash,
                  row("Nymp", "All", " 3 ", " 10 ", " 2 ", " 1.15 "),
                  row("Adult ", "All", " 3 ", " 19.67 ", " 10.504 ", " 6.06 "),
                  kDash,
                  row("Nymp", "F", " 1 ", " 10 ", "-", "-"),
                  row("Adult ", "F", " 1 ", " 30 ", "-", "-"),
                  kDash,
                  row("Nymp", "M", " 2 ", " 10 ", " 2.828 ", " 2 "),
                  row("Adult ", "M", " 2 ", " 14.5 ", " 7.778 ", " 5.5 "),
                  kDash,
                  row("Nymp", "N", "-", "-", "-", "-"),
                  row("Adult ", "N", "-", "-", "-", "-"),
                  kDash,
                  row("Nymph-Female", "All", " 4 ", " 22.5 ", " 16.34 ", " 8.17 "),
                  kDash,
                  row("Nymph-Female", "F", " 1 ", " 40 ", "-", "-"),
                  row("Nymph-Female", "M", " 2 ", " 24.5 ", " 4.95 ", " 3.5 "),
                  row("Nymph-Female", "N", " 1 ", " 1 ", "-", "-"),
                  kDash,
                  row("Preadult ", "F", " 1 ", " 10 ", "-", "-"),
                  row("Preadult ", "M", " 2 ", " 10 ", " 2.828 ", " 2 "),
                  row("Preadult ", "N", " 1 ", " 1 ", "-", "-"),
                  kDash,
                  row("All stage", "F", " 1 ", " 40 ", "-", "-"),
                  row("All stage", "M", " 2 ", " 24.5 ", " 4.95 ", " 3.5 "),
                  row("All stage", "N", " 1 ", " 1 ", "-", "-"),
                  kDash,
                  row("All stage", "All", " 4 ", " 22.5 ", " 16.34 ", " 8.17 "),
                  kDash,
              }));
    // The basic statistics and the two daily mean tables after it take one page and one table
    // number apiece: 7 + 3 and 9 + 3.
    EXPECT_EQ(s.PageNo, 10);
    EXPECT_EQ(s.TableNo, 12);
}

TEST(BasicStatisticsReport, DailyConsumptionFileOfEachStageAndType)
{
    test::TempDir dir;
    CohortStore s = twoStageStore(dir.file("mite"));
    life06(s);
    // The rate is the mean consumption divided by the mean duration, not the mean of individual
    // rates. Male adults give 14.5 / 4 = 3.625, whereas averaging 9 / 3 and 20 / 5 would give 3.5.
    // Type N has nobody, so its lines stop after the dash for N.
    EXPECT_EQ(test::readText(dir.file("mite_00.txt")),
              crlf({
                  "    2026-01-05",
                  "    Daily consumption rate of each stage of different types",
                  "    " + std::string(42, '='),
                  "    Stage duration   Sex    N       Mean",
                  "    " + std::string(42, '-'),
                  at({{5, "Nymp"}, {22, "F"}, {28, " 1 "}, {36, " 2.5 "}}),
                  at({{5, "Adult "}, {22, "F"}, {28, " 1 "}, {36, " 5 "}}),
                  "    " + std::string(42, '-'),
                  at({{5, "Nymp"}, {22, "M"}, {28, " 2 "}, {36, " 2.5 "}}),
                  at({{5, "Adult "}, {22, "M"}, {28, " 2 "}, {36, " 3.625 "}}),
                  "    " + std::string(42, '-'),
                  at({{5, "Nymp"}, {22, "N"}, {29, "-"}}),
                  at({{5, "Adult "}, {22, "N"}, {29, "-"}}),
                  "    " + std::string(42, '-'),
              }));
}

TEST(BasicStatisticsReport, DailyRateColumnOfTheFile)
{
    // The three numbers go into the first stage of type F, and cells holds what must follow the
    // sex code. In the last case 1e300 / 1e-300 overflows to infinity; its dash comes with blanks
    // on both sides, unlike the bare dash for a zero duration.
    struct Case {
        int n;
        double consumption, duration;
        std::vector<std::pair<int, std::string>> cells; // N and Mean
    } cases[] = {
        {3, 10, 3, {{28, " 3 "}, {36, " 3.3333 "}}}, // rounded to 4 decimals
        {2, 0, 4, {{28, " 2 "}, {37, "0"}}},         // nothing eaten: the text "0"
        {2, 5, 0, {{28, " 2 "}, {37, "-"}}},         // no duration: no rate
        {0, 5, 2, {{29, "-"}}},                      // nobody: the line ends after N
        {1, 1e300, 1e-300, {{28, " 1 "}, {36, " - "}}}, // no finite rate
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        CohortStore s = twoStageStore(dir.file("mite"));
        // With one type the file has F rows alone, so no other type can supply a matching line.
        s.TypeCount = 1;
        s.TypeConsStat(1, 1).N = c.n;
        s.TypeConsStat(1, 1).Mean = c.consumption;
        s.TypeDurStat(1, 1).Mean = c.duration;
        writeStageDailyConsumptionFile(s);
        std::vector<std::pair<int, std::string>> pieces{{5, "Nymp"}, {22, "F"}};
        pieces.insert(pieces.end(), c.cells.begin(), c.cells.end());
        const std::string text = test::readText(dir.file("mite_00.txt"));
        // The line breaks on both sides force a match of the whole line. Without the trailing one,
        // the case that ends after N would also accept a line with a rate behind it.
        EXPECT_NE(text.find("\r\n" + at(pieces) + "\r\n"), std::string::npos)
            << c.consumption << "/" << c.duration << "\n" << text;
    }
}

// Egg, Larva, Pupa and the adults (m = 4) with the special grouping Larva,Pupa.
CohortStore fourStageStore()
{
    // No statistics are filled in here, so a test that sets none gets the empty form of the rows.
    CohortStore s;
    readDataText(s, "Ladybird\nA. User\n2026-01-05\n2\n3,4\n"
                    "F,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,N\nLarva,Pupa\n"
                    "1,F,2,3,2,2,-1,2,2,2,-1,-1,4,4,-1\n"
                    "2,N,2,-2,-1,1,-1\n");
    // Stage names count from 1, so entry 0 is a filler. With m = 4, name 4 is the female adult and
    // name 5 the male.
    const char* shortNames[] = {"", "Egg", "Larv", "Pupa", "Fema", "Male"};
    for (int j = 1; j <= 5; ++j)
        s.StageName(1, j) = shortNames[j];
    s.SGFrom = 2;
    s.SGTo = 3;
    return s;
}

TEST(BasicStatisticsReport, LabelsOfDevelopmentTimesAndTheSpecialGrouping)
{
    CohortStore s = fourStageStore();
    // One type keeps the per-type parts to a single F row. The writers are called directly, and
    // all append to the same report, so the call order is the order of the expected lines.
    s.TypeCount = 1;
    writeDevelopmentTimesOfAll(s);
    writeSpecialGroupDevelopmentTime(s);
    writeSpecialGroupDevelopmentPerSexType(s);
    writeSpecialGroupConsumptionOfAll(s);
    writeSpecialGroupConsumptionPerSexType(s);
    // The row of a group without data: dashes for N, mean, S.D. and S.E., one column to the right
    // of where numbers would begin.
    auto noStat = [](std::string label, std::string group) {
        return at({{5, label}, {22, group}, {29, "-"}, {37, "-"}, {47, "-"}, {61, "-"}});
    };
    // Four stages give three rows from the first stage onward. The last is labelled "Adult", not
    // with the stored name "Fema", since it stands for both sexes.
    EXPECT_EQ(s.Report.out().bytes(),
              crlf({
                  // from the first stage to each later one, master names shortened
                  noStat("Egg - Larv", "All"),
                  noStat("Egg - Pupa", "All"),
                  noStat("Egg - Adult", "All"),
                  kDash,
                  // development time of the grouping: shortened names
                  noStat("Larv - Pupa", "All"),
                  noStat("Larv - Pupa", "F"),
                  kEq,
                  // consumption of the grouping: the names of line 9, N always shown
                  at({{5, "Larva-Pupa"}, {22, "All"}, {28, " 0 "}, {37, "-"}, {47, "-"}, {61, "-"}}),
                  kDash,
                  noStat("Larva-Pupa", "F"),
                  kDash,
              }));
}

TEST(BasicStatisticsReport, CountColumnWhenNobodyOrOneIsCounted)
{
    // Consumption per stage always shows N; the per-type rows show "-" for 0.
    CohortStore s = fourStageStore();
    s.TypeCount = 1;
    // Two individuals that ate nothing are real data: mean, S.D. and S.E. must print as 0, not as
    // dashes.
    s.ConsStat[1] = stat({0, 0});
    s.ConsStat[2] = stat({7});
    s.ConsStat[2].SE = 99; // left from before: a single individual has no S.E.
    // Stage 2 alone has a count for type F, so the other stages show the dash for N that the rows
    // of all individuals do not use.
    s.TypeConsStat(1, 2) = stat({7});
    writeStageConsumptionOfAll(s);
    writeStageConsumptionPerSexType(s);
    EXPECT_EQ(s.Report.out().bytes(),
              crlf({
                  at({{28, "Consumption rate of each stage"}}),
                  kDash,
                  at({{5, "Egg"}, {22, "All"}, {28, " 2 "}, {36, " 0 "}, {46, " 0 "}, {60, " 0 "}}),
                  at({{5, "Larv"}, {22, "All"}, {28, " 1 "}, {36, " 7 "}, {47, "-"}, {61, "-"}}),
                  at({{5, "Pupa"}, {22, "All"}, {28, " 0 "}, {37, "-"}, {47, "-"}, {61, "-"}}),
                  at({{5, "Adult "}, {22, "All"}, {28, " 0 "}, {37, "-"}, {47, "-"}, {61, "-"}}),
                  kDash,
                  at({{5, "Egg"}, {22, "F"}, {29, "-"}, {37, "-"}, {47, "-"}, {61, "-"}}),
                  at({{5, "Larv"}, {22, "F"}, {28, " 1 "}, {36, " 7 "}, {47, "-"}, {61, "-"}}),
                  at({{5, "Pupa"}, {22, "F"}, {29, "-"}, {37, "-"}, {47, "-"}, {61, "-"}}),
                  at({{5, "Adult "}, {22, "F"}, {29, "-"}, {37, "-"}, {47, "-"}, {61, "-"}}),
                  kDash,
              }));
}

TEST(BasicStatisticsReport, PreadultRowsFollowTheCodeLetterAndACohortOfOneHasNoSpread)
{
    CohortStore s = fourStageStore();
    s.TypeCount = 3;
    // The letters are out of the usual order on purpose: type 1 must read entry 1 (M) and type 3
    // entry 0 (F), which shows that the lookup goes by letter and not by position.
    s.TypeCode[1] = "M";
    s.TypeCode[2] = "X"; // a code letter with no pre-adult statistic
    s.TypeCode[3] = "F";
    s.PreadultConsStat[0] = stat({4, 6});
    // Computed from {4, 6}, the S.E. would be 1.414 / 1.414 = 1, so .25 in the output can come
    // from the stored field alone.
    s.PreadultConsStat[0].SE = 0.25; // the stored S.E. is printed
    s.PreadultConsStat[1] = stat({3});
    writePreadultConsumptionPerSexType(s);

    // The cohort size supplies the N of the closing row for All. The totals per type go by
    // position, so entry 3 is F in this order.
    s.CohortSize = 1;
    s.TypeTotalConsStat[3] = stat({12});
    s.TotalConsStat.Mean = 12;
    s.TotalConsStat.SD = std::numeric_limits<double>::quiet_NaN(); // a cohort of one has no S.D.
    writeTotalConsumption(s);
    const std::string text = s.Report.out().bytes();
    // The X row of the pre-adult part ends after the letter, without even dashes. In the totals X
    // has an entry of its own by position, with nobody in it, and therefore prints dashes.
    EXPECT_EQ(text, crlf({
                        at({{5, "Preadult "}, {22, "M"}, {28, " 1 "}, {36, " 3 "}, {47, "-"}, {61, "-"}}),
                        at({{5, "Preadult "}, {22, "X"}}),
                        at({{5, "Preadult "}, {22, "F"}, {28, " 2 "}, {36, " 5 "}, {46, " 1.414 "}, {60, " .25 "}}),
                        kDash,
                        at({{5, "All stage"}, {22, "M"}, {29, "-"}, {37, "-"}, {47, "-"}, {61, "-"}}),
                        at({{5, "All stage"}, {22, "X"}, {29, "-"}, {37, "-"}, {47, "-"}, {61, "-"}}),
                        at({{5, "All stage"}, {22, "F"}, {28, " 1 "}, {36, " 12 "}, {47, "-"}, {61, "-"}}),
                        kDash,
                        at({{5, "All stage"}, {22, "All"}, {28, " 1 "}, {36, " 12 "}, {47, "-"}, {61, "-"}}),
                        kDash,
                    }));
}

TEST(BasicStatisticsReport, FlowRecordAndOrderOfTheSections)
{
    test::TempDir dir;
    CohortStore s = twoStageStore(dir.file("mite"));
    // The record needs both an open file and the switch, set before the run; closing it afterwards
    // writes out buffered lines before the file is read back.
    s.Flow.open(dir.file("mite_0_Flow.txt"));
    s.FlowRecordOn = true;
    life06(s);
    s.Flow.close();
    EXPECT_EQ(test::readText(dir.file("mite_0_Flow.txt")),
              crlf({"In Sub life06", "In Sub PrintDailyMeanConsumptionBasedonMeans",
                    "In Sub PrintWeighingCoefBasedOnMatricesZandS"}));
    const std::string& text = s.Report.out().bytes();
    const auto basic = text.find("Table 10. Basic Statistics");
    const auto da = text.find("Table 11. Mean daily consumption rate Da(j)");
    const auto d = text.find("Table 12. Mean daily consumption rate D(j)");
    // A text that is not found gives npos, the largest value, so the two comparisons also fail if
    // the first or second heading is missing. The third heading needs the check of its own below.
    EXPECT_LT(basic, da);
    EXPECT_LT(da, d);
    EXPECT_NE(d, std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

} // namespace
} // namespace kolmar
