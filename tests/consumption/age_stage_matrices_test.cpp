// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "consumption_fixture.h"

namespace kolmar::test {
namespace {

// Compares the age-stage matrices computed from small written-out records with values worked by
// hand. A Cell is one expected value at age x and column j; run and join build lists of them, and
// expectMatrix checks a whole matrix, so values in unexpected places are found too. The table of
// cases covers single individuals and a cohort of two, and the last test does the same for
// consumption rates. life01 must run before life03 in both tests.
struct Cell {
    int x, j;
    double v;
};

// Cells (x, j, 1) for ages from..to of column j.
std::vector<Cell> run(int j, int from, int to, double v = 1)
{
    std::vector<Cell> cells;
    // Both ends are included: run(2, 2, 4) gives ages 2, 3 and 4 of column 2.
    for (int x = from; x <= to; ++x)
        cells.push_back({x, j, v});
    return cells;
}

std::vector<Cell> join(std::initializer_list<std::vector<Cell>> parts)
{
    std::vector<Cell> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Every cell of rows 0..MaxAge, columns 1..m+1 is the expected one, or 0.
template <typename T>
void expectMatrix(const CohortStore& s, const Grid<T>& g, const std::vector<Cell>& cells, const char* name)
{
    std::map<std::pair<int, int>, double> expected;
    // A cell listed twice keeps its last value and is not summed, so two individuals in one cell
    // are written as one Cell with the value 2.
    for (const Cell& c : cells)
        expected[{c.x, c.j}] = c.v;
    for (int x = 0; x <= s.MaxAge; ++x)
        for (int j = 1; j <= s.StageCount + 1; ++j) {
            auto it = expected.find({x, j});
            EXPECT_DOUBLE_EQ(g(x, j), it == expected.end() ? 0.0 : it->second) << name << "(" << x << "," << j << ")";
        }
}

struct WalkCase {
    const char* name;
    std::string records;
    int n;
    std::vector<Cell> N, G, D;
    std::vector<std::pair<int, int>> ranges; // columns 1..m+1
    std::vector<double> Sj;                  // columns 1..m+1
};

TEST(AgeStageMatrices, WorkedRecords)
{
    // Durations 2,3,6,2 fill ages 0-1, 2-4, 5-10 and 11-12. g is 1 at each age of a stage but its
    // last, where d takes over if the next stage is reached. A negative duration -k means k units
    // in the stage and then death: -4 from age 5 gives ages 5 to 8 and no d. A column nobody
    // enters has the range 0 to -1.
    const WalkCase cases[] = {
        {"female 2,3,6,2",
         "1,F,2,3,6,2,-1,2,5,5,-1,-1,1,1,-1\n",
         1,
         join({run(1, 0, 1), run(2, 2, 4), run(3, 5, 10), run(4, 11, 12)}),
         join({run(1, 0, 0), run(2, 2, 3), run(3, 5, 9), run(4, 11, 11)}),
         {{1, 1, 1}, {4, 2, 1}, {10, 3, 1}},
         {{0, 1}, {2, 4}, {5, 10}, {11, 12}, {0, -1}},
         {2, 3, 6, 2, 0}},
        {"male 2,3,6,2: adult days in column m+1, the passage in d(x,m)",
         "1,M,2,3,6,2,-1,2,5,5,-1,-1,1,1,-1\n",
         1,
         join({run(1, 0, 1), run(2, 2, 4), run(3, 5, 10), run(5, 11, 12)}),
         join({run(1, 0, 0), run(2, 2, 3), run(3, 5, 9), run(5, 11, 11)}),
         {{1, 1, 1}, {4, 2, 1}, {10, 4, 1}},
         {{0, 1}, {2, 4}, {5, 10}, {0, -1}, {11, 12}},
         {2, 3, 6, 0, 2}},
        {"N dying after 4 units as pupa",
         "1,N,3,2,-4,-1,-1,-1\n",
         1,
         join({run(1, 0, 2), run(2, 3, 4), run(3, 5, 8)}),
         join({run(1, 0, 1), run(2, 3, 3), run(3, 5, 7)}),
         {{2, 1, 1}, {4, 2, 1}},
         {{0, 2}, {3, 4}, {5, 8}, {0, -1}, {0, -1}},
         {3, 2, 4, 0, 0}},
        {"duration -1 in stage 1",
         "1,N,-1,-1\n",
         1,
         {{0, 1, 1}},
         {},
         {},
         {{0, 0}, {0, -1}, {0, -1}, {0, -1}, {0, -1}},
         {1, 0, 0, 0, 0}},
        {"of two in (1,1) one develops and one dies",
         "1,F,2,1,1,1,-1,-1,-1,-1\n2,N,-2,-1\n",
         2,
         {{0, 1, 2}, {1, 1, 2}, {2, 2, 1}, {3, 3, 1}, {4, 4, 1}},
         {{0, 1, 1}},
         {{1, 1, 0.5}, {2, 2, 1}, {3, 3, 1}},
         {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {0, -1}},
         {2, 0.5, 0.5, 0.5, 0}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        CohortStore s = readCohort(cohortText(c.records, c.n));
        life01(s);
        life03(s);
        expectMatrix(s, s.Nxj, c.N, "n");
        expectMatrix(s, s.Gxj, c.G, "g");
        expectMatrix(s, s.Dxj, c.D, "d");
        // Five columns, because the default header has m = 4 and males have column m + 1.
        for (int j = 1; j <= 5; ++j) {
            EXPECT_EQ(s.StageAgeRange(j, 1), c.ranges[j - 1].first) << "first age of column " << j;
            EXPECT_EQ(s.StageAgeRange(j, 2), c.ranges[j - 1].second) << "last age of column " << j;
            // s(j) is the sum of n over the ages divided by the cohort size. In the last case the
            // eggs give (2 + 2) / 2 = 2 and each later stage of the female 1 / 2.
            EXPECT_DOUBLE_EQ(s.Sj[j], c.Sj[j - 1]) << "s(" << j << ")";
        }
        // Everyone starts as an egg at age 0, whatever follows.
        EXPECT_EQ(s.Sxj(0, 1), 1);
    }
}

TEST(AgeStageMatrices, ConsumptionRateIsTotalPerIndividualPresent)
{
    // Two larvae at age 3 eat 5 and 3; one female adult eats 1 at age 11.
    CohortStore s = readCohort(cohortText("1,F,2,3,6,2,-1,2,5,5,-1,-1,1,1,-1\n"
                                          "2,N,2,2,-1,-1,4,3,-1,-1\n",
                                          2));
    life01(s);
    life03(s);
    // (5 + 3) / 2 = 4 at age 3, and (2 + 4) / 2 = 3 at age 2.
    EXPECT_DOUBLE_EQ(s.Cxj(3, 2), 4);
    EXPECT_DOUBLE_EQ(s.Cxj(2, 2), 3);
    // Divided by the one female present, not by the cohort of 2.
    EXPECT_DOUBLE_EQ(s.Cxj(11, 4), 1);
    EXPECT_DOUBLE_EQ(s.Cxj(6, 3), 0);
    EXPECT_DOUBLE_EQ(s.Sxj(3, 2), 1);
    // Survival, in contrast, is divided by the whole cohort: at age 5 only the female is left, 1
    // of 2.
    EXPECT_DOUBLE_EQ(s.Sxj(5, 3), 0.5);
    EXPECT_DOUBLE_EQ(s.Dxj(3, 2), 0.5); // the N larva becomes a pupa...
    EXPECT_DOUBLE_EQ(s.Nxj(4, 3), 1);   // ...and dies after one day as pupa
}

} // namespace
} // namespace kolmar::test
