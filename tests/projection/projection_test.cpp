// SPDX-License-Identifier: GPL-3.0-or-later
// The projection n(x,j,t+1) = (g, d, f)·n(x,j,t) and C(t) = Σ n(x,j,t)c(x,j):
// a cohort projected by hand; the example started at its stable
// distribution grows by λ_u with C/N = ψ (Kolmar's, summed from age 0) at
// every t, and started from eggs tends to them; a sample of the whole
// cohort has the cohort's tables; the bands are the percentiles of the
// samples' own projections, on any number of threads and in any spans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bootstrap/boot_fixture.h"
#include "bootstrap/confidence_intervals.h"
#include "bootstrap/life_table_analysis.h"
#include "bootstrap/life_table_samples.h"
#include "consumption/basic_run.h"
#include "consumption/consumption_fixture.h"
#include "input/open_data_file.h"
#include "projection/population_projection.h"
#include "projection/projection_bands.h"
#include "projection/projection_run.h"
#include "projection/projection_tables.h"

namespace kolmar::test {
namespace {

struct Cohort {
    CohortStore s;
    FecundityFile f;
    EggSchedule e;
    LifeTable t;
};

// Nymphs of one time unit: a female adult for two (eating 3, 4; laying 2, 4),
// a male adult for one (eating 2), an N dying as a nymph; the nymphs eat 5, 6, 4.
const CohortHeader kNymphs{.m = 2, .group = "Nymph,Nymph"};
const char* const kHandRecords = "1,F,1,2,5,-1,3,4,-1\n2,M,1,1,6,-1,2,-1\n3,N,-1,4,-1\n";

// The records of n individuals of two stages with their eggs.
Cohort cohortOf(const std::string& records, int n, const std::string& eggs)
{
    Cohort c;
    c.s = computed(cohortText(records, n, kNymphs));
    c.f = parseFecundityFile(eggs, c.s);
    c.e = makeEggSchedule(c.s, c.f);
    c.t = computeLifeTable(c.s, c.f, c.e);
    return c;
}

Cohort handCohort() { return cohortOf(kHandRecords, 3, "t\n1,2,4,-1\n"); }

// The example after its Basic Run, its life table and step 3a on it (ψ).
const Cohort& example()
{
    static const std::unique_ptr<Cohort> c = [] {
        auto x = std::make_unique<Cohort>();
        static TempDir dir;
        const std::string dataFile = dir.file("ladybird.txt");
        writeText(dataFile, readText(sourcePath("examples/ladybird.txt")));
        ScriptedDialogs d;
        d.answers = {Answer::No, Answer::No, Answer::OK, Answer::OK};
        d.inputs = {std::string("1")};
        d.files = {dataFile};
        EXPECT_EQ(openDataFile(x->s, d).outcome, OpenOutcome::ReportOpened);
        BasicRun(x->s);
        LifeTableAnalysisOptions o;
        o.fecundityFile = sourcePath("examples/ladybird-fecundity.txt");
        runLifeTableAnalysis(x->s, o, d);
        x->f = readFecundityFile(o.fecundityFile, x->s);
        x->e = makeEggSchedule(x->s, x->f);
        x->t = computeLifeTable(x->s, x->f, x->e);
        return x;
    }();
    return *c;
}

// The projection written out plainly over every age and stage, for t = 0..steps:
// [t][q - 1] for q = 1..m+1 N_j, m+2 N, m+3 C, m+4 Σ C.
std::vector<std::vector<double>> plainProjection(const ProjectionTables& T, std::vector<double> n, long long steps)
{
    const int m = T.m, A = T.ages;
    auto at = [&](int x, int j) { return T.at(x, j); };
    std::vector<std::vector<double>> out;
    double cumulative = 0;
    for (long long t = 0; t <= steps; ++t) {
        std::vector<double> row(static_cast<std::size_t>(m + 4), 0.0);
        double N = 0, C = 0;
        for (int j = 1; j <= m + 1; ++j) {
            double alive = 0, eaten = 0;
            for (int x = 0; x < A; ++x) {
                alive += n[at(x, j)];
                eaten += n[at(x, j)] * T.c[at(x, j)];
            }
            row[static_cast<std::size_t>(j - 1)] = alive;
            N += alive;
            C += eaten;
        }
        cumulative += C;
        row[static_cast<std::size_t>(m + 1)] = N;
        row[static_cast<std::size_t>(m + 2)] = C;
        row[static_cast<std::size_t>(m + 3)] = cumulative;
        out.push_back(row);
        std::vector<double> next(n.size(), 0.0);
        for (int x = 0; x < A; ++x)
            next[at(0, 1)] += T.f[static_cast<std::size_t>(x)] * n[at(x, m)];
        for (int x = 0; x + 1 < A; ++x) {
            next[at(x + 1, 1)] = T.g[at(x, 1)] * n[at(x, 1)];
            for (int j = 2; j <= m; ++j)
                next[at(x + 1, j)] = T.g[at(x, j)] * n[at(x, j)] + T.d[at(x, j - 1)] * n[at(x, j - 1)];
            next[at(x + 1, m + 1)] = T.g[at(x, m + 1)] * n[at(x, m + 1)] + T.d[at(x, m)] * n[at(x, m - 1)];
        }
        n = next;
    }
    return out;
}

double lambdaU(const LifeTable& t) { return 1 / *t.parameters.inverseLambdaU; }

ProjectionStart eggs(double n) { return {ProjectionStartKind::Eggs, n, 0, 0}; }

TEST(Projection, AHandCohortStepByStep)
{
    const Cohort c = handCohort();
    const ProjectionTables tables = cohortTables(c.s, c.t);
    // g(1,2) = 1; d(0,1) = d(0,2) = 1/3 (the female, the male); f = 2, 4; c(0,1) = 5.
    EXPECT_EQ(tables.g[tables.at(1, 2)], 1);
    EXPECT_DOUBLE_EQ(tables.d[tables.at(0, 1)], 1.0 / 3);
    EXPECT_DOUBLE_EQ(tables.d[tables.at(0, 2)], 1.0 / 3);
    EXPECT_EQ(tables.f[1], 2);
    EXPECT_EQ(tables.f[2], 4);
    EXPECT_DOUBLE_EQ(tables.c[tables.at(0, 1)], 5);
    // From 9 eggs, t = 0..4: N_1, N_2 (females), N_3 (males), C, Σ C.
    struct Row {
        double n1, n2, n3, C, cumulative;
    } rows[] = {
        {9, 0, 0, 45, 45},             // 9 nymphs eating 5
        {0, 3, 3, 15, 60},             // a third each become female and male
        {6, 3, 0, 42, 102},            // 2·3 eggs; the females stay, the males die
        {12, 2, 2, 70, 172},           // 4·3 eggs; 6 nymphs become 2 + 2
        {4, 6, 4, 48, 220},            // 2·2 eggs; 12 nymphs become 4 + 4; 2 females stay
    };
    Projector p;
    p.start(tables, startPopulation(eggs(9), c.s, c.t));
    for (int t = 0; t < 5; ++t, p.step()) {
        const Row& r = rows[t];
        EXPECT_NEAR(p.stageTotals[1], r.n1, 1e-12) << t;
        EXPECT_NEAR(p.stageTotals[2], r.n2, 1e-12) << t;
        EXPECT_NEAR(p.stageTotals[3], r.n3, 1e-12) << t;
        EXPECT_NEAR(p.N, r.n1 + r.n2 + r.n3, 1e-12) << t;
        EXPECT_NEAR(p.C, r.C, 1e-12) << t;
        EXPECT_NEAR(p.cumulative, r.cumulative, 1e-12) << t;
    }
    // A release puts the adults at the age most became adult (1 for both).
    const std::vector<double> released = startPopulation({ProjectionStartKind::Release, 0, 2, 1}, c.s, c.t);
    EXPECT_EQ(released[tables.at(1, 2)], 2);
    EXPECT_EQ(released[tables.at(1, 3)], 1);
    EXPECT_EQ(std::accumulate(released.begin(), released.end(), 0.0), 3);
}

TEST(Projection, TheStableStartGrowsByLambdaWithConsumptionPsiAtEveryTime)
{
    const Cohort& c = example();
    ASSERT_TRUE(c.s.SasdRead);
    const double lambda = lambdaU(c.t), psi = c.s.Psi; // ψ = Σ_{x>=0} a(x,j)c(x,j)
    const ProjectionTables tables = cohortTables(c.s, c.t);
    Projector p;
    p.start(tables, startPopulation({ProjectionStartKind::Stable, 10, 0, 0}, c.s, c.t));
    EXPECT_NEAR(p.N, 10, 1e-12);
    double N = p.N, C = p.C;
    for (int t = 1; t <= 365; ++t) {
        p.step();
        EXPECT_NEAR(p.N / N / lambda - 1, 0, 1e-12) << t;
        EXPECT_NEAR(p.C / C / lambda - 1, 0, 1e-12) << t;
        EXPECT_NEAR(p.C / p.N / psi - 1, 0, 1e-12) << t;
        N = p.N;
        C = p.C;
    }
}

TEST(Projection, FromEggsTheGrowthDistributionAndConsumptionTendToTheStableOnes)
{
    // The example, and the hand cohort whose one female lays on two consecutive ages only.
    const Cohort hand = handCohort();
    double handPsi = 0; // Σ_{x>=0} Σ_j a(x,j)c(x,j)
    for (int x = 0; x <= hand.s.MaxAge; ++x)
        for (int j = 1; j <= hand.s.StageCount + 1; ++j)
            handPsi += hand.t.axj(x, j) * hand.s.Cxj(x, j);
    struct Case {
        const Cohort* c;
        double psi;
        int steps; // well inside the doubles
    };
    for (const auto& [c, psi, steps] : {Case{&example(), example().s.Psi, 2500}, Case{&hand, handPsi, 1000}}) {
        const double lambda = lambdaU(c->t);
        const ProjectionTables tables = cohortTables(c->s, c->t);
        const int m = c->s.StageCount, A = c->s.MaxAge + 1;
        Projector p;
        p.start(tables, startPopulation(eggs(10), c->s, c->t));
        double early = 0;
        for (int t = 1; t <= steps; ++t) {
            const double N = p.N;
            p.step();
            if (t == 10)
                early = std::fabs(p.N / N - lambda);
            if (t == steps) {
                EXPECT_GT(early, 1e-4); // not there at once
                EXPECT_NEAR(p.N / N, lambda, 1e-9);
                EXPECT_NEAR(p.C / p.N, psi, 1e-9 * psi);
                for (int j = 1; j <= m + 1; ++j)
                    for (int x = 0; x < A; ++x)
                        EXPECT_NEAR(p.population()[tables.at(x, j)] / p.N, c->t.axj(x, j), 1e-9) << x << "," << j;
            }
        }
    }
}

TEST(Projection, ACohortLayingAtOneAgeOnlyOscillatesForEver)
{
    // A female adult for one time unit after one as a nymph: the eggs come back every second time unit.
    const Cohort c = cohortOf("1,F,1,1,-1,-1\n", 1, "t\n1,4,-1\n");
    const ProjectionTables tables = cohortTables(c.s, c.t);
    Projector p;
    p.start(tables, startPopulation(eggs(1), c.s, c.t));
    for (int t = 0; t < 1000; ++t)
        p.step();
    const double n1 = p.stageTotals[1];
    p.step();
    EXPECT_EQ(n1 == 0, p.stageTotals[1] != 0); // eggs and females by turns, never both
}

TEST(Projection, ASampleOfTheWholeCohortHasTheCohortsTables)
{
    const Cohort hand = handCohort();
    for (const Cohort* c : {&hand, &example()}) {
        const ProjectionTables cohort = cohortTables(c->s, c->t);
        const ProjectionIndividuals individuals = projectionIndividuals(c->s, c->e);
        std::vector<std::uint16_t> everyone(static_cast<std::size_t>(c->s.CohortSize));
        std::iota(everyone.begin(), everyone.end(), std::uint16_t{1});
        SampleTablesWork w;
        ProjectionTables sample;
        sampleTables(individuals, everyone.data(), c->s.CohortSize, w, sample);
        for (std::size_t i = 0; i < cohort.g.size(); ++i) {
            EXPECT_NEAR(sample.g[i], cohort.g[i], 1e-13) << i;
            EXPECT_NEAR(sample.d[i], cohort.d[i], 1e-13) << i;
            EXPECT_NEAR(sample.c[i], cohort.c[i], 1e-12 * std::max(1.0, cohort.c[i])) << i;
        }
        for (std::size_t x = 0; x < cohort.f.size(); ++x)
            EXPECT_NEAR(sample.f[x], cohort.f[x], 1e-12 * std::max(1.0, cohort.f[x])) << x;
    }
}

TEST(ProjectionBands, AreThePercentilesOfTheSamplesOwnProjectionsOnAnyThreadsAndSpans)
{
    const Cohort& c = example();
    const int m = c.s.StageCount, Q = m + 4;
    const long long steps = 40;
    for (const ProjectionStart& start : {eggs(10), ProjectionStart{ProjectionStartKind::Stable, 5, 0, 0},
                                         ProjectionStart{ProjectionStartKind::Release, 0, 3, 2}}) {
        const std::vector<double> population = startPopulation(start, c.s, c.t);
        for (int B : {7, 40}) {
            // Independently: each sample drawn as the life table draws it, its tables, its
            // projection written out plainly (and the same by the projector).
            const auto drawn = drawLifeTableSamples(c.e, c.t, B, 99, 1);
            const ProjectionIndividuals individuals = projectionIndividuals(c.s, c.e);
            std::vector<std::vector<double>> figures(static_cast<std::size_t>((steps + 1) * Q));
            for (int b = 1; b <= B; ++b) {
                SampleTablesWork w;
                ProjectionTables tables;
                sampleTables(individuals, drawn->file.sample(b), c.s.CohortSize, w, tables);
                const auto plain = plainProjection(tables, population, steps);
                Projector p;
                p.start(tables, population);
                for (long long t = 0; t <= steps; ++t, p.step()) {
                    const std::vector<double>& r = plain[static_cast<std::size_t>(t)];
                    for (int q = 1; q <= Q; ++q)
                        figures[static_cast<std::size_t>(t * Q + q - 1)].push_back(r[static_cast<std::size_t>(q - 1)]);
                    for (int j = 1; j <= m + 1; ++j)
                        ASSERT_EQ(p.stageTotals[static_cast<std::size_t>(j)], r[static_cast<std::size_t>(j - 1)]);
                    ASSERT_EQ(p.cumulative, r[static_cast<std::size_t>(m + 3)]);
                }
            }
            BandControl one;
            const BandOutcome a = projectionBands(c.s, c.t, c.e, population, steps, B, 99, one);
            ASSERT_TRUE(a.bands);
            for (long long t = 0; t <= steps; ++t)
                for (int q = 1; q <= Q; ++q) {
                    std::vector<double> v = figures[static_cast<std::size_t>(t * Q + q - 1)];
                    std::sort(v.begin(), v.end());
                    for (int k = 0; k < 3; ++k)
                        ASSERT_EQ(a.bands->at(t, q, k), percentileOf(v, kBandProbabilities[k])) << t << " " << q;
                }
            BandControl three;
            three.threads = 3;
            three.keptValues = static_cast<std::size_t>(Q * B * 3); // spans of 3 time units
            std::vector<std::pair<int, int>> progress;
            three.progress = [&](int done, int total) { progress.emplace_back(done, total); };
            const BandOutcome b = projectionBands(c.s, c.t, c.e, population, steps, B, 99, three);
            ASSERT_TRUE(b.bands);
            EXPECT_EQ(a.bands->percentiles, b.bands->percentiles);
            // The progress goes up to every sample of each of the 14 spans.
            ASSERT_FALSE(progress.empty());
            EXPECT_EQ(progress.back(), std::make_pair(14 * B, 14 * B));
            EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        }
    }
}

TEST(ProjectionBands, StopWhenCancelled)
{
    const Cohort& c = example();
    std::atomic<bool> cancel{true};
    BandControl control;
    control.cancel = &cancel;
    const BandOutcome o = projectionBands(c.s, c.t, c.e, startPopulation(eggs(10), c.s, c.t), 30, 50, 1, control);
    EXPECT_FALSE(o.bands);
    EXPECT_FALSE(o.overflowStep);
}

TEST(Projection, RefusesBadHorizonsAndStartsAndNamesTheLargestHorizonThatFits)
{
    const Cohort& c = example();
    const Cohort noEggs = cohortOf(kHandRecords, 3, "t\n1,-1\n");
    const Cohort noMales = cohortOf("1,F,1,2,5,-1,3,4,-1\n", 1, "t\n1,2,4,-1\n");
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    struct Case {
        const Cohort* cohort;
        double horizon;
        ProjectionStart start;
        int bands;
        const char* says;
    } cases[] = {
        {&c, 0, eggs(10), 0, "greater than 0"},
        {&c, -5, eggs(10), 0, "greater than 0"},
        {&c, nan, eggs(10), 0, "greater than 0"},
        {&c, inf, eggs(10), 0, "greater than 0"},
        {&c, 1e6, eggs(10), 0, "a projection runs at most (100000 days)"},
        {&c, 90, eggs(0), 0, "N0"},
        {&c, 90, eggs(-1), 0, "N0"},
        {&c, 90, eggs(nan), 0, "N0"},
        {&c, 90, eggs(inf), 0, "N0"},
        {&c, 90, {ProjectionStartKind::Stable, 0, 0, 0}, 0, "N0"},
        {&c, 90, {ProjectionStartKind::Release, 10, 0, 0}, 0, "both numbers released are 0"},
        {&c, 90, {ProjectionStartKind::Release, 10, -1, 3}, 0, "0 or more"},
        {&c, 90, {ProjectionStartKind::Release, 10, 2, nan}, 0, "0 or more"},
        {&c, 90, eggs(10), 1, "2 to 100000"},
        {&c, 90, eggs(10), 100001, "2 to 100000"},
        {&noEggs, 90, {ProjectionStartKind::Stable, 10, 0, 0}, 0, "no female of the cohort laid an egg"},
        {&noEggs, 90, eggs(10), 50, "no female of the cohort laid an egg"},
        {&noMales, 90, {ProjectionStartKind::Release, 10, 1, 1}, 0, "No male of the cohort became adult"},
        {&c, 90, {ProjectionStartKind::Stable, 1e308, 0, 0}, 0, "too large"},
        {&c, 20000, eggs(10), 0, "the largest horizon that fits is"},
    };
    for (const Case& k : cases) {
        ProjectionOptions o;
        o.horizonDays = k.horizon;
        o.start = k.start;
        o.bands = k.bands;
        try {
            projectPopulation(k.cohort->s, k.cohort->t, k.cohort->e, o, {});
            ADD_FAILURE() << "not refused: " << k.says;
        } catch (const ProjectionRefused& e) {
            EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << e.what();
        }
    }
}

TEST(Projection, TheLargestHorizonNamedFitsAndOneTimeUnitMoreDoesNot)
{
    const Cohort& c = example();
    ProjectionOptions o;
    o.horizonDays = 20000;
    std::string message;
    try {
        projectPopulation(c.s, c.t, c.e, o, {});
    } catch (const ProjectionRefused& e) {
        message = e.what();
    }
    const std::string marker = "the largest horizon that fits is ";
    const std::size_t at = message.find(marker);
    ASSERT_NE(at, std::string::npos) << message;
    const double largest = std::stod(message.substr(at + marker.size()));
    o.horizonDays = largest;
    const Projection p = projectPopulation(c.s, c.t, c.e, o, {});
    EXPECT_TRUE(std::isfinite(p.series.cumulative.back()));
    o.horizonDays = largest + 1;
    EXPECT_THROW(projectPopulation(c.s, c.t, c.e, o, {}), ProjectionRefused);

    // A sample growing faster than the cohort leaves the doubles sooner.
    o.horizonDays = largest;
    o.bands = 50;
    message.clear();
    try {
        projectPopulation(c.s, c.t, c.e, o, {});
    } catch (const ProjectionRefused& e) {
        message = e.what();
    }
    ASSERT_NE(message.find("In a bootstrap sample"), std::string::npos) << message;
    o.horizonDays = std::stod(message.substr(message.find(marker) + marker.size()));
    EXPECT_NO_THROW(projectPopulation(c.s, c.t, c.e, o, {}));
}

TEST(Projection, StepsAreTheLastTimeUnitWithinTheHorizon)
{
    EXPECT_EQ(projectionSteps(90, 1), 90);
    EXPECT_EQ(projectionSteps(90.5, 1), 90);
    EXPECT_EQ(projectionSteps(0.5, 1), 0);
    EXPECT_EQ(projectionSteps(90, 0.5), 180);
    EXPECT_EQ(projectionSteps(1, 0.1), 10); // 10·0.1 = 1 exactly as doubles
    EXPECT_EQ(projectionSteps(0.3, 0.1), 2); // 3·0.1 > 0.3
}

} // namespace
} // namespace kolmar::test
