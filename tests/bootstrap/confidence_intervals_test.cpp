// SPDX-License-Identifier: GPL-3.0-or-later
// The 95% percentile and BCa intervals of the bootstrapped parameters: the
// limits against a direct computation on small replicate sets, the limits
// that cannot exist, the jackknife of the cohort, and the file step 4 writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <filesystem>

#include "boot_fixture.h"
#include "bootstrap/boot_pool.h"
#include "bootstrap/confidence_intervals.h"

namespace kolmar::test {
namespace {

// Checks the intervals from the bottom up, so that a failure points to the lowest layer that
// broke. The percentile rule is first held against fixed numbers and then serves as the reference
// for quantilesOf; the normal distribution functions follow, then parameterInterval on small sets,
// and then the file made from its results. The last tests build a BootCohort and check the
// jackknife, step 4 and the command line on it. kNaN marks a value that a replicate, the jackknife
// or the whole cohort does not have.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Ranks count from 1 and the values must already be sorted. For {10, 20} and p = 0.025 the rank is
// 1 + 0.025·1 = 1.025, which gives 10 + 0.025·10 = 10.25.
TEST(PercentileRule, InterpolatesBetweenTheRanksAroundOnePlusPTimesNMinusOne)
{
    struct Case {
        std::vector<double> sorted;
        double p, expected;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 0.025, 1.1},  // rank 1.1
        {{1, 2, 3, 4, 5}, 0.975, 4.9},  // rank 4.9
        {{1, 2, 3, 4, 5}, 0.5, 3},
        {{10, 20}, 0.025, 10.25},
        {{10, 20}, 0.975, 19.75},
        {{7, 7, 7, 9}, 0.975, 8.85},    // rank 3.925: 7 + 0.925·2
        {{-3, 0.5, 2}, 0, -3},
        {{-3, 0.5, 2}, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(percentileOf(c.sorted, c.p), c.expected, 1e-12) << "p = " << c.p;
}

TEST(PercentileRule, SelectedRanksGiveTheQuantilesOfTheSortedValues)
{
    // Values with ties, in no order, of sizes where the ranks meet the ends
    // and each other; the levels include 0, 1 and a pair sharing a rank.
    std::mt19937_64 random(3);
    // The levels are not in ascending order, so each result must come back at the place of its own
    // level.
    const std::vector<double> levels = {0.025, 0.975, 0, 1, 0.5, 0.5000001, 0.31};
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{40}, std::size_t{1001}}) {
        std::vector<double> values(size);
        // Only 17 values are possible, -1 to 3 in steps of 0.25, so 1001 draws must contain ties.
        // Such steps are exact in binary.
        for (double& v : values)
            v = static_cast<double>(random() % 17) * 0.25 - 1;
        // Sorting a copy leaves the input of quantilesOf in its drawn order.
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const std::vector<double> selected = quantilesOf(values, levels);
        // The comparison is exact, so quantilesOf has to interpolate with the same rounding as
        // percentileOf, not just come close.
        for (std::size_t k = 0; k < levels.size(); ++k)
            EXPECT_EQ(selected[k], percentileOf(sorted, levels[k])) << "size " << size << ", p = " << levels[k];
    }
}

TEST(PercentileRule, LargeSetsGiveTheQuantilesOfTheSortedValuesWhateverTheirSampleShows)
{
    // Sets as large as the replicates of a bootstrap. The quantiles are
    // looked for among the values a sample of every 64th places near them;
    // where the sample misleads (it holds one value only, or the set's
    // lowest and highest), they are selected among all values.
    std::mt19937_64 random(11);
    std::normal_distribution<double> normal(50, 4);
    const std::size_t size = 100000;
    // With 100000 values, p = 0.00001 has rank 1.99999 and p = 0.99999 has rank 99999.00001, so
    // these levels interpolate between the two lowest and the two highest values.
    const std::vector<double> levels = {0.025, 0.975, 0.0213, 0.9802, 0, 1, 0.5, 0.00001, 0.99999};
    enum Kind { Spread, FewValues, SampleFlat, SampleAtTheEnds };
    for (const Kind kind : {Spread, FewValues, SampleFlat, SampleAtTheEnds}) {
        std::vector<double> values(size);
        for (std::size_t k = 0; k < size; ++k) {
            values[k] = kind == FewValues ? static_cast<double>(random() % 5) : normal(random);
            // The places 32, 96, 160 and so on are those the sample reads. If the stride or offset
            // of the sample changes, this test must follow, or the misleading cases no longer
            // mislead.
            if (kind == SampleFlat && k % 64 == 32)
                values[k] = 50;
            // The extremes alternate, -1e9 at 32 and 1e9 at 96, which makes 781 of each. They fill
            // the whole sample but under 1% of either end of the set, so the 0.025 quantile, at
            // rank 2500.975, is still an ordinary value.
            if (kind == SampleAtTheEnds && k % 64 == 32)
                values[k] = k % 128 == 32 ? -1e9 : 1e9;
        }
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const std::vector<double> selected = quantilesOf(values, levels);
        for (std::size_t k = 0; k < levels.size(); ++k)
            EXPECT_EQ(selected[k], percentileOf(sorted, levels[k])) << "kind " << kind << ", p = " << levels[k];
    }
}

TEST(NormalDistribution, QuantileInvertsTheDistributionFunction)
{
    EXPECT_NEAR(normalQuantile(0.975), 1.959963984540054, 1e-12);
    // The BCa test below uses this same number as its z0.
    EXPECT_NEAR(normalQuantile(0.4), -0.2533471031357997, 1e-12);
    EXPECT_NEAR(normalCdf(-1.959963984540054), 0.025, 1e-13);
    EXPECT_NEAR(normalQuantile(0.5), 0, 1e-15);
}

// The BCa limits worked out by hand for ten replicates 1..10 (shuffled),
// estimate 4.5 and jackknife values 1, 2, 4, 8.
TEST(BcaInterval, MatchesADirectComputation)
{
    const std::vector<double> values = {3, 9, 1, 10, 5, 2, 8, 4, 7, 6};
    const std::vector<double> jackknife = {1, 2, 4, 8};
    const ParameterInterval v = parameterInterval("C0", 4.5, values, jackknife);

    // Four replicates lie below 4.5: z0 = Φ⁻¹(0.4).
    const double z0 = -0.2533471031357997, z975 = 1.959963984540054;
    // t̄ = 3.75; deviations 2.75, 1.75, -0.25, -4.25.
    const double squares = 2.75 * 2.75 + 1.75 * 1.75 + 0.25 * 0.25 + 4.25 * 4.25;
    // Deviations are mean minus value, so the long upper tail of the jackknife values makes the
    // sum negative: cubes = -50.625, squares = 28.75 and a is about -0.0547.
    const double cubes = 2.75 * 2.75 * 2.75 + 1.75 * 1.75 * 1.75 - 0.25 * 0.25 * 0.25 - 4.25 * 4.25 * 4.25;
    const double a = cubes / (6 * std::pow(squares, 1.5));
    EXPECT_NEAR(jackknifeAcceleration(jackknife), a, 1e-15);
    // Gives Φ(z0 + w/(1 - a·w)), with Φ written through erfc so that the check does not depend on
    // normalCdf. For z = -1.96, w is about -2.213 and the level about 0.0028, so the lower limit
    // is near 1.025.
    auto level = [&](double z) {
        const double w = z0 + z;
        return 0.5 * std::erfc(-(z0 + w / (1 - a * w)) / std::sqrt(2.0));
    };
    // Values 1..10 sorted: the quantile at level q is 1 + 9q.
    EXPECT_NEAR(v.bca.lower, 1 + 9 * level(-z975), 1e-9);
    EXPECT_NEAR(v.bca.upper, 1 + 9 * level(z975), 1e-9);
    EXPECT_NEAR(v.percentile.lower, 1.225, 1e-12);
    EXPECT_NEAR(v.percentile.upper, 9.775, 1e-12);
    EXPECT_EQ(v.estimate, 4.5);
    EXPECT_NEAR(v.mean, 5.5, 1e-12);
    // 82.5 is the sum of squared deviations of 1..10 from 5.5; dividing by 9, not 10, makes this
    // the sample standard deviation.
    EXPECT_NEAR(v.se, std::sqrt(82.5 / 9), 1e-12);
    EXPECT_TRUE(v.bca.exist());
}

TEST(BcaInterval, NoSkewAndNoBiasGivesThePercentileInterval)
{
    // The estimate at the median of the replicates and symmetric jackknife values.
    const std::vector<double> values = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Four values lie below 5, four above and one equals it, so the bias vanishes if the tie
    // counts half: 4.5/9 = 0.5. A share of 4/9 would shift both limits. The cubes of -1, 0 and 1
    // cancel, so the acceleration is zero.
    const ParameterInterval v = parameterInterval("z", 5, values, {-1, 0, 1});
    EXPECT_NEAR(v.bca.lower, v.percentile.lower, 1e-9);
    EXPECT_NEAR(v.bca.upper, v.percentile.upper, 1e-9);
}

TEST(BcaInterval, LimitsThatCannotExistAreLeftOutWithTheirReason)
{
    struct Case {
        const char* what;
        double estimate;
        std::vector<double> values, jackknife;
        bool percentile;
        const char* reason;
    };
    // Missing replicates are dropped before counting, so {2, NaN, NaN} has one value and no
    // interval of either kind. In the other rows the percentile interval remains. When all
    // replicates lie on one side of the estimate, the share below it is 0 or 1, where the normal
    // quantile is infinite.
    const Case cases[] = {
        {"one replicate with a value", 2, {2, kNaN, kNaN}, {1, 2}, false, "fewer than two"},
        {"no replicate with a value", 2, {kNaN, kNaN}, {1, 2}, false, "fewer than two"},
        {"every replicate equal", 2, {3, 3, 3, 3}, {1, 2}, true, "same value"},
        {"every replicate above the estimate", 2, {3, 4, 5}, {1, 2}, true, "infinite"},
        {"every replicate below the estimate", 9, {3, 4, 5}, {1, 2}, true, "infinite"},
        {"a jackknife value missing", 4, {3, 4, 5}, {1, kNaN}, true, "acceleration"},
        {"no whole-cohort value", kNaN, {3, 4, 5}, {1, 2}, true, "whole cohort"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ParameterInterval v = parameterInterval("x", c.estimate, c.values, c.jackknife);
        EXPECT_FALSE(v.bca.exist());
        EXPECT_NE(v.bca.why.find(c.reason), std::string::npos) << v.bca.why;
        EXPECT_EQ(v.percentile.exist(), c.percentile);
        // Neither limit may hold a finite number, so code that skips exist() cannot take a
        // leftover for a limit.
        EXPECT_FALSE(std::isfinite(v.bca.lower) || std::isfinite(v.bca.upper));
    }
}

TEST(ConfidenceIntervalsFile, MissingLimitsAreDashesWithAClosingRecord)
{
    TempDir dir;
    const std::string path = dir.file("x_0F.txt");
    // One parameter has both intervals, one lacks the BCa limits and one lacks both.
    writeConfidenceIntervals(path, {parameterInterval("C0", 4.5, {3, 9, 1, 10, 5, 2, 8, 4, 7, 6}, {1, 2, 4, 8}),
                                    parameterInterval("Qp", kNaN, {3, 3, 3}, {1, 2}),
                                    parameterInterval("Pc", 1, {kNaN, 2}, {1, 2})});
    const std::string text = readText(path);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    // The search covers the closing records too, so a reason containing "infinite" would fail
    // here; none of the three parameters has that reason.
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find("NAN"), std::string::npos);
    EXPECT_EQ(text.rfind("\"parameter\",\"estimate\",\"bootstrap mean\",\"bootstrap SE\",\"percentile lower\","
                         "\"percentile upper\",\"BCa lower\",\"BCa upper\"\r\n",
                         0),
              0u);
    EXPECT_NE(text.find("\r\n\"Qp\",\"-\",3,0,3,3,\"-\",\"-\"\r\n"), std::string::npos) << text;
    // A single value still has a mean, 2, but no SE, so the dashes start one field earlier than
    // for Qp.
    EXPECT_NE(text.find("\r\n\"Pc\",1,2,\"-\",\"-\",\"-\",\"-\",\"-\"\r\n"), std::string::npos) << text;
    // Qp also lacks a whole-cohort value, yet the reason given is that of the equal replicates, so
    // the order of the checks matters.
    EXPECT_NE(text.find("\"Qp\",\"BCa limits -: every replicate has the same value"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Pc\",\"percentile and BCa limits -: fewer than two"), std::string::npos) << text;
}

// C0 is the cohort's total consumption over its size, so without individual
// i it is (total - total of i)/(N - 1).
TEST(Jackknife, C0OfTheCohortWithoutEachIndividual)
{
    BootCohort c({.seed = 5, .cohortSize = 20});
    BootPool pool;
    InputDataForBootstrap(c.s, pool);
    ReplicateContext ctx;
    ctx.pool = &pool;
    ctx.types = c.s.TypeCount;
    ctx.typeCode = c.s.TypeCode;
    ctx.n = pool.PoolSize;
    ctx.maxAge = c.s.MaxAge;
    const BootReplicates jack = jackknifeReplicates(ctx, c.s.StageCount, 0, 0);
    // One replicate per individual; the loops below index up to 20, so a wrong count must stop the
    // test here.
    ASSERT_EQ(jack.B, 20);
    const int m = c.s.StageCount;
    // Individuals count from 1, so entry 0 stays unused.
    std::vector<double> own(21, 0);
    double total = 0;
    for (int i = 1; i <= 20; ++i) {
        for (int j = 1; j <= m; ++j)
            own[i] += c.s.IndStageConsumption(i, j);
        total += own[i];
    }
    // Confirms first that C0 is the total over N, since the leave-one-out formula below rests on
    // it.
    EXPECT_NEAR(total / 20, c.s.C0Basic, 1e-9);
    for (int i = 1; i <= 20; ++i)
        EXPECT_NEAR(jack.BootC0[i], (total - own[i]) / 19, 1e-9) << "without individual " << i;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ConfidenceIntervalsFile, StepFourWritesOneRecordPerBootstrappedParameter)
{
    // step3 fills c.t, from which randomFile11 takes its R0 and lambda.
    BootCohort c({.seed = 11, .cohortSize = 30, .feedFrom = 1, .step3 = true});
    const std::string path = c.write("life_11.txt", file11Text(randomFile11(c.t, 60, 4)));
    const BootstrapRun run = runSameSamples(c, path);
    ASSERT_EQ(run.outcome, BootstrapOutcome::Completed);
    const std::string text = readText(c.output(kConfidenceIntervalsSuffix));
    ASSERT_FALSE(run.intervals.empty());
    const ParameterInterval& c0 = run.intervals.front();
    EXPECT_EQ(c0.name, "C0");
    EXPECT_EQ(c0.estimate, c.s.C0Basic);
    // The tolerance is relative to the stored value, so rounding differences pass whatever the
    // size of C0.
    EXPECT_NEAR(c0.mean, c.s.BootC0Mean, 1e-9 * std::fabs(c.s.BootC0Mean));
    EXPECT_NEAR(c0.se, c.s.BootC0SE, 1e-9 * std::fabs(c.s.BootC0SE));
    EXPECT_LE(c0.percentile.lower, c0.percentile.upper);
    std::vector<std::string> names;
    for (const ParameterInterval& v : run.intervals)
        names.push_back(v.name);
    for (const char* name : {"z(Larva)", "z(Preadult)", "Duration(Adult)", "Total longevity", "Psi", "Omega", "Qp", "Pc"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(names.back(), "Pc");
    EXPECT_TRUE(has(text, "\r\n\"C0\"," + generalNumber(c.s.C0Basic) + ","));
    EXPECT_FALSE(has(text, "nan") || has(text, "inf"));
    // Every record has the eight fields.
    std::size_t records = 0;
    // Stepping two characters past each match moves beyond the line end just counted.
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
        ++records;
    // The header adds one to the parameter records; closing records for missing limits may add
    // more, hence a lower bound.
    EXPECT_GE(records, names.size() + 1);
}

TEST(ConfidenceIntervalsFile, TheCommandLinePrintsThePercentileIntervalOfC0)
{
    BootCohort c({.seed = 3, .cohortSize = 25});
    const CommandResult r = runCli({"run", c.dataFile, "--bootstrap", "own", "--replicates", "50", "--seed", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t se = r.out.find("Bootstrap SE of C0: ");
    const std::size_t interval = r.out.find("95% percentile interval of C0: ");
    ASSERT_NE(interval, std::string::npos) << r.out;
    // A missing text gives npos, the largest value, so this also fails when the SE line is absent.
    EXPECT_GT(interval, se);
    EXPECT_TRUE(has(r.out, " to ")) << r.out;
    EXPECT_FALSE(has(r.out, "interval of Qp"));
    // The fixture itself runs no bootstrap, so this file must come from the command line run.
    EXPECT_TRUE(std::filesystem::exists(c.output(kConfidenceIntervalsSuffix)));
}

} // namespace
} // namespace kolmar::test
