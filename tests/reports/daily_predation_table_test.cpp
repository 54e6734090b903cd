// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "individual_cohorts.h"
#include "reports/daily_predation_table.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::crlf;

std::vector<std::string> linesOf(const std::string& bytes)
{
    // Blank lines are kept as empty strings, so indices match the lines of the report. Text after
    // the last line break is dropped.
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(bytes.substr(from, end - from));
    return lines;
}

// One female living 25 units (nymph 10, adult 15) that never eats: a table of
// ages 0..24 and the Total column, MaxReadAge 25.
CohortStore longLivedFasting()
{
    // A record holds the number, the code letter and the stage durations, then one value per day,
    // with -1 closing each stage: ten zeros for the nymph and fifteen for the adult.
    std::string record = "1,F,10,15";
    for (int k = 0; k < 10; ++k)
        record += ",0";
    record += ",-1";
    for (int k = 0; k < 15; ++k)
        record += ",0";
    record += ",-1\n";
    CohortStore s;
    readDataText(s, "Fasting test\nE. User\nTreatment 15C\n1\n3,2\nF,Nymph,Female\nM,Nymph,Male\nN,Nymph,N\n"
                    "Nymph,Nymph\n" + record);
    // Individuals count from 1 and ages from 0. The counts and statistics are filled in by hand
    // because the table is printed without the steps that would normally leave them.
    s.IndLongevityUnits[1] = 25;
    for (int x = 0; x < 25; ++x) {
        // One individual is alive at every age and eats 0, so each column has N = 1, mean 0 and no
        // spread.
        s.AliveCount[x] = 1;
        s.DailyConsStat[x] = test::statOf({0});
    }
    s.TotalConsStat = test::statOf({0});
    return s;
}

TEST(DailyPredationTable, SevenColumnsFitOnePage)
{
    CohortStore s = test::mites();
    // The counters hold the last numbers used, so this table becomes Table 4 on Page 4.
    s.PageNo = 3;
    s.TableNo = 3;
    life12(s);
    EXPECT_EQ(s.PageNo, 4);
    EXPECT_EQ(s.TableNo, 4);
    // Individual 2 lived 5 units and individual 3 one unit: "0 d" at the age
    // after the last one, "-" beyond. The Sum row's Total, 2.8, is printed
    // rounded. One individual alive at age 5 has no spread.
    EXPECT_EQ(s.Report.out().bytes(), crlf({
        "\b",
        "                                                                     Page 4 ",
        " ",
        " ",
        " ",
        " ",
        "    Project: Mite test",
        "    Name: B. User",
        "    Treatment: Treatment 20C",
        " ",
        "    Table 4. Daily predation rate of each individual",
        "    =======================================================================",
        "    Indiv.                            Age interval",
        "     no.     0-<1     1-<2     2-<3     3-<4     4-<5     5-<6    Total ",
        "    -----------------------------------------------------------------------",
        "     1        1.4      0        0        0        0        0        1.4  ",
        "     2        0        1.4      0        0        0        0 d      1.4  ",
        "     3        0        0 d      -        -        -        -        0  ",
        "    -----------------------------------------------------------------------",
        "    N         3        2        2        2        2        1        3  ",
        "    -----------------------------------------------------------------------",
        "    Sum       1.4      1.4      0        0        0        0        2.8  ",
        "    -----------------------------------------------------------------------",
        "    Mean      .47      .7       0        0        0        0        .93  ",
        "    -----------------------------------------------------------------------",
        "    S.D.      .808     .99      0        0        0       -         .808  ",
        "    -----------------------------------------------------------------------",
        "    S.E.      .467     .7       0        0        0       -         .467  ",
        "    -----------------------------------------------------------------------",
        "    d - dead.",
        "    Maximum consumption rate = 1.4 ",
        "    Maximum daily consumption rate = 1.4 ",
        "    The effective consumer (predator) (Nc or Np) = 2 ",
        "    The mean consumption (predation) rate (C-bar or P-bar) of effective consumer (predator) = 1.4 ",
    }));
}

