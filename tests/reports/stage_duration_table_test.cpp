// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "individual_cohorts.h"
#include "reports/stage_duration_table.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::crlf;

// Runs life11 on small cohorts whose results can be worked out by hand and compares the text it
// leaves in the store's report with the text expected. The parameterized test takes a
// cohort-building function and the expected lines from a case table, then checks the page and
// table counters and the whole output. A separate test changes the time unit and looks for one
// row, going through the helper here, which works on its own copy of the store. The cohort must be
// filled and its settings made before life11 runs, and the report is read only afterwards.
std::string stageDurationTable(CohortStore s)
{
    // The text lands in the report of this copy, not in the caller's store, so it has to be read
    // from the same s before the function ends.
    life11(s);
    return s.Report.out().bytes();
}

// The table printed whole for one of the hand-filled cohorts.
struct TableCase {
    // Also becomes the last part of the test's name, so it must be unique among the cases and hold
    // only characters that googletest accepts there, with no spaces or hyphens.
    const char* name;
    // A function instead of a finished store, so that the cohort is built when its test runs and
    // each test starts from a store that life11 has not yet changed.
    CohortStore (*cohort)();
    // One entry per printed line, without its line ending. The comparison is exact, so trailing
    // blanks count, and a blank line of the report is a single space, not an empty string.
    std::vector<std::string> lines;
};

// A case shows by its name in the test list and in failure messages.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// Holds no state of its own: what varies is in the parameter, and the store is local to the test
// body.
class StageDurationTable : public testing::TestWithParam<TableCase> {};

TEST_P(StageDurationTable, PrintsTheWholeTable)
{
    const TableCase& c = GetParam();
    CohortStore s = c.cohort();
    // Called directly and not through stageDurationTable, which returns only the text: the
    // counters checked below would change in the helper's copy and be lost with it.
    life11(s);
    // It opens the report: page 1, table 1.
    EXPECT_EQ(s.PageNo, 1) << c.name;
    // A table split into parts still counts once. The ten-stage case prints a second part headed
    // "Table 1. (Continued)", and the number expected here stays 1.
    EXPECT_EQ(s.TableNo, 1) << c.name;
    EXPECT_EQ(s.Report.out().bytes(), crlf(c.lines)) << c.name;
}

