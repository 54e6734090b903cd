// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "individual_cohorts.h"
#include "consumption/individual_consumption.h"
#include "reports/stage_consumption_tables.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::crlf;

// The store as the stage duration table leaves it: page 1, table 1.
CohortStore afterStageDurations(CohortStore s)
{
    // The survivors' table is expected under "Page 2", so its writer steps the page number on from
    // this value before it prints the heading. Any other start would change the page line of every
    // expected text.
    s.PageNo = 1;
    // Stepped on in the same way as the page: from 1 the survivors' table becomes Table 2 and the
    // entrants' table after it Table 3. The number also returns in the heading "Table 2.
    // (Continued)" of a table that is split into parts.
    s.TableNo = 1;
    // The store came in by value, so the caller's own store keeps its numbers and the changed one
    // has to be handed back.
    return s;
}

// Gives the bytes of the survivors' table alone. An individual counts in a stage's statistics here
// if it completed that stage: the ladybirds' larvae ate 12, 11.5, 8 and 7, but the one with 7 died
// as a larva and is marked "d", so N is 3 and the mean is 31.5 / 3 = 10.5. The Total column still
// takes in all four individuals: 14 + 17.5 + 8 + 7 = 46.5, and 46.5 / 4 = 11.625.
std::string survivedStageTable(CohortStore s)
{
    // The store is moved into the helper and the result assigned back. Nothing reads s between the
    // two, so its moved-from state does not matter.
    s = afterStageDurations(std::move(s));
    // Has to come before the writer, which prints a Preadult column with statistics of its own.
    // For the ladybirds these rest on the two individuals that became adult: (12 + 11.5) / 2 =
    // 11.75, with an S.D. of .354 and an S.E. of .354 / sqrt(2) = .25.
    computePreadultConsumption(s);
    // The entrants' net consumption is not computed on this path, so these cases also show that
    // the survivors' table prints in full without it. A change that makes this writer depend on
    // computeEntrantNetConsumption would have to add that call here.
    PrintStageSurvivedConsumption(s);
    // Nothing was printed before the table, so the report holds this one table from its leading
    // "\b" line to its last note.
    return s.Report.out().bytes();
}

// Gives the bytes of the entrants' table alone, printed after the survivors' table as in the main
// report. Here everyone who entered a stage counts in it, whether or not it was completed: the
// ladybirds' larva column has N 4 and the mean (12 + 11.5 + 8 + 7) / 4 = 9.625, where the
// survivors' table has N 3 and 10.5. Both tables are checked on the same cohorts, so a mix-up of
// the two rules shows at once.
std::string enteredStageTable(CohortStore s)
{
    // Sets the numbers for the survivors' table, not for the entrants' one. The table printed in
    // between moves them from 1 to 2, and the entrants' writer then moves them to 3.
    s = afterStageDurations(std::move(s));
    // The Preadult column of this table includes those that died before the adult stage: ladybirds
    // 3 and 4 show 8 and 7 here and "-" in the survivors' table. Its N is therefore 4 and not 2.
    computePreadultConsumption(s);
    // Placed before both writers, as in the full run of the tables. The notes under the entrants'
    // table list net rates per stage, which are shares of the whole cohort: the one female
    // ladybird ate 2 as an adult, and 2 / 4 = .5; the one male ate 6, and 6 / 4 = 1.5. With the
    // larva's 9.625 the sum is 11.625, equal to the mean of the individual totals, 46.5 / 4.
    computeEntrantNetConsumption(s);
    // Run for what it leaves in the store, not for its text: it takes the page and table numbers
    // to 2, so that the next table is headed Page 3 and Table 3. Without it the headings would be
    // one too low, while the note under the entrants' table speaks of "that in Table 2".
    PrintStageSurvivedConsumption(s);
    // Empties the report of the survivors' table, whose bytes are dropped here. The page and table
    // numbers are fields of the store and keep their values. Without this line the returned text
    // would start with the wrong table and no entrants' case could match.
    s.Report.out().take();
    // This table splits the adults by sex and then joins them again. The ladybirds have one female
    // with 2 and one male with 6, so each sex has N 1 and no spread, while the Adult column has N
    // 2, mean 4, S.D. 2.828 and S.E. 2.
    PrintStageConsumptionAllIndAtBeginning(s);
    // Holds what was printed since the report was emptied, which is the entrants' table and
    // nothing before it.
    return s.Report.out().bytes();
}