TEST(DailyPredationTable, TwentyFiveAgesTakeThreePages)
{
    CohortStore s = longLivedFasting();
    // The page split depends on this number: 25 ages and the Total make 26 columns, or 10 + 10 + 6
    // on three pages. With another value the checks below would mean nothing, so the test stops
    // here.
    ASSERT_EQ(s.MaxReadAge, 25);
    life12(s);
    // Pages go up with each part, but the table number goes up once, and later parts repeat it
    // with "(Continued)".
    EXPECT_EQ(s.PageNo, 3);
    EXPECT_EQ(s.TableNo, 1);
    const std::vector<std::string> lines = linesOf(s.Report.out().bytes());
    // Compares whole lines, not parts of them, and returns all positions, so the checks can count
    // occurrences as well as locate one.
    auto find = [&](const std::string& line) {
        std::vector<std::size_t> at;
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (lines[k] == line)
                at.push_back(k);
        return at;
    };
    EXPECT_EQ(find("\b").size(), 3u);
    for (const char* page : {"Page 1 ", "Page 2 ", "Page 3 "})
        EXPECT_EQ(find(std::string(69, ' ') + page).size(), 1u) << page;
    EXPECT_EQ(find("    Table 1. Daily predation rate of each individual").size(), 1u);
    EXPECT_EQ(find("    Table 1. (Continued)").size(), 2u);
    // Pages of ten ages: rules of 98 characters, then 62 on the page of ages 20..25.
    EXPECT_EQ(find("    " + std::string(98, '=')).size(), 2u);
    // Nine characters per column and eight for the row label: 10 * 9 + 8 = 98 and 6 * 9 + 8 = 62.
    EXPECT_EQ(find("    " + std::string(62, '=')).size(), 1u);
    // The first page has ten ages and no Total, which appears with the last ages.
    EXPECT_EQ(find("     no.     0-<1     1-<2     2-<3     3-<4     4-<5     5-<6     6-<7     7-<8     8-<9     9-<10 ")
                  .size(),
              1u);

    // The last page whole: nobody ate, so there is no effective predator, and
    // a cohort of one has no spread of the totals.
    const std::size_t last = find("    Table 1. (Continued)").back();
    const std::vector<std::string> lastPage(lines.begin() + static_cast<std::ptrdiff_t>(last), lines.end());
    // A single individual gives dashes for S.D. and S.E., and the one under Total stands a column
    // further right than the others. With no effective predator the mean over them has no divisor
    // and prints a dash, while both maxima print 0.
    EXPECT_EQ(lastPage, (std::vector<std::string>{
        "    Table 1. (Continued)",
        "    ==============================================================",
        "    Indiv.                        Age interval",
        "     no.     20-<21   21-<22   22-<23   23-<24   24-<25    Total ",
        "    --------------------------------------------------------------",
        "     1        0        0        0        0        0        0  ",
        "    --------------------------------------------------------------",
        "    N         1        1        1        1        1        1  ",
        "    --------------------------------------------------------------",
        "    Sum       0        0        0        0        0        0  ",
        "    --------------------------------------------------------------",
        "    Mean      0        0        0        0        0        0  ",
        "    --------------------------------------------------------------",
        "    S.D.     -        -        -        -        -         -  ",
        "    --------------------------------------------------------------",
        "    S.E.     -        -        -        -        -         -  ",
        "    --------------------------------------------------------------",
        "    d - dead.",
        "    Maximum consumption rate = 0 ",
        "    Maximum daily consumption rate = 0 ",
        "    The effective consumer (predator) (Nc or Np) = 0 ",
        "    The mean consumption (predation) rate (C-bar or P-bar) of effective consumer (predator) = - ",
    }));
}

TEST(DailyPredationTable, AgeIntervalsAreInDays)
{
    CohortStore s = test::mites();
    // Ages are counted in units of half a day, so the limits are the unit number times .5: the
    // first interval is 0 to .5 and the sixth 2.5 to 3.
    s.TimeUnit = 0.5;
    life12(s);
    const std::vector<std::string> lines = linesOf(s.Report.out().bytes());
    // Index 13 is the line of the intervals, after the page break, the page number, the project
    // lines, the title and the rule; the guard keeps the access within the list.
    ASSERT_GT(lines.size(), 13u);
    EXPECT_EQ(lines[13], "     no.     0-<.5    .5-<1    1-<1.5   1.5-<2   2-<2.5   2.5-<3    Total ");
}

} // namespace
} // namespace kolmar
