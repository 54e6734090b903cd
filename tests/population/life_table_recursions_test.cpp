// SPDX-License-Identifier: GPL-3.0-or-later
// The two-sex life table against its defining recursions on generated
// cohorts, with g(x,j), d(x,j) of the age-stage matrices (the males leave the
// last pre-adult stage m-1 through d(x,m)) and u days per time unit:
//   j < m-1:  X(x,j)   = h + g(x,j)X(x+1,j) + d(x,j)X(x+1,j+1)
//   j = m-1:  X(x,m-1) = h + g X(x+1,m-1) + d(x,m-1)X(x+1,m) + d(x,m)X(x+1,m+1)
//   j >= m:   X(x,j)   = h + g(x,j)X(x+1,j)
// for X = e with h = u, and X = v with h = f(x,j) and every transition term
// times λ_u⁻¹; and the stable distribution as an eigenvector:
//   λ_u a(x+1,·) = (the projection of a(x,·)),  λ_u a(0,1) = Σ_x f(x,m)a(x,m);
// then one cohort worked by hand, with its numbers here.
#include "population/life_table.h"

#include <cmath>

#include <gtest/gtest.h>

#include "consumption/consumption_fixture.h"
#include "population/life_table_fixture.h"
#include "support/cohort_generator.h"

namespace kolmar::test {
namespace {

// The right-hand side of the recursion of X at (x, j): h plus the transition
// terms, each times w.
double recursion(const CohortStore& s, const Grid<double>& X, int x, int j, int m, double h, double w)
{
    const auto at = [&](int k) { return s.Nxj(x + 1, k) > 0 ? X(x + 1, k) : 0.0; };
    double next = s.Gxj(x, j) * at(j);
    if (j < m - 1)
        next += s.Dxj(x, j) * at(j + 1);
    else if (j == m - 1)
        next += s.Dxj(x, m - 1) * at(m) + s.Dxj(x, m) * at(m + 1);
    return h + w * next;
}

TEST(LifeTableRecursions, ExpectancyReproductiveValueAndStableDistributionOnGeneratedCohorts)
{
    struct Case {
        std::uint64_t seed;
        int stages;
        double timeUnit;
    } cases[] = {{31, 3, 1}, {32, 4, 1}, {33, 5, 0.5}, {34, 6, 1}, {35, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        CohortSpec spec;
        spec.seed = c.seed;
        spec.cohortSize = 70;
        spec.stages = c.stages;
        const std::string data = generateCohortText(spec);
        const CohortStore plain = computed(data, c.timeUnit);
        const Analysed a = analyse(data, generateFecundityText(plain, {.seed = c.seed}), c.timeUnit);
        const CohortStore& s = a.s;
        const LifeTable& t = a.t;
        ASSERT_TRUE(t.stable);
        const int m = t.m, M = t.maxAge;
        const double q = *t.parameters.inverseLambdaU, lambdaU = 1 / q;
        int checked = 0;
        for (int x = 0; x <= M; ++x)
            for (int j = 1; j <= m + 1; ++j) {
                if (s.Nxj(x, j) == 0)
                    continue;
                SCOPED_TRACE(testing::Message() << "x = " << x << ", j = " << j);
                const double e = recursion(s, t.exj, x, j, m, c.timeUnit, 1);
                EXPECT_NEAR(t.exj(x, j), e, 1e-12 * e);
                const double v = recursion(s, t.vxj, x, j, m, t.fxj(x, j), q);
                EXPECT_NEAR(t.vxj(x, j), v, 1e-12 * (1 + v));
                ++checked;
            }
        EXPECT_GT(checked, 3 * M / 2);

        // λ_u a(x+1,·) is a(x,·) carried one time unit on.
        for (int x = 0; x < M; ++x)
            for (int j = 1; j <= m + 1; ++j) {
                double carried = s.Gxj(x, j) * t.axj(x, j);
                if (j >= 2 && j <= m)
                    carried += s.Dxj(x, j - 1) * t.axj(x, j - 1);
                if (j == m + 1)
                    carried += s.Dxj(x, m) * t.axj(x, m - 1);
                EXPECT_NEAR(lambdaU * t.axj(x + 1, j), carried, 1e-14) << "x = " << x << ", j = " << j;
            }
        double born = 0;
        for (int x = 0; x <= M; ++x)
            born += t.fxj(x, m) * t.axj(x, m);
        EXPECT_NEAR(lambdaU * t.axj(0, 1), born, 1e-13 * born);
    }
}

// Nymph (1) and adults (2 the females, 3 the males), one day per time unit:
//   female 1: adult at age 1 for 3, eggs 2, 4, 0      (APOP 0, TPOP 1, 2 days)
//   female 2: adult at age 2 for 2, eggs 0, 3         (APOP 1, TPOP 3, 1 day)
//   female 3: adult at age 1 for 2, eggs 1, 1         (APOP 0, TPOP 1, 2 days)
//   female 4: adult at age 1 for 1, no eggs
//   male 5:   adult at age 2 for 2;  6 dies as a nymph at age 1.
// E(1..3) = 3, 5, 3 and N(0..3) = 6, 5, 4, 3: R0 = 11/6, GRR = 3/5 + 5/4 + 1,
// (3q² + 5q³ + 3q⁴)/6 = 1 at q = 0.8139223175584413, v(2,2) = 5/3 + q,
// v(1,2) = 1 + (2/3)q v(2,2), e(1,2) = 1 + 2/3 + (2/3)(2/3) (female 2 joins
// the adults of age 2, so g(2,2) = 2/3 carries the chance on).
TEST(LifeTableRecursions, ACohortWorkedByHand)
{
    const CohortHeader nymphs{.m = 2, .group = "Nymph,Nymph"};
    const std::string data = cohortText("1,F,1,3,-1,-1\n2,F,2,2,-1,-1\n3,F,1,2,-1,-1\n4,F,1,1,-1,-1\n"
                                        "5,M,2,2,-1,-1\n6,N,-1,-1\n",
                                        6, nymphs);
    const Analysed a = analyse(data, "eggs\n1,2,4,0,-1\n2,0,3,-1\n3,1,1,-1\n4,0,-1\n");
    const LifeTable& t = a.t;
    const LifeTableParameters& p = t.parameters;
    ASSERT_TRUE(p.lambda && p.r && p.T);
    const double q = 0.813922317558441306776528370417;
    EXPECT_NEAR(*p.inverseLambdaU, q, 2e-16);
    EXPECT_NEAR(*p.lambda, 1.22861847921770240750859679856, 4e-16);
    EXPECT_NEAR(*p.r, 0.205890350508500669529598158156, 4e-16);
    EXPECT_NEAR(*p.T, 2.9439738291440219517433247464, 4e-15);
    EXPECT_DOUBLE_EQ(p.R0, 11.0 / 6);
    EXPECT_DOUBLE_EQ(p.GRR, 2.85);
    EXPECT_EQ(t.females, 4);
    EXPECT_EQ(t.reproductiveFemales, 3);
    EXPECT_DOUBLE_EQ(*t.meanFecundityAll, 2.75);
    EXPECT_DOUBLE_EQ(*t.meanFecundityReproductive, 11.0 / 3);
    // Mean and SE = SD/√N with SD over N - 1.
    const struct {
        const char* what;
        const GroupMean& g;
        double mean, se;
    } periods[] = {{"APOP", t.APOP, 1.0 / 3, 1.0 / 3}, {"TPOP", t.TPOP, 5.0 / 3, 2.0 / 3},
                   {"Od", t.ovipositionDays, 5.0 / 3, 1.0 / 3}};
    for (const auto& g : periods) {
        SCOPED_TRACE(g.what);
        EXPECT_EQ(g.g.N, 3);
        EXPECT_NEAR(g.g.mean, g.mean, 1e-15);
        ASSERT_TRUE(g.g.se);
        EXPECT_NEAR(*g.g.se, g.se, 1e-15);
    }
    const double lx[] = {1, 5.0 / 6, 4.0 / 6, 3.0 / 6, 0};
    const double Rx[] = {0, 0.5, 8.0 / 6, 11.0 / 6, 11.0 / 6};
    for (int x = 0; x <= t.maxAge; ++x) {
        EXPECT_EQ(t.lx[x], lx[x]) << x; // one quotient each: the double nearest
        EXPECT_EQ(t.Rx[x], Rx[x]) << x;
    }
    EXPECT_DOUBLE_EQ(t.exj(0, 1), 3);
    EXPECT_DOUBLE_EQ(t.exj(1, 2), 19.0 / 9);
    EXPECT_NEAR(t.vxj(2, 2), 2.48058898422510797344319503708, 1e-15);
    EXPECT_NEAR(t.vxj(1, 2), 2.34600448996695979016412679249, 1e-15);
    EXPECT_NEAR(t.vxj(0, 1), *p.lambda, 1e-15);
    EXPECT_NEAR(t.axj(0, 1), 0.418495084145239799845355443538, 1e-15);
}

} // namespace
} // namespace kolmar::test