// One of the two tables printed whole for one of the hand-filled cohorts.
struct TableCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold
    // nothing but letters, digits and underscores; GoogleTest refuses other names.
    const char* name;
    // Either survivedStageTable or enteredStageTable. Both take the store by value and return the
    // finished bytes, so the test body needs no branch for the kind of table.
    std::string (*table)(CohortStore);
    // A function and not a finished store: the cohort is built when the test runs, so each case
    // starts from a fresh one and no case sees the page numbers or the report left by another.
    CohortStore (*cohort)();
    // The expected text line by line, without line ends. Trailing blanks are part of it, since the
    // comparison is exact: a row that ends in two spaces fails if the writer prints one.
    std::vector<std::string> lines;
};

// A case shows by its name in the test list and in failure messages.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// Needs no members, as each case builds its own store and there is nothing to set up or share. The
// class gives TEST_P its name and the type of its parameter.
class StageConsumptionTable : public testing::TestWithParam<TableCase> {};

// Runs once for each entry of kTables. The whole text is compared at once, so headings, rules,
// column widths, statistics and notes are all held fixed, and a wanted change of layout means
// editing each expected text it touches.
TEST_P(StageConsumptionTable, PrintsTheWholeTable)
{
    // A reference is enough: GoogleTest keeps the parameter alive for as long as the test runs.
    const TableCase& c = GetParam();
    // The cohort is built, passed on by value and printed within this one expression. The printed
    // bytes stand on the left and the expected ones on the right, and the case name is added
    // because a difference in a text this long is hard to place.
    EXPECT_EQ(c.table(c.cohort()), crlf(c.lines)) << c.name;
}