// The figures can be checked by hand. In the ladybird case a stage that ended in death is left out
// of that stage's statistics: Larva has N = 3 and mean (3 + 3 + 2) / 3 = 2.67, without the "3 d"
// of individual 4. Longevity counts everybody, fatal stage included: 13, 13, 9 and 5 give mean 10.
// Their squared deviations sum to 44, so S.D. = sqrt(44 / 3) = 3.83, with n - 1 as divisor, and
// S.E. = 3.83 / sqrt(4) = 1.915. With n = 1 that divisor is zero, hence the dashes of the lacewing
// case.
const TableCase kTables[] = {
    // The first section of the report: no page-break line. Individual 3 died
    // after 4 units as a pupa, individual 4 after 3 units as a larva.
    {"FourStagesFitOnePartWithSeventyColumnRules", test::ladybirds, {
        "                                                                     Page 1 ",
        " ",
        " ",
        " ",
        "    Ladybird test",
        "    Treatment: Treatment 25C",
        " ",
        "    Table 1. Stage duration of each individual",
        "    ======================================================================",
        "    Indiv. Sex    Egg      Larva    Pupa   Adult    Preadult    Longevity ",
        "    ----------------------------------------------------------------------",
        "     1      F      2        3        6        2           11            13  ",
        "     2      M      2        3        5        3           10            13  ",
        "     3      N      3        2        4 d      -           -             9  ",
        "     4      N      2        3 d      -        -           -             5  ",
        "    ----------------------------------------------------------------------",
        "    N              4        3        2        2           2             4  ",
        "    ----------------------------------------------------------------------",
        "    Mean           2.25     2.67     5.5      2.5         10.5          10  ",
        "    ----------------------------------------------------------------------",
        "    Maximum        3        3        6        3           11            13  ",
        "    ----------------------------------------------------------------------",
        "    Minimum        2        2        5        2           10            5  ",
        "    ----------------------------------------------------------------------",
        "    S.D.           .5       .577     .707     .707        .71           3.83  ",
        "    ----------------------------------------------------------------------",
        "    S.E.           .25      .33      .5       .5          .5            1.915  ",
        "    ----------------------------------------------------------------------",
        "    d - dead.",
        "    Max. longevity of male adult = 3 ",
        "    Max. longevity of female adult = 2 ",
    }},
    // Columns 1..6 with 66-character rules, then columns 7..12 with 70 after
    // three blank lines. A cohort of one female: no spread anywhere, and no
    // male for the longest male adult life.
    {"TenStagesSplitIntoTwoParts", test::lacewing, {
        "                                                                     Page 1 ",
        " ",
        " ",
        " ",
        "    Lacewing test",
        "    Treatment: Treatment 22C",
        " ",
        "    Table 1. Stage duration of each individual",
        "    ==================================================================",
        "    Indiv. Sex    Egg      L1       L2       L3       L4       L5 ",
        "    ------------------------------------------------------------------",
        "     1      F      1        1        1        1        1        1  ",
        "    ------------------------------------------------------------------",
        "    N              1        1        1        1        1        1  ",
        "    ------------------------------------------------------------------",
        "    Mean           1        1        1        1        1        1  ",
        "    ------------------------------------------------------------------",
        "    Maximum        1        1        1        1        1        1  ",
        "    ------------------------------------------------------------------",
        "    Minimum        1        1        1        1        1        1  ",
        "    ------------------------------------------------------------------",
        "    S.D.           -        -        -        -        -        - ",
        "    ------------------------------------------------------------------",
        "    S.E.           -        -        -        -        -        - ",
        "    ------------------------------------------------------------------",
        "    d - dead.",
        " ",
        " ",
        " ",
        "    Table 1. (Continued)",
        "    ======================================================================",
        "    Indiv. Sex    L6       L7       Pupa   Adult    Preadult    Longevity ",
        "    ----------------------------------------------------------------------",
        "     1      F      1        1        1        2           9             11  ",
        "    ----------------------------------------------------------------------",
        "    N              1        1        1        1           1             1  ",
        "    ----------------------------------------------------------------------",
        "    Mean           1        1        1        2           9             11  ",
        "    ----------------------------------------------------------------------",
        "    Maximum        1        1        1        2           9             11  ",
        "    ----------------------------------------------------------------------",
        "    Minimum        1        1        1        2           9             11  ",
        "    ----------------------------------------------------------------------",
        "    S.D.           -        -        -        -           -             -  ",
        "    ----------------------------------------------------------------------",
        "    S.E.           -        -        -        -           -             -  ",
        "    ----------------------------------------------------------------------",
        "    d - dead.",
        "    Max. longevity of male adult = - ",
        "    Max. longevity of female adult = 2 ",
    }},
    // The pre-adult S.D. and S.E. come from stage 1 at 3 decimals.
    {"TwoStagesTakeThePreadultPeriodFromStageOne", test::mites, {
        "                                                                     Page 1 ",
        " ",
        " ",
        " ",
        "    Mite test",
        "    Treatment: Treatment 20C",
        " ",
        "    Table 1. Stage duration of each individual",
        "    ==================================================",
        "    Indiv. Sex    NymphAdult    Preadult    Longevity ",
        "    --------------------------------------------------",
        "     1      F      2        4           2             6  ",
        "     2      M      3        2           3             5  ",
        "     3      N      1 d      -           -             1  ",
        "    --------------------------------------------------",
        "    N              2        2           2             3  ",
        "    --------------------------------------------------",
        "    Mean           2.5      3           2.5           4  ",
        "    --------------------------------------------------",
        "    Maximum        3        4           3             6  ",
        "    --------------------------------------------------",
        "    Minimum        2        2           2             1  ",
        "    --------------------------------------------------",
        "    S.D.           .707     1.414       .707          2.646  ",
        "    --------------------------------------------------",
        "    S.E.           .5       1           .5            1.528  ",
        "    --------------------------------------------------",
        "    d - dead.",
        "    Max. longevity of male adult = 2 ",
        "    Max. longevity of female adult = 4 ",
    }},
    // Nobody completed a stage or reached the adult stage: no stage or
    // pre-adult statistic exists (stage 1 alone gives the pre-adult S.E. when
    // m = 2), nor an adult of either sex.
    {"ValuesThatDoNotExistShowDashes", test::noAdults, {
        "                                                                     Page 1 ",
        " ",
        " ",
        " ",
        "    Spider mite test",
        "    Treatment: Treatment 30C",
        " ",
        "    Table 1. Stage duration of each individual",
        "    ==================================================",
        "    Indiv. Sex    NymphAdult    Preadult    Longevity ",
        "    --------------------------------------------------",
        "     1      N      2 d      -           -             2  ",
        "     2      N      3 d      -           -             3  ",
        "    --------------------------------------------------",
        "    N              0        0           0             2  ",
        "    --------------------------------------------------",
        "    Mean           -        -           -             2.5  ",
        "    --------------------------------------------------",
        "    Maximum        -        -           -             3  ",
        "    --------------------------------------------------",
        "    Minimum        -        -           -             2  ",
        "    --------------------------------------------------",
        "    S.D.           -        -           -             .707  ",
        "    --------------------------------------------------",
        "    S.E.           -        -           -             .5  ",
        "    --------------------------------------------------",
        "    d - dead.",
        "    Max. longevity of male adult = - ",
        "    Max. longevity of female adult = - ",
    }},
};

// ValuesIn takes the whole array, so a new entry in kTables becomes a test without any change
// here. The lambda replaces googletest's default index, giving names such as
// Cohorts/StageDurationTable.PrintsTheWholeTable/TenStagesSplitIntoTwoParts, which can be used in
// a test filter.
INSTANTIATE_TEST_SUITE_P(Cohorts, StageDurationTable, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// Checks one row only; the statistics below it are not compared for a time unit other than the
// cohort's own.
TEST(StageDurationTableTimeUnit, ScalesTheDurationsShown)
{
    // The same cohort as in the first table case, where individual 3 shows 3, 2 and "4 d", so the
    // scaled row can be compared with a known one.
    CohortStore s = test::ladybirds();
    // Must be set before the call below, which copies the store. Halves are exact in binary, so no
    // rounding blurs the result: 3 * 0.5 = 1.5, 2 * 0.5 = 1 and 4 * 0.5 = 2.
    s.TimeUnit = 0.5;
    const std::string table = stageDurationTable(s);
    // The blanks are part of the match, so a shifted column fails as well as a wrong value. The
    // death mark must stay beside the scaled duration. The text sought ends before the longevity,
    // which is therefore not checked. On failure the whole table is printed, as a failed find
    // alone would not show what differs.
    EXPECT_NE(table.find("     3      N      1.5      1        2 d      -           -  "), std::string::npos) << table;
}

} // namespace
} // namespace kolmar
