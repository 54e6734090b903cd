// SPDX-License-Identifier: GPL-3.0-or-later
// Identities of the age-stage, two-sex life table, checked on generated cohorts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "consumption_fixture.h"
#include "support/cohort_generator.h"

namespace kolmar::test {
namespace {

// Runs generated cohorts through the whole computation and compares the results with totals and
// matrices worked out again from the individual records. Each case pairs a cohort recipe with a
// time unit; the recipe becomes text, the text a computed store, and the tests then read that
// store without changing it. The matrices are rebuilt in two independent ways, once by laying out
// whole lives and once by stepping age by age. Consumption is followed through individuals, stages
// and ages, which must agree on one total. The last test instead fills one store twice and looks
// for traces of the first cohort.
struct GeneratedCase {
    const char* name;
    CohortSpec spec;
    // Scales reported durations such as mean longevity; matrix rows still count whole units, so a
    // life of 14 units at 0.5 is 7 long but fills 14 rows.
    double timeUnit;
};

std::vector<GeneratedCase> generatedCases()
{
    std::vector<GeneratedCase> cases;
    for (std::uint64_t seed : {1, 2, 3}) {
        CohortSpec spec;
        spec.seed = seed;
        cases.push_back({"m = 4", spec, 1});
    }
    // Two stages are the smallest layout here: stage 1 is also stage m-1, so it feeds both adult
    // columns directly.
    CohortSpec two;
    two.seed = 11;
    two.stages = 2;
    two.nShare = 0.5;
    two.feedFrom = 1;
    cases.push_back({"m = 2, feeding from stage 1", two, 0.5});

    CohortSpec twelve;
    twelve.seed = 12;
    twelve.stages = 12;
    twelve.cohortSize = 120;
    twelve.nShare = 0.6;
    twelve.deathStageWeights = {0, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
    twelve.decimals = 2;
    cases.push_back({"m = 12, many deaths, hundredths", twelve, 1});

    CohortSpec equal;
    equal.seed = 13;
    // Equal minimum and maximum durations make this case meet the condition at the end of
    // NoValueIsNaNAndEqualValuesHaveNoSpread, where the deviations must be exactly 0.
    equal.preadultMin = equal.preadultMax = 3;
    equal.adultMin = equal.adultMax = 5;
    equal.nShare = 0;
    cases.push_back({"equal durations, time unit 0.1", equal, 0.1});

    cases.push_back({"290 long lives", CohortSpec::longLived(5), 1});

    // Without females the female column and its groups stay empty, so means over no entries are
    // put to the test.
    CohortSpec noFemales;
    noFemales.seed = 14;
    noFemales.femaleShare = 0;
    noFemales.eatShare = 0.05;
    cases.push_back({"no female, little feeding", noFemales, 0.25});
    return cases;
}

// n(x,j) built directly from the records: each individual sits in stage
// column j on the ages its durations give.
Grid<int> placedIndividuals(const CohortStore& s)
{
    const int m = s.StageCount;
    Grid<int> n(kAgeRows, kStageCols);
    // Individuals, stages and columns count from 1, ages from 0. Durations 2, -3 fill ages 0 and 1
    // of column 1 and ages 2 to 4 of column 2, then the life ends.
    for (int i = 1; i <= s.CohortSize; ++i) {
        int age = 0;
        for (int j = 1; j <= m; ++j) {
            const double d = s.StageDuration(i, j);
            // A duration of 0 means the stage was never entered, so nothing later can follow.
            if (d == 0)
                break;
            // Males share stage m with the females in the records but have their own column m+1 in
            // the matrices.
            const int column = (j == m && s.SexCode[i] == "M") ? m + 1 : j;
            for (int k = 0; k < std::abs(d); ++k)
                ++n(age++, column);
            // A negative duration marks death in that stage. Its days are still lived, so the
            // check comes after they are placed.
            if (d < 0)
                break;
        }
    }
    return n;
}

struct Walked {
    Grid<int> n{kAgeRows, kStageCols};
    Grid<double> g{kAgeRows, kStageCols}, d{kAgeRows, kStageCols};
};

// The matrices by the day-by-day walk: every living individual is advanced
// one age at a time through what is left of its stage durations.
Walked walkDayByDay(const CohortStore& s)
{
    const int m = s.StageCount;
    Walked w;
    // What is left keeps the sign of the record: positive for a stage that will be completed,
    // negative for one that ends in death.
    std::vector<std::vector<double>> left(s.CohortSize + 1, std::vector<double>(kStageCols));
    // The stage an individual is in, with m + 1 meaning dead. A living male adult has state m, not
    // m + 1; only his matrix column is m + 1.
    std::vector<int> state(s.CohortSize + 1);
    // One day of stage j; false when it ends the life.
    auto spend = [&](int i, int j) {
        double& r = left[i][j];
        if (r > 0) {
            r -= 1;
            return true;
        }
        // A fatal stage counts up towards 0: -3 gives -2 and -1, both true, then 0 and false on
        // the third day. The caller then marks the individual dead, so this 0 is not taken for a
        // completed stage.
        r += 1;
        return r < 0;
    };
    w.n(0, 1) = s.CohortSize;
    for (int i = 1; i <= s.CohortSize; ++i) {
        for (int j = 1; j <= m; ++j)
            left[i][j] = s.StageDuration(i, j);
        // The day at age 0 is spent here, so the state always tells whether the individual lives
        // to the next age.
        state[i] = spend(i, 1) ? 1 : m + 1;
    }
    // Age must be the outer loop: the rates divide by n at age x-1, which is complete only after
    // every individual has been handled there.
    for (int x = 1; x <= s.MaxAge; ++x) {
        for (int i = 1; i <= s.CohortSize; ++i) {
            const int J = state[i];
            if (J > m)
                continue;
            const bool female = s.SexCode[i] == "F";
            // Nothing left while still alive means the stage was completed on the previous day, so
            // the individual appears at this age in the next stage.
            if (J < m && left[i][J] == 0) {
                const int to = (J < m - 1 || female) ? J + 1 : J + 2;
                // Leaving stage m-1 has two targets. Females are recorded in d(x-1, m-1) and males
                // in d(x-1, m), both as shares of n(x-1, m-1).
                w.d(x - 1, to == J + 2 ? J + 1 : J) += 1.0 / w.n(x - 1, J);
                ++w.n(x, to);
                state[i] = spend(i, J + 1) ? J + 1 : m + 1;
            } else if (J < m) {
                ++w.n(x, J);
                w.g(x - 1, J) += 1.0 / w.n(x - 1, J);
                state[i] = spend(i, J) ? J : m + 1;
            } else if (left[i][m] == 0) {
                // The adult used up the last day at the age before and is not counted here. This
                // happens when the adult stage lasts one day, spent on entry.
                state[i] = m + 1;
            } else {
                const int c = female ? m : m + 1;
                ++w.n(x, c);
                w.g(x - 1, c) += 1.0 / w.n(x - 1, c);
                left[i][m] -= 1;
                if (left[i][m] == 0)
                    state[i] = m + 1;
            }
        }
    }
    return w;
}

// The reference total, added over individuals and their stages without using the age-stage
// matrices.
double cohortConsumption(const CohortStore& s)
{
    double total = 0;
    for (int i = 1; i <= s.CohortSize; ++i)
        for (int j = 1; j <= s.StageCount; ++j)
            total += s.IndStageConsumption(i, j);
    return total;
}

// In age units, before the time unit is applied. The cohort must not be empty, as the sum is
// divided by its size.
double meanLifeSpan(const CohortStore& s)
{
    double sum = 0;
    for (int i = 1; i <= s.CohortSize; ++i)
        sum += s.LifeSpan[i];
    return sum / s.CohortSize;
}

TEST(LifeTableIdentities, AgeStageMatrices)
{
    for (const GeneratedCase& c : generatedCases()) {
        SCOPED_TRACE(c.name);
        CohortStore s = computed(generateCohortText(c.spec), c.timeUnit);
        const int m = s.StageCount;
        const Grid<int> placed = placedIndividuals(s);

        // n(x,j) puts every individual where its record does, and the walk
        // day by day gives the same n, g and d; the column sums of n are the
        // summed durations of each column.
        const Walked walked = walkDayByDay(s);
        std::vector<double> columnSum(kStageCols), durationSum(kStageCols);
        for (int x = 0; x <= s.MaxAge; ++x)
            for (int j = 1; j <= m + 1; ++j) {
                // The assertions leave the test at the first mismatch, since one misplaced
                // individual would upset many later cells. Counts must match exactly, while g and
                // d get a tolerance because the walk adds 1/n piece by piece.
                ASSERT_EQ(s.Nxj(x, j), placed(x, j)) << "n(" << x << "," << j << ")";
                ASSERT_EQ(s.Nxj(x, j), walked.n(x, j)) << "n(" << x << "," << j << ")";
                ASSERT_NEAR(s.Gxj(x, j), walked.g(x, j), 1e-12) << "g(" << x << "," << j << ")";
                ASSERT_NEAR(s.Dxj(x, j), walked.d(x, j), 1e-12) << "d(" << x << "," << j << ")";
                columnSum[j] += s.Nxj(x, j);
            }
        for (int i = 1; i <= s.CohortSize; ++i)
            for (int j = 1; j <= m; ++j)
                durationSum[(j == m && s.SexCode[i] == "M") ? m + 1 : j] += std::fabs(s.StageDuration(i, j));
        for (int j = 1; j <= m + 1; ++j) {
            EXPECT_EQ(columnSum[j], durationSum[j]) << "column " << j;
            EXPECT_EQ(s.StageIndDays[j], durationSum[j]) << "column " << j;
        }

        // n(x+1,j) = g(x,j) n(x,j) + d(x,j-1) n(x,j-1); males enter m+1 by d(x,m)
        // from stage m-1; g + d never exceeds 1.
        for (int x = 0; x <= s.MaxAge; ++x) {
            for (int j = 1; j <= m + 1; ++j) {
                const double g = s.Gxj(x, j), n = s.Nxj(x, j);
                // For the adult columns d stays 0, because d(x,m) belongs to males leaving stage
                // m-1 and is added there. With 4 in stage m-1, one becoming female adult, two male
                // and one staying, g is 0.25 and d is 0.25 + 0.5.
                double d = j < m ? s.Dxj(x, j) : 0.0;
                if (j == m - 1)
                    d += s.Dxj(x, m);
                EXPECT_GE(g, 0);
                EXPECT_GE(d, 0);
                EXPECT_LE(g + d, 1 + 1e-12) << "(" << x << "," << j << ")";
                // The last age has no following row to predict, but its rates have been checked
                // above.
                if (x == s.MaxAge)
                    continue;
                double next = g * n;
                if (j > 1 && j <= m)
                    next += s.Dxj(x, j - 1) * s.Nxj(x, j - 1);
                if (j == m + 1)
                    next += s.Dxj(x, m) * s.Nxj(x, m - 1);
                EXPECT_NEAR(next, s.Nxj(x + 1, j), 1e-9) << "n(" << x + 1 << "," << j << ")";
            }
        }

        // Σ s(j) is the mean life span; l(x) stays positive up to MaxAge.
        double sumSj = 0;
        // Each s(j) is individual-days over cohort size: lives of 4 and 6 units give 10 / 2 = 5,
        // the mean life.
        for (int j = 1; j <= m + 1; ++j)
            sumSj += s.Sj[j];
        EXPECT_NEAR(sumSj, meanLifeSpan(s), 1e-9);
        EXPECT_NEAR(s.LongevityStat.Mean, c.timeUnit * sumSj, 1e-9);
        for (int x = 0; x <= s.MaxAge; ++x)
            EXPECT_GT(s.Lx[x], 0) << x;
    }
}

TEST(LifeTableIdentities, ConsumptionAddsUp)
{
    for (const GeneratedCase& c : generatedCases()) {
        SCOPED_TRACE(c.name);
        CohortStore s = computed(generateCohortText(c.spec), c.timeUnit);
        const int m = s.StageCount;
        const int n = s.CohortSize;
        const double total = cohortConsumption(s);
        // Relative to the total, with the 1 keeping some room when hardly anything was eaten.
        const double tolerance = 1e-9 * (1 + total);

        // Σ_x Σ_j s(x,j) c(x,j) times the cohort size is the cohort's consumption.
        EXPECT_NEAR(s.SumLxCx * n, total, tolerance);
        EXPECT_NEAR(s.EffectiveSum, total, tolerance);
        EXPECT_NEAR(s.TotalConsStat.Mean * n, total, tolerance);
        EXPECT_NEAR(s.ConsStat[m + 3].Mean * n, s.EntConsStat[m + 3].Sum, tolerance);

        // What the stages of the matrices consumed is what the entrants of each stage ate.
        for (int j = 1; j < m; ++j)
            EXPECT_NEAR(s.Tj[j], s.EntConsStat[j].Sum, tolerance) << j;
        // The two arrays order their adult entries differently. Tj has females, males and both at
        // m, m+1 and m+2, while EntConsStat has both, females and males there.
        EXPECT_NEAR(s.Tj[m], s.EntConsStat[m + 1].Sum, tolerance);
        EXPECT_NEAR(s.Tj[m + 1], s.EntConsStat[m + 2].Sum, tolerance);
        EXPECT_NEAR(s.Tj[m + 2], s.EntConsStat[m].Sum, tolerance);

        // The daily means of the living add up to the cohort's consumption too.
        double daily = 0;
        long aliveDays = 0, lifeUnits = 0;
        for (int x = 0; x <= s.MaxAge; ++x) {
            // A mean over the living times their number restores the day's total: 3 alive with a
            // mean of 2 ate 6.
            daily += s.DailyConsStat[x].Mean * s.AliveCount[x];
            aliveDays += s.AliveCount[x];
        }
        for (int i = 1; i <= n; ++i)
            lifeUnits += s.IndLongevityUnits[i];
        EXPECT_NEAR(daily, total, tolerance);
        // A life of L units is alive at ages 0 to L-1, so it adds exactly L to the count of living
        // days.
        EXPECT_EQ(aliveDays, lifeUnits);
    }
}

void expectFiniteStat(const StageStat& st, const std::string& what)
{
    for (double v : {st.Sum, st.SumSq, st.Mean, st.Var, st.SD, st.SE, st.Min, st.Max, st.MeanKept, st.SqrtN})
        EXPECT_TRUE(std::isfinite(v)) << what;
    // Checked apart from finiteness, because rounding can leave a small negative variance that is
    // still a finite number.
    EXPECT_GE(st.Var, 0) << what;
    EXPECT_GE(st.SD, 0) << what;
}

TEST(LifeTableIdentities, NoValueIsNaNAndEqualValuesHaveNoSpread)
{
    for (const GeneratedCase& c : generatedCases()) {
        SCOPED_TRACE(c.name);
        CohortStore s = computed(generateCohortText(c.spec), c.timeUnit);
        // Runs over all columns, also those beyond the stages of this cohort, which must hold
        // finite numbers too.
        for (int j = 0; j < kStageCols; ++j) {
            expectFiniteStat(s.DurStat[j], "DurStat");
            expectFiniteStat(s.CumDurStat[j], "CumDurStat");
            expectFiniteStat(s.ConsStat[j], "ConsStat");
            expectFiniteStat(s.EntConsStat[j], "EntConsStat");
            for (int t = 0; t < kTypeCells; ++t) {
                expectFiniteStat(s.TypeDurStat(t, j), "TypeDurStat");
                expectFiniteStat(s.TypeCumDurStat(t, j), "TypeCumDurStat");
                expectFiniteStat(s.TypeConsStat(t, j), "TypeConsStat");
            }
            EXPECT_TRUE(std::isfinite(s.StageDailyConsumption[j]));
        }
        for (int x = 0; x <= s.MaxAge; ++x) {
            expectFiniteStat(s.DailyConsStat[x], "DailyConsStat");
            EXPECT_TRUE(std::isfinite(s.Cx[x]));
        }
        for (const StageStat* st : {&s.LongevityStat, &s.TotalConsStat, &s.SGDevStat, &s.SGAllConsStat})
            expectFiniteStat(*st, "cohort");
        EXPECT_TRUE(std::isfinite(s.MeanEffectivePredation));

        // Exact zeros are wanted, not small ones: a remainder from subtracting nearly equal sums
        // would show up as a false spread.
        if (c.spec.preadultMin == c.spec.preadultMax && c.spec.adultMin == c.spec.adultMax) {
            for (int j = 1; j <= s.StageCount; ++j) {
                EXPECT_EQ(s.DurStat[j].SD, 0) << j;
                EXPECT_EQ(s.CumDurStat[j].SD, 0) << j;
            }
            EXPECT_EQ(s.LongevityStat.SD, 0);
        }
    }
}

// The same cohort computed in a store that held a larger one gives the
// numbers of a fresh store.
TEST(LifeTableIdentities, AStoreCanBeReused)
{
    CohortSpec small;
    small.seed = 21;
    small.cohortSize = 8;
    const std::string text = generateCohortText(small);
    const CohortStore fresh = computed(text);

    CohortStore s = computed(generateCohortText(CohortSpec::longLived(22)));
    // Reads into the store still holding the large cohort, so reading and computing must
    // themselves clear or overwrite what it left.
    readDataText(s, text);
    computeAll(s);

    const int m = s.StageCount;
    // Must hold before the loops, which use this age as the bound for both stores.
    ASSERT_EQ(s.MaxAge, fresh.MaxAge);
    for (int x = 0; x <= s.MaxAge; ++x) {
        for (int j = 1; j <= m + 1; ++j) {
            // Compared without tolerance throughout: the same text goes through the same
            // arithmetic, so any difference points to a value left behind.
            EXPECT_EQ(s.Nxj(x, j), fresh.Nxj(x, j));
            EXPECT_EQ(s.Gxj(x, j), fresh.Gxj(x, j));
            EXPECT_EQ(s.Dxj(x, j), fresh.Dxj(x, j));
            EXPECT_EQ(s.Cxj(x, j), fresh.Cxj(x, j));
        }
        EXPECT_EQ(s.AliveCount[x], fresh.AliveCount[x]);
        EXPECT_EQ(s.DailyConsStat[x].SD, fresh.DailyConsStat[x].SD);
        EXPECT_EQ(s.LxCx[x], fresh.LxCx[x]);
    }
    for (int j = 1; j <= m + 1; ++j) {
        EXPECT_EQ(s.StageAgeRange(j, 1), fresh.StageAgeRange(j, 1)) << j;
        EXPECT_EQ(s.StageAgeRange(j, 2), fresh.StageAgeRange(j, 2)) << j;
    }
    // Goes on to m + 3 to take in the combined columns, such as all adults and all pre-adult
    // stages.
    for (int j = 1; j <= m + 3; ++j) {
        EXPECT_EQ(s.Sj[j], fresh.Sj[j]) << j;
        EXPECT_EQ(s.StageDailyConsumption[j], fresh.StageDailyConsumption[j]) << j;
        EXPECT_EQ(s.ConsStat[j].Mean, fresh.ConsStat[j].Mean) << j;
        EXPECT_EQ(s.EntConsStat[j].SD, fresh.EntConsStat[j].SD) << j;
        EXPECT_EQ(s.TypeConsStat(2, j).Mean, fresh.TypeConsStat(2, j).Mean) << j;
        EXPECT_EQ(s.StageDurMax[j], fresh.StageDurMax[j]) << j;
    }
    // Running sums and maxima are the most sensitive to reuse: a sum not restarted comes out too
    // high, and an old maximum from the larger cohort could outlast every new value.
    EXPECT_EQ(s.SumLxCx, fresh.SumLxCx);
    EXPECT_EQ(s.LongevityStat.Max, fresh.LongevityStat.Max);
    EXPECT_EQ(s.MaxDailyConsumption, fresh.MaxDailyConsumption);
    EXPECT_EQ(s.TotalConsMax, fresh.TotalConsMax);
    EXPECT_EQ(s.NTotalMax, fresh.NTotalMax);
    EXPECT_EQ(s.FemaleAdultDurMax, fresh.FemaleAdultDurMax);
    EXPECT_EQ(s.EffectivePredators, fresh.EffectivePredators);
    EXPECT_EQ(s.TotalConsStat.SD, fresh.TotalConsStat.SD);
}

} // namespace
} // namespace kolmar::test