const TableCase kTables[] = {
    // Individual 3 died as a pupa having eaten nothing in it, individual 4 as
    // a larva having eaten 7: no pre-adult value for either.
    {"SurvivedFourStagesFitOnePartWithSeventySevenColumnRules", survivedStageTable, test::ladybirds, {
        "\b",
        "                                                                     Page 2 ",
        " ",
        "    Table 2. Stage consumption rate P(x,j) of each individual (survived this stage)",
        "          x: individual, j: stage",
        "    =============================================================================",
        "    Indiv.  Sex     Egg       Larva     Pupa      Adult      Preadult    Total ",
        "    -----------------------------------------------------------------------------",
        "     1       F      0         12        0         2           12         14  ",
        "     2       M      0         11.5      0         6           11.5       17.5  ",
        "     3       N      0         8         0 d       -           -          8  ",
        "     4       N      0         7 d       -         -           -          7  ",
        "    -----------------------------------------------------------------------------",
        "    N               4         3         2         2           2          4  ",
        "    -----------------------------------------------------------------------------",
        "    Mean            0         10.5      0         4           11.75      11.62  ",
        "    -----------------------------------------------------------------------------",
        "    Maximum         0         12        0         6           12         17.5  ",
        "    -----------------------------------------------------------------------------",
        "    Minimum         0         8         0         2           11.5       7  ",
        "    -----------------------------------------------------------------------------",
        "    S.D.            0         2.179     0         2.828       .354       4.99  ",
        "    -----------------------------------------------------------------------------",
        "    S.E.            0         1.26      0         2           .25        2.495  ",
        "    -----------------------------------------------------------------------------",
        "    d - dead.",
        "    Max. predation rate of male predator = 17.5 ",
        "    Min. predation rate of male predator = 17.5 ",
        "    Max. predation rate of female predator = 14 ",
        "    Min. predation rate of female predator = 14 ",
        "    The effective consumer (predator) (Nc or Np) = 4 ",
        "    The mean consumption (predation) rate (C-bar or P-bar) of effective consumer (predator) = 11.62 ",
        "    The total consumption (predation) of the cohort = 46.5 ",
        "    The mean consumption (predation) rate of all individuals is exactly the net predation rate (C0 or P0).",
    }},
    {"SurvivedTenStagesSplitIntoTwoParts", survivedStageTable, test::lacewing, {
        "\b",
        "                                                                     Page 2 ",
        " ",
        "    Table 2. Stage consumption rate P(x,j) of each individual (survived this stage)",
        "          x: individual, j: stage",
        "    =============================================================================",
        "    Indiv.  Sex     Egg       L1        L2        L3        L4        L5 ",
        "    -----------------------------------------------------------------------------",
        "     1       F      0         1         2         3         4         5  ",
        "    -----------------------------------------------------------------------------",
        "    N               1         1         1         1         1         1  ",
        "    -----------------------------------------------------------------------------",
        "    Mean            0         1         2         3         4         5  ",
        "    -----------------------------------------------------------------------------",
        "    Maximum         0         1         2         3         4         5  ",
        "    -----------------------------------------------------------------------------",
        "    Minimum         0         1         2         3         4         5  ",
        "    -----------------------------------------------------------------------------",
        "    S.D.            -         -         -         -         -         - ",
        "    -----------------------------------------------------------------------------",
        "    S.E.            -         -         -         -         -         - ",
        "    -----------------------------------------------------------------------------",
        "    d - dead.",
        " ",
        " ",
        " ",
        "    Table 2. (Continued)",
        "    =============================================================================",
        "    Indiv.  Sex     L6        L7        Pupa      Adult      Preadult    Total ",
        "    -----------------------------------------------------------------------------",
        "     1       F      6         7         0         6           28         34  ",
        "    -----------------------------------------------------------------------------",
        "    N               1         1         1         1           1          1  ",
        "    -----------------------------------------------------------------------------",
        "    Mean            6         7         0         6           28         34  ",
        "    -----------------------------------------------------------------------------",
        "    Maximum         6         7         0         6           28         34  ",
        "    -----------------------------------------------------------------------------",
        "    Minimum         6         7         0         6           28         34  ",
        "    -----------------------------------------------------------------------------",
        "    S.D.            -         -         -         -           -          -  ",
        "    -----------------------------------------------------------------------------",
        "    S.E.            -         -         -         -           -          -  ",
        "    -----------------------------------------------------------------------------",
        "    d - dead.",
        "    Max. predation rate of male predator = - ",
        "    Min. predation rate of male predator = - ",
        "    Max. predation rate of female predator = 34 ",
        "    Min. predation rate of female predator = 34 ",
        "    The effective consumer (predator) (Nc or Np) = 1 ",
        "    The mean consumption (predation) rate (C-bar or P-bar) of effective consumer (predator) = 34 ",
        "    The total consumption (predation) of the cohort = 34 ",
        "    The mean consumption (predation) rate of all individuals is exactly the net predation rate (C0 or P0).",
    }},
    // Female and male types of one individual each: their adult mean exists,
    // their spread does not.
    {"EnteredFourStagesWithAdultsSplitBySex", enteredStageTable, test::ladybirds, {
        "\b",
        "                                                                     Page 3 ",
        " ",
        "    Table 3. Stage consumption rate U(x,j) of each individual (entered this stage)",
        "          x: individual, j: stage.",
        "    =================================================================================================",
        "    Indiv.  Sex     Egg       Larva     Pupa      Preadult  Female    Male      Adult     Feeding days",
        "    -------------------------------------------------------------------------------------------------",
        "     1       F      0         12        0         12        2         -         2         5 ",
        "     2       M      0         11.5      0         11.5      -         6         6         6 ",
        "     3       N      0         8         0 d       8         -         -         _         2 ",
        "     4       N      0         7 d       -         7         -         -         _         2 ",
        "    -------------------------------------------------------------------------------------------------",
        "    N               4         4         3         4         1         1         2 ",
        "    -------------------------------------------------------------------------------------------------",
        "    Mean            0         9.62      0         9.62      2         6         4 ",
        "    -------------------------------------------------------------------------------------------------",
        "    Maximum         0         12        0         12        2         6         6 ",
        "    -------------------------------------------------------------------------------------------------",
        "    Minimum         0         7         0         7         2         6         2 ",
        "    -------------------------------------------------------------------------------------------------",
        "    S.D.            0         2.496     0         2.496     -         -         2.828 ",
        "    -------------------------------------------------------------------------------------------------",
        "    S.E.            0         1.25      0         1.25      -         -         2 ",
        "    -------------------------------------------------------------------------------------------------",
        "    d - dead.",
        "    The mean consumption (predation) rate of a stage is calculated based on all individuals entered that stage.",
        "    If there is mortality during a stage, this mean will be lower than that in Table 2.",
        "    The stage-specific net predation rates are: ",
        "    Egg 0 ,Larva 9.625 ,Pupa 0 ,Female .5 , Male 1.5 ",
        "    The sum of all stage-specific net consumption rate = 11.625 . It is the net predation rate.",
        "    Due to the rounding-off in the calculation of c(x,j), there might be minor difference.",
    }},
    {"EnteredTenStagesInOnePart", enteredStageTable, test::lacewing, {
        "\b",
        "                                                                     Page 3 ",
        " ",
        "    Table 3. Stage consumption rate U(x,j) of each individual (entered this stage)",
        "          x: individual, j: stage.",
        "    =============================================================================================================================================================",
        "    Indiv.  Sex     Egg       L1        L2        L3        L4        L5        L6        L7        Pupa      Preadult  Female    Male      Adult     Feeding days",
        "    -------------------------------------------------------------------------------------------------------------------------------------------------------------",
        "     1       F      0         1         2         3         4         5         6         7         0         28        6         -         6         9 ",
        "    -------------------------------------------------------------------------------------------------------------------------------------------------------------",
        "    N               1         1         1         1         1         1         1         1         1         1         1         0         1 ",
        "    -------------------------------------------------------------------------------------------------------------------------------------------------------------",
        "    Mean            0         1         2         3         4         5         6         7         0         28        6         -         6 ",
        "    -------------------------------------------------------------------------------------------------------------------------------------------------------------",
        "    Maximum         0         1         2         3         4         5         6         7         0         28        6         -         6 ",
        "    -------------------------------------------------------------------------------------------------------------------------------------------------------------",
        "    Minimum         0         1         2         3         4         5         6         7         0         28        6         -         6 ",
        "    -------------------------------------------------------------------------------------------------------------------------------------------------------------",
        "    S.D.            -         -         -         -         -         -         -         -         -         -         -         -         - ",
        "    -------------------------------------------------------------------------------------------------------------------------------------------------------------",
        "    S.E.            -         -         -         -         -         -         -         -         -         -         -         -         - ",
        "    -------------------------------------------------------------------------------------------------------------------------------------------------------------",
        "    d - dead.",
        "    The mean consumption (predation) rate of a stage is calculated based on all individuals entered that stage.",
        "    If there is mortality during a stage, this mean will be lower than that in Table 2.",
        "    The stage-specific net predation rates are: ",
        "    Egg 0 ,L1 1 ,L2 2 ,L3 3 ,L4 4 ,L5 5 ,L6 6 ,L7 7 ,Pupa 0 ,Female 6 , Male 0 ",
        "    The sum of all stage-specific net consumption rate = 34 . It is the net predation rate.",
        "    Due to the rounding-off in the calculation of c(x,j), there might be minor difference.",
    }},
    // Nobody completed stage 1 or reached the adult stage: no pre-adult
    // statistic of survivors, no sex extremes, no adult statistic.
    {"SurvivedNoAdultShowsDashesForValuesThatDoNotExist", survivedStageTable, test::noAdults, {
        "\b",
        "                                                                     Page 2 ",
        " ",
        "    Table 2. Stage consumption rate P(x,j) of each individual (survived this stage)",
        "          x: individual, j: stage",
        "    =========================================================",
        "    Indiv.  Sex     Nymph     Adult      Preadult    Total ",
        "    ---------------------------------------------------------",
        "     1       N      1 d       -           -          1  ",
        "     2       N      0 d       -           -          0  ",
        "    ---------------------------------------------------------",
        "    N               0         0           0          2  ",
        "    ---------------------------------------------------------",
        "    Mean            -         -           -          .5  ",
        "    ---------------------------------------------------------",
        "    Maximum         -         -           -          1  ",
        "    ---------------------------------------------------------",
        "    Minimum         -         -           -          0  ",
        "    ---------------------------------------------------------",
        "    S.D.            -         -           -          .707  ",
        "    ---------------------------------------------------------",
        "    S.E.            -         -           -          .5  ",
        "    ---------------------------------------------------------",
        "    d - dead.",
        "    Max. predation rate of male predator = - ",
        "    Min. predation rate of male predator = - ",
        "    Max. predation rate of female predator = - ",
        "    Min. predation rate of female predator = - ",
        "    The effective consumer (predator) (Nc or Np) = 1 ",
        "    The mean consumption (predation) rate (C-bar or P-bar) of effective consumer (predator) = 1 ",
        "    The total consumption (predation) of the cohort = 1 ",
        "    The mean consumption (predation) rate of all individuals is exactly the net predation rate (C0 or P0).",
    }},
    // Nobody reached the adult stage: no adult statistic of either sex.
    {"EnteredNoAdultShowsDashesForValuesThatDoNotExist", enteredStageTable, test::noAdults, {
        "\b",
        "                                                                     Page 3 ",
        " ",
        "    Table 3. Stage consumption rate U(x,j) of each individual (entered this stage)",
        "          x: individual, j: stage.",
        "    =============================================================================",
        "    Indiv.  Sex     Nymph     Preadult  Female    Male      Adult     Feeding days",
        "    -----------------------------------------------------------------------------",
        "     1       N      1 d       1         -         -         _         1 ",
        "     2       N      0 d       0         -         -         _         0 ",
        "    -----------------------------------------------------------------------------",
        "    N               2         2         0         0         0 ",
        "    -----------------------------------------------------------------------------",
        "    Mean            -         .5        -         -         - ",
        "    -----------------------------------------------------------------------------",
        "    Maximum         1         1         -         -         - ",
        "    -----------------------------------------------------------------------------",
        "    Minimum         0         0         -         -         - ",
        "    -----------------------------------------------------------------------------",
        "    S.D.            -         .707      -         -         - ",
        "    -----------------------------------------------------------------------------",
        "    S.E.            .5        .5        -         -         - ",
        "    -----------------------------------------------------------------------------",
        "    d - dead.",
        "    The mean consumption (predation) rate of a stage is calculated based on all individuals entered that stage.",
        "    If there is mortality during a stage, this mean will be lower than that in Table 2.",
        "    The stage-specific net predation rates are: ",
        "    Nymph .5 ,Female 0 , Male 0 ",
        "    The sum of all stage-specific net consumption rate = .5 . It is the net predation rate.",
        "    Due to the rounding-off in the calculation of c(x,j), there might be minor difference.",
    }},
};

// ValuesIn copies the cases out of the array, so a new entry in kTables becomes a test without a
// change here. The function at the end replaces the default running numbers by the case's name,
// which lets a single table be picked with a test filter, for instance by
// "EnteredTenStagesInOnePart".
INSTANTIATE_TEST_SUITE_P(Cohorts, StageConsumptionTable, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kolmar
