// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/life_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "bootstrap/sampling.h"
#include "consumption/consumption_fixture.h"
#include "population/life_table_fixture.h"
#include "store/elementary_functions.h"
#include "support/cohort_generator.h"

namespace kolmar::test {
namespace {

// With m = 2 there is one pre-adult stage: column 1 holds the nymphs, column m = 2 the female
// adults and column m + 1 = 3 the males. A cohort line under this header gives id, sex, time units
// as a nymph and time units as an adult, so "1,F,1,2,-1,-1" is alive at ages 0, 1 and 2.
const CohortHeader kNymphs{.m = 2, .group = "Nymph,Nymph"};

// Σ_x q^{x+1} l(x)m(x) - 1 in long double.
long double lotkaExcess(const LifeTable& t, long double q)
{
    // The power starts at q, not 1, because the exponent is x + 1: age 0 already carries one
    // factor of q.
    long double sum = 0, w = q;
    for (double v : t.lxmx) {
        sum += w * v;
        w *= q;
    }
    return sum - 1;
}

// The expected rates are closed forms, independent of the root search. In the second cohort both
// females live through both adult ages, so m is 3/2 and 1/2 and GRR equals R0 at 2; T is ln R0 /
// ln λ, which for λ = √2 is exactly 2.
TEST(LifeTable, HandWorkedCohortsHaveTheirKnownRates)
{
    struct Case {
        const char* name;
        std::string data, eggs;
        double lambda, R0, GRR, T;
    } cases[] = {
        // One female, adult at age 1 for one time unit with 2 eggs: 2q² = 1.
        {"sqrt2", cohortText("1,F,1,1,-1,-1\n", 1, kNymphs), "t\n1,2,-1\n", std::sqrt(2.0), 2, 2, 2},
        // Two females, adult at age 1 for two time units, 3 + 1 eggs from
        // one: (3/2)q² + (1/2)q³ = 1, so λ³ = (3/2)λ + 1/2: λ = (1 + √3)/2.
        {"(1+sqrt3)/2", cohortText("1,F,1,2,-1,-1\n2,F,1,2,-1,-1\n", 2, kNymphs), "t\n1,3,1,-1\n2,-1\n",
         (1 + std::sqrt(3.0)) / 2, 2, 2, std::log(2.0) / std::log((1 + std::sqrt(3.0)) / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Analysed a = analyse(c.data, c.eggs);
        const LifeTableParameters& p = a.t.parameters;
        ASSERT_TRUE(p.lambda && p.r && p.T);
        // Doubles between 1 and 2 are 2.2e-16 apart, so this tolerance (2.8e-16 for √2) admits the
        // neighbouring double but not the one after it.
        EXPECT_NEAR(*p.lambda, c.lambda, 2e-16 * c.lambda);
        EXPECT_NEAR(*p.r, std::log(c.lambda), 4e-16);
        EXPECT_DOUBLE_EQ(p.R0, c.R0);
        EXPECT_DOUBLE_EQ(p.GRR, c.GRR);
        EXPECT_NEAR(*p.T, c.T, 1e-14);
        EXPECT_DOUBLE_EQ(a.t.vxj(0, 1), *p.lambda);
    }
}

// Checks the root without knowing its value: as the sum grows with q, it may not exceed 1 one
// double below the root nor fall short of 1 one double above. The seeds alternate between many and
// few eggs so that roots on both sides of q = 1 are met.
TEST(LifeTable, TheRootIsBracketedByItsNeighbouringDoubles)
{
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        CohortSpec spec;
        spec.seed = seed;
        spec.cohortSize = 80;
        const std::string data = generateCohortText(spec);
        CohortStore s = computed(data);
        FecunditySpec eggs;
        eggs.seed = seed;
        eggs.peakEggs = seed % 2 ? 12 : 0.4; // R0 above and below 1
        const Analysed a = analyse(data, generateFecundityText(s, eggs));
        const double q = *a.t.parameters.inverseLambdaU;
        EXPECT_LE(lotkaExcess(a.t, std::nextafter(q, 0.0)), 0);
        EXPECT_GE(lotkaExcess(a.t, std::nextafter(q, 4.0)), 0);
        // The same sum in e^{-r(x+1)} with Kolmar's exp.
        double sum = 0;
        // The time unit is one day here, so r per day multiplies x + 1 directly. The looser
        // tolerance leaves room for the rounding of r, of each exponential and of the double sum.
        for (std::size_t x = 0; x < a.t.lxmx.size(); ++x)
            sum += elementary::exp(-*a.t.parameters.r * static_cast<double>(x + 1)) * a.t.lxmx[x];
        EXPECT_NEAR(sum, 1, 1e-14);
    }
}

// The root solves Σ E(x) q^{x+1} = n for raw egg sums and a cohort size n. For {0, 0, 1e-200} and
// n = 1 that is q³ = 1e200, so q is about 4.6e66; for {0, 1e200, 0, 5} and n = 3 it is about
// 1.7e-100. Each case is searched from four guesses, some many orders of magnitude away.
TEST(LifeTable, TheRootIsFoundForTinyAndHugeEggCounts)
{
    // Σ E(x) q^{x+1} = n for E far from 1 puts the root far from q = 1,
    // where the sum underflows or overflows on the way.
    const std::pair<std::vector<double>, double> cases[] = {
        {{0, 0, 1e-200}, 1}, {{0, 1e200, 0, 5}, 3}, {{1e-30, 0, 0, 0, 0, 0, 0, 0, 0, 1e-30}, 2},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3e300}, 1},
    };
    for (const auto& c : cases) {
        const std::vector<double>& eggs = c.first;
        const double n = c.second;
        std::vector<double> scratch;
        for (double guess : {1.0, 0.5, 1e-3, 40.0}) {
            const double q = eulerLotkaRoot(eggs.data(), static_cast<int>(eggs.size()), n, guess, scratch);
            const auto excess = [&](long double at) {
                long double sum = 0, w = at;
                for (double v : eggs) {
                    sum += w * v;
                    w *= at;
                }
                return sum - n;
            };
            EXPECT_LE(excess(std::nextafter(q, 0.0)), 0) << q << " from " << guess;
            // The upper neighbour is taken towards infinity because roots such as 4.6e66 lie far
            // above any small fixed bound, towards which nextafter would step down instead.
            EXPECT_GE(excess(std::nextafter(q, INFINITY)), 0) << q << " from " << guess;
        }
    }
}

// Compares results that reach the same quantity by different routes, such as R0 from the raw eggs,
// from the last R(x) and from the mean per female times the share of females. Exact comparisons
// stand where the same double is required, tolerances where rounding differs.
TEST(LifeTable, IdentitiesHoldOnGeneratedCohorts)
{
    for (std::uint64_t seed : {11u, 12u, 13u, 14u}) {
        SCOPED_TRACE(seed);
        CohortSpec spec;
        spec.seed = seed;
        spec.cohortSize = 60 + static_cast<int>(seed);
        spec.stages = seed % 2 ? 4 : 3;
        const std::string data = generateCohortText(spec);
        const CohortStore plain = computed(data);
        const Analysed a = analyse(data, generateFecundityText(plain, {.seed = seed}));
        const LifeTable& t = a.t;
        const int n = t.n, M = t.maxAge;

        double total = 0, sumA = 0, lifeSpans = 0;
        // Individuals are numbered from 1, and eggs and LifeSpan are indexed by that number.
        for (int i = 1; i <= n; ++i) {
            for (double v : a.f.eggs[i])
                total += v;
            lifeSpans += a.s.LifeSpan[i];
        }
        EXPECT_EQ(t.parameters.R0, total / n);
        EXPECT_NEAR(t.Rx[M], t.parameters.R0, 4e-15 * t.parameters.R0);
        EXPECT_NEAR(*t.meanFecundityAll * t.females / n, t.parameters.R0, 4e-15 * t.parameters.R0);
        EXPECT_EQ(t.females, std::count(a.s.SexCode.begin(), a.s.SexCode.end(), "F"));
        for (int x = 0; x <= M; ++x)
            for (int j = 1; j <= t.m + 1; ++j)
                sumA += t.axj(x, j);
        EXPECT_NEAR(sumA, 1, 1e-15);
        // Newborns are all in stage 1, so their expectancy is the cohort's mean life span. No
        // conversion is needed, as the time unit is one day.
        EXPECT_NEAR(t.exj(0, 1), lifeSpans / n, 1e-12);
        EXPECT_NEAR(t.vxj(0, 1), 1 / *t.parameters.inverseLambdaU, 1e-13);
        // Eggs only in the female adults' column; m(x) = Σ_j s f / l(x).
        for (int x = 0; x <= M; ++x) {
            double sf = 0;
            for (int j = 1; j <= t.m + 1; ++j) {
                sf += a.s.Sxj(x, j) * t.fxj(x, j);
                if (j != t.m) {
                    EXPECT_EQ(t.fxj(x, j), 0);
                }
            }
            // m(x) is a quotient by l(x), so it is compared only where somebody survives. The
            // product l(x)m(x) below needs no such condition.
            if (t.lx[x] > 0) {
                EXPECT_NEAR(t.mx[x], sf / t.lx[x], 1e-12 * (1 + t.mx[x]));
            }
            EXPECT_NEAR(t.lxmx[x], sf, 1e-12 * (1 + sf));
        }
        // An individual in the last age lives one more time unit.
        for (int j = 1; j <= t.m + 1; ++j)
            if (a.s.Nxj(M, j) > 0) {
                // Nothing leads on from the last age, so its expectancy is just the time unit,
                // here exactly 1.
                EXPECT_EQ(t.exj(M, j), 1);
            }
    }
}

// Runs one sample through several storage forms of the same egg schedule and requires identical
// sums, so the choice of form cannot change a result.
TEST(LifeTable, SamplesAddTheirEggsAlikeAsIntegersOrDoubles)
{
    CohortSpec spec;
    spec.seed = 21;
    spec.cohortSize = 90;
    const std::string data = generateCohortText(spec);
    const CohortStore plain = computed(data);
    const Analysed a = analyse(data, generateFecundityText(plain, {.seed = 21, .peakEggs = 30}));
    // The schedule must start out with 16-bit eggs and a filled byte table; otherwise the altered
    // copies below would not differ from it as intended.
    ASSERT_EQ(a.e.wholeBits, 16);
    ASSERT_FALSE(a.e.byteEggs.empty());
    EggSchedule shorts = a.e, wide = a.e, doubles = a.e;
    shorts.byteEggs.clear();
    wide.wholeBits = 32;
    for (std::int16_t v : a.e.shortEggs)
        wide.wholeEggs.push_back(v);
    doubles.wholeBits = 0;
    std::vector<int> sample;
    // The remainder by 7 leaves seven distinct individuals, 1, 14, 27, 40, 53, 66 and 79, each
    // drawn 12 or 13 times; k = 1 gives 37 % 7 = 2, then 26, so individual 27.
    for (int k = 0; k < 90; ++k)
        sample.push_back(1 + (k * 37) % 7 * 13 % 90); // repeats
    SampleWork w;
    sampleEggsAndAlive(a.e, sample.data(), 90, w);
    // This must be a copy, since the calls below reuse w and overwrite its sums.
    const std::vector<double> E = w.eggsAtAge;
    for (const EggSchedule* e : {&shorts, &wide, &doubles}) {
        sampleEggsAndAlive(*e, sample.data(), 90, w);
        EXPECT_EQ(w.eggsAtAge, E);
    }
    const LifeTableParameters p = sampleParameters(a.e, sample.data(), 90, w, *a.t.parameters.inverseLambdaU);
    const LifeTableParameters fromOne = sampleParameters(doubles, sample.data(), 90, w, 1);
    EXPECT_EQ(p.R0, fromOne.R0);
    EXPECT_EQ(p.GRR, fromOne.GRR);
    // The root does not depend on where its search began.
    EXPECT_EQ(*p.inverseLambdaU, *fromOne.inverseLambdaU);
}

// The bracket search is the reference: eulerLotkaRoot must return its very double from any guess
// and optional starting point, not merely a close one.
TEST(LifeTable, TheShortSearchEndsAtTheBracketSearchsRoot)
{
    // Sums where P(q) = n exactly at q = 1, and for 1.001q at two
    // neighbouring doubles (where the bracket search's path decides), and
    // sums that underflow or overflow on the way.
    const std::pair<std::vector<double>, double> cases[] = {
        {{3}, 3}, {{0, 5}, 5}, {{2, 0, 0, 1}, 3}, {{1.001}, 2.0004985}, {{0, 0, 1e-200}, 1}, {{0, 1e200, 0, 5}, 3},
        {{1e-30, 0, 0, 0, 0, 0, 0, 0, 0, 1e-30}, 2},
    };
    std::vector<double> scratch;
    for (const auto& [eggs, n] : cases)
        for (double guess : {1.0, 0.5, 1e-3, 40.0}) {
            const int ages = static_cast<int>(eggs.size());
            // The reference is computed anew for each guess, because where two neighbouring
            // doubles both satisfy the equation the guess can decide which is returned.
            const double q = eulerLotkaRootByBracket(eggs.data(), ages, n, guess, scratch);
            for (std::optional<double> start :
                 {std::optional<double>(), std::optional<double>(1.0), std::optional<double>(std::nextafter(1.0, 0.0)),
                  std::optional<double>(std::nextafter(q, 0.0)), std::optional<double>(std::nextafter(q, 4.0)),
                  std::optional<double>(0.9)}) {
                EXPECT_EQ(eulerLotkaRoot(eggs.data(), ages, n, guess, scratch, start), q)
                    << eggs.size() << " ages, n " << n << " from " << guess << (start ? " starting at " : "")
                    << (start ? *start : 0);
            }
        }

    // The bootstrap's samples of long-lived and ordinary cohorts, with few and
    // many eggs and a time unit of half a day: their roots from the cohort's
    // root and from its estimate for the sample, and from q = 1, are the
    // bracket search's to the bit.
    struct Cohort {
        CohortSpec spec;
        double peakEggs, timeUnit;
        int samples;
    };
    CohortSpec ordinary;
    ordinary.cohortSize = 120;
    const Cohort cohorts[] = {
        {CohortSpec::longLived(3), 8, 1, 1500}, {ordinary, 12, 1, 3000}, {ordinary, 0.6, 1, 3000},
        {ordinary, 30, 0.5, 3000},
    };
    for (const Cohort& c : cohorts) {
        const std::string data = generateCohortText(c.spec);
        const CohortStore plain = computed(data, c.timeUnit);
        const Analysed a = analyse(data, generateFecundityText(plain, {.seed = 5, .peakEggs = c.peakEggs}), c.timeUnit);
        ASSERT_TRUE(a.t.parameters.inverseLambdaU);
        const double q0 = *a.t.parameters.inverseLambdaU;
        const int n = a.e.size;
        const SampleRootStart start = sampleRootStart(a.e, q0);
        SampleWork w, estimated;
        // The start is worked out once from the cohort and shared by its samples. Only a pointer
        // is kept, so start has to outlive the calls that use estimated.
        estimated.start = &start;
        // The draws are read from element 1 on, hence the extra element and the data() + 1 below.
        std::vector<int> sample(static_cast<std::size_t>(n) + 1);
        int compared = 0;
        for (int d = 1; d <= c.samples; ++d) {
            Bootstrap(2024, d, n, n, sample.data());
            const LifeTableParameters p = sampleParameters(a.e, sample.data() + 1, n, estimated, q0);
            // A sample may draw only individuals without eggs, and then no q solves the equation.
            // Such samples are skipped, and the count after the loop makes sure that more than
            // half were really compared.
            if (!p.inverseLambdaU)
                continue;
            sampleEggsAndAlive(a.e, sample.data() + 1, n, w);
            // Taken after the sums are filled for this sample, since refilling the vector could
            // move its storage.
            const double* E = w.eggsAtAge.data();
            const double q = eulerLotkaRootByBracket(E, a.e.ages, n, q0, scratch);
            ASSERT_EQ(*p.inverseLambdaU, q) << "sample " << d;
            ASSERT_EQ(eulerLotkaRoot(E, a.e.ages, n, q0, scratch), q) << "sample " << d;
            ASSERT_EQ(eulerLotkaRoot(E, a.e.ages, n, 1, scratch), eulerLotkaRootByBracket(E, a.e.ages, n, 1, scratch))
                << "sample " << d;
            ++compared;
        }
        EXPECT_GT(compared, c.samples / 2);
    }
}

// The female's eggs 0, 5, 0, 2 fall on ages 2 to 5, so the first are laid at age 3 and the last at
// 5. In days, APOP is 1 × 0.5, TPOP 3 × 0.5 and the oviposition time 2 × 0.5, the rest day not
// counted. Seven eggs over two females give the mean 3.5.
TEST(LifeTable, PeriodsOfTheReproductiveFemalesAndATimeUnitOfHalfADay)
{
    // Female 1: adult at age 2 for 4 units, eggs from adult unit 1 to 3 with a
    // rest day; female 2 laid nothing; male 3.
    const std::string data = cohortText("1,F,2,4,-1,-1\n2,F,1,3,-1,-1\n3,M,1,3,-1,-1\n", 3, kNymphs);
    const Analysed a = analyse(data, "t\n1,0,5,0,2,-1\n2,-1\n", 0.5);
    const LifeTable& t = a.t;
    EXPECT_EQ(t.females, 2);
    EXPECT_EQ(t.reproductiveFemales, 1);
    EXPECT_EQ(*t.meanFecundityAll, 3.5);
    EXPECT_EQ(*t.meanFecundityReproductive, 7);
    EXPECT_EQ(t.APOP.mean, 0.5); // one time unit of half a day
    EXPECT_EQ(t.TPOP.mean, 1.5);
    EXPECT_EQ(t.ovipositionDays.mean, 1);
    EXPECT_FALSE(t.APOP.se); // one female
    EXPECT_EQ(t.firstEggAge[1], 3);
    EXPECT_EQ(t.lastEggAge[1], 5);
    // r and T per day, λ per day: λ^u = 1/q.
    const LifeTableParameters& p = t.parameters;
    EXPECT_NEAR(elementary::pow(*p.lambda, 0.5), 1 / *p.inverseLambdaU, 1e-15);
    EXPECT_NEAR(*p.T, std::log(p.R0) / *p.r, 1e-14);
    // The life spans are 2 + 4, 1 + 3 and 1 + 3 time units, halved to give days.
    EXPECT_NEAR(t.exj(0, 1), 0.5 * (6 + 4 + 4) / 3, 1e-15);
}

// With no eggs no q can satisfy the equation, so the rates are empty optionals rather than zeros,
// while R0 is a true 0 and the expectancy, 1 + 2 units for both individuals, is unaffected.
TEST(LifeTable, ACohortWithoutEggsHasNoRateOfIncrease)
{
    const std::string data = cohortText("1,F,1,2,-1,-1\n2,M,1,2,-1,-1\n", 2, kNymphs);
    const Analysed a = analyse(data, "t\n1,0,0,-1\n");
    EXPECT_EQ(a.t.parameters.R0, 0);
    EXPECT_FALSE(a.t.parameters.r);
    EXPECT_FALSE(a.t.parameters.lambda);
    EXPECT_FALSE(a.t.parameters.T);
    EXPECT_FALSE(a.t.stable);
    EXPECT_EQ(a.t.exj(0, 1), 3);
    EXPECT_FALSE(a.e.anyEggs());
}

// One egg from one female at age 1 gives q² = 1, so r = 0 and T = ln R0 / r would be 0/0; T is
// therefore left empty although the other rates exist.
TEST(LifeTable, NetReproductionOfOneMakesNoGenerationTime)
{
    const Analysed a = analyse(cohortText("1,F,1,1,-1,-1\n", 1, kNymphs), "t\n1,1,-1\n");
    EXPECT_EQ(*a.t.parameters.inverseLambdaU, 1);
    EXPECT_EQ(*a.t.parameters.r, 0);
    EXPECT_EQ(*a.t.parameters.lambda, 1);
    EXPECT_FALSE(a.t.parameters.T);
}

} // namespace
} // namespace kolmar::test
