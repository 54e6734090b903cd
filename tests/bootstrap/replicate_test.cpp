// SPDX-License-Identifier: GPL-3.0-or-later
// A replicate's values from the sums over its individuals against the whole
// recomputation: the sampled cohort written as a data file of its own, read
// by the data file reader and run through life01, life03, the net
// consumption of the matrix report, life05 and the stage daily consumption,
// with the stable projection built literally from its g(x,j) and d(x,j).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap/boot_pool.h"
#include "bootstrap/replicate.h"
#include "bootstrap/sampling.h"
#include "input/read_data_file.h"
#include "consumption/age_stage_matrices.h"
#include "consumption/net_consumption.h"
#include "consumption/stage_statistics.h"
#include "store/print_layout.h"
#include "support/cohort_generator.h"

namespace kolmar {
namespace {

// Individual 1 has a larval and a pupal list one value longer than the
// stage: its later values lie one time unit late, partly outside its own
// life (pupa at age 9 and 10, female adult at 14 and 15).
const char* const kShiftedLists = R"(Shifted lists
Tester
T1
6
3,4
F,Egg,Larva,Pupa,Female
M,Egg,Larva,Pupa,Male
N,Egg,Larva,Pupa,Adult
Larva,Pupa
1,F,2,3,4,5,-1,2,5,5,0,1,1,1,1,9,3,4,5,6,7,-1
2,F,2,3,4,8,-1,1,2,3,-1,-1,2,2,2,2,2,2,2,2,-1
3,M,2,3,4,6,1,1,-1,4,4,4,-1,-1,3,3,3,3,3,3,-1
4,N,2,3,-2,-1,5,5,5,-1,1,-1
5,M,3,2,5,4,-1,6,6,-1,0,0,1,-1,2,2,2,2,-1
6,N,2,-2,0.5,-1,-1
)";

// A comma goes before each value, so the result can be appended straight to the fields already on
// a line, and an empty list adds nothing.
std::string joined(const std::vector<double>& values)
{
    std::string out;
    for (double v : values)
        out += "," + generalNumber(v);
    return out;
}

// The sampled individuals as a data file: individual k is pool individual
// sample[k], its durations and lists as read.
std::string sampledCohortText(const CohortStore& p, const std::vector<int>& sample)
{
    // Slot 0 of the sample is unused, hence size() - 1 individuals. The header lines must keep the
    // order the data file reader expects: three text lines, cohort size, type and stage counts,
    // type names, special group.
    const int m = p.StageCount;
    std::string text = p.ProjectText + "\n" + p.UserText + "\n" + p.DateText + "\n" +
                       std::to_string(sample.size() - 1) + "\n" + std::to_string(p.TypeCount) + "," +
                       std::to_string(m) + "\n";
    for (int t = 1; t <= p.TypeCount; ++t) {
        text += p.TypeCode[t];
        for (int j = 1; j <= m; ++j)
            text += "," + p.StageName(t, j);
        text += "\n";
    }
    text += p.SpecialGroup[1] + "," + p.SpecialGroup[2] + "\n";
    for (std::size_t k = 1; k < sample.size(); ++k) {
        // A pool individual drawn twice is written twice under different numbers k, so the reader
        // sees two separate individuals.
        const int a = sample[k];
        text += std::to_string(k) + "," + p.SexCode[a];
        std::vector<double> durations;
        // The durations end at the first 0. A negative one is not 0 and is written as it stands,
        // such as the -2 of individual 4 in kShiftedLists.
        for (int j = 1; j <= m && p.StageDuration(a, j) != 0; ++j)
            durations.push_back(p.StageDuration(a, j));
        text += joined(durations);
        for (int j = 1; j <= m; ++j)
            text += joined(p.rawConsumption(a, j));
        text += "\n";
    }
    return text;
}

// The store of one recomputed sample, with the three results that recompute works out itself. They
// stay at kNoValue when there is no F or M individual, or when no projection is asked for.
struct Literal {
    CohortStore c;
    double survivorPreadult = kNoValue;
    double psi = kNoValue, sumN = kNoValue;
};

// The whole recomputation; maxAge >= 0 keeps the ages of the Basic Run.
void recompute(Literal& L, double timeUnit, int maxAge, double lambda)
{
    CohortStore& c = L.c;
    c.TimeUnit = timeUnit;
    // Must come before life01, which sets up the ages the later steps use. With -1 the sample
    // keeps the age range that follows from its own individuals.
    if (maxAge >= 0)
        c.LastAgeValue = maxAge;
    life01(c);
    life03(c);
    life04(c);
    life05(c);
    CalStageDailyConsump(c);
    const int m = c.StageCount;
    // Sums the consumption of stages 1 to m - 1 over the F and M individuals only; N individuals
    // are skipped and do not enter the divisor either.
    double pre = 0;
    int count = 0;
    for (int i = 1; i <= c.CohortSize; ++i) {
        if (c.SexCode[i] != "F" && c.SexCode[i] != "M")
            continue;
        ++count;
        for (int j = 1; j < m; ++j)
            pre += c.IndStageConsumption(i, j);
    }
    if (count > 0)
        L.survivorPreadult = pre / count;
    // Own samples pass lambda 0, so psi and sumN keep kNoValue and compare leaves them out.
    if (lambda <= 0)
        return;
    // The projection from N(0,1) = 1 with g, d and λ^u.
    const int M = c.MaxAge;
    // One age step lasts one time unit, so a step is discounted by lambda to the power of the
    // unit: with a unit of 0.5 and lambda 1.21, q is 1.1.
    const double q = std::pow(lambda, timeUnit);
    Grid<double> N(kAgeRows, kStageCols);
    // Only this cell is set at age 0. The loops also read N(0, j) for later stages, so they count
    // on a new Grid being zero.
    N(0, 1) = 1;
    double sum = 1;
    for (int x = 1; x <= M; ++x)
        sum += N(x, 1) = c.Gxj(x - 1, 1) * N(x - 1, 1) / q;
    // Each cell needs the previous age of its own stage and of the stage before, so stages must be
    // worked through in rising order.
    for (int j = 2; j <= m; ++j)
        for (int x = 1; x <= M; ++x)
            sum += N(x, j) = (c.Dxj(x - 1, j - 1) * N(x - 1, j - 1) + c.Gxj(x - 1, j) * N(x - 1, j)) / q;
    // Columns m and m + 1 both branch off from stage m - 1. With m = 4, column 4 takes D(x,3) and
    // column 5 takes D(x,4), and both multiply N(x,3).
    for (int x = 1; x <= M; ++x)
        sum += N(x, m + 1) = (c.Dxj(x - 1, m) * N(x - 1, m - 1) + c.Gxj(x - 1, m + 1) * N(x - 1, m + 1)) / q;
    double psi = 0;
    // Weights the consumption of a cell by its share of the projected population, so psi is a mean
    // per individual and does not depend on the starting N(0,1).
    for (int x = 0; x <= M; ++x)
        for (int j = 1; j <= m + 1; ++j)
            psi += c.Cxj(x, j) * N(x, j) / sum;
    L.psi = psi;
    L.sumN = sum;
}

void expectSame(double mine, double literal, const std::string& what)
{
    // A missing value has to be missing on both sides; a number in its place is a failure too.
    if (!exists(literal)) {
        EXPECT_FALSE(exists(mine)) << what << ": " << mine << " where no value exists";
        return;
    }
    ASSERT_TRUE(exists(mine)) << what << ": no value, literal " << literal;
    // The tolerance is relative for large values and absolute below 1: 5e-10 for a literal of 500,
    // 1e-12 for 0.01.
    EXPECT_NEAR(mine, literal, 1e-12 * std::max(1.0, std::fabs(literal))) << what;
}

// A statistic over no individuals becomes kNoValue, the form in which expectSame tests for
// absence.
double meanOf(const StageStat& st) { return st.N > 0 ? st.Mean : kNoValue; }

void compare(const BootReplicates& r, int b, const Literal& L, bool psi)
{
    const CohortStore& c = L.c;
    const int m = c.StageCount;
    for (int j = 1; j <= m; ++j)
        expectSame(r.BootDurMean(b, j), meanOf(c.DurStat[j]), "duration " + std::to_string(j));
    for (int j = 2; j <= m; ++j)
        expectSame(r.BootCumDurMean(b, j), meanOf(c.CumDurStat[j]), "development time " + std::to_string(j));
    for (int p = 1; p <= m + 2; ++p)
        expectSame(r.BootConsMean(b, p), meanOf(c.ConsStat[p]), "completed " + std::to_string(p));
    // Slot m + 3 is the one that ConsStat is not asked for; its literal comes from the loop over F
    // and M in recompute.
    expectSame(r.BootConsMean(b, m + 3), L.survivorPreadult, "pre-adult of F and M");
    for (int p = 1; p <= m + 3; ++p)
        expectSame(r.BootEntConsMean(b, p), meanOf(c.EntConsStat[p]), "entered " + std::to_string(p));
    for (int t = 1; t <= c.TypeCount; ++t)
        for (int j = 1; j <= m; ++j)
            expectSame(r.typeConsMean(b, t, j), meanOf(c.TypeConsStat(t, j)),
                       "type " + std::to_string(t) + " stage " + std::to_string(j));
    for (int p = 1; p <= m + 3; ++p)
        expectSame(r.BootStageDaily(b, p), c.StageIndDays[p] != 0 ? c.StageDailyConsumption[p] : kNoValue,
                   "D(" + std::to_string(p) + ")");
    for (int j = 1; j <= m + 1; ++j)
        expectSame(r.BootZj(b, j), c.Zj[j], "z(" + std::to_string(j) + ")");
    expectSame(r.BootZPreadult[b], c.ZPreadult, "pre-adult z");
    expectSame(r.BootZAdult[b], c.ZAdult, "adult z");
    // One replicate value is held against two literal results, the sum by age and the stored C0,
    // so both routes must agree.
    expectSame(r.BootC0[b], c.SumLxCx, "C0 by age");
    expectSame(r.BootC0[b], c.C0, "C0");
    if (psi) {
        expectSame(r.BootPsi[b], L.psi, "psi");
        expectSame(r.BootSumN[b], L.sumN, "sum of N");
    }
}

// A cohort as read, plus the last age of its Basic Run. That age comes from life01 on a second
// store, so the pool itself stays as the reader left it.
struct PoolCase {
    CohortStore pool;
    int basicMaxAge = 0;

    explicit PoolCase(const std::string& text, double timeUnit = 1)
    {
        pool.TimeUnit = timeUnit;
        readDataText(pool, text);
        CohortStore basic;
        basic.TimeUnit = timeUnit;
        readDataText(basic, text);
        life01(basic);
        basicMaxAge = basic.MaxAge;
    }
};

// Replicates drawn at random, each against its literal recomputation.
void checkRandomReplicates(const PoolCase& pc, int n, bool same, std::uint64_t seed, int replicates)
{
    const CohortStore& p = pc.pool;
    const BootPool pool = makeBootPool(p, p);
    ReplicateContext ctx;
    ctx.pool = &pool;
    ctx.types = p.TypeCount;
    ctx.typeCode = p.TypeCode;
    ctx.n = n;
    ctx.timeUnit = p.TimeUnit;
    ctx.maxAge = same ? -1 : pc.basicMaxAge;
    ctx.psi = same;
    ReplicateWork w(ctx);
    BootReplicates r;
    r.resize(replicates, p.StageCount, p.TypeCount);
    // The same replicates with q^-x looked ahead for three of every four
    // (the fourth computed alone): every value to the bit as without.
    ReplicateWork ahead(ctx);
    BootReplicates rAhead;
    rAhead.resize(replicates, p.StageCount, p.TypeCount);
    auto lambdaOf = [](int d) { return 0.9 + 0.05 * d; };
    for (int d = 1; d <= replicates; ++d) {
        Bootstrap(seed, d, pool.PoolSize, n, w.sample());
        const double lambda = lambdaOf(d);
        w.compute(d, lambda, r);
        if (same) {
            if (d % 4 == 1) {
                const double next[] = {lambdaOf(d + 2), lambdaOf(d), lambdaOf(d + 1)};
                ahead.lookAhead(next, 3);
            }
            std::copy(w.sample(), w.sample() + n + 1, ahead.sample());
            ahead.compute(d, lambda, rAhead);
            for (const std::vector<double> BootReplicates::*v :
                 {&BootReplicates::BootPsi, &BootReplicates::BootSumN, &BootReplicates::BootOmega})
                EXPECT_EQ(std::bit_cast<std::uint64_t>((rAhead.*v)[static_cast<std::size_t>(d)]),
                          std::bit_cast<std::uint64_t>((r.*v)[static_cast<std::size_t>(d)]))
                    << "replicate " << d;
        }
        std::vector<int> sample(w.sample(), w.sample() + n + 1);
        Literal L;
        readDataText(L.c, sampledCohortText(p, sample));
        recompute(L, p.TimeUnit, same ? -1 : pc.basicMaxAge, same ? lambda : 0);
        SCOPED_TRACE("replicate " + std::to_string(d));
        compare(r, d, L, same);
    }
}

TEST(ReplicateSums, GeneratedCohortOwnSamplesMatchTheRecomputation)
{
    test::CohortSpec spec;
    spec.seed = 11;
    spec.cohortSize = 40;
    spec.stages = 5;
    spec.feedFrom = 1;
    spec.decimals = 3;
    const PoolCase pc(test::generateCohortText(spec), 0.5);
    // The time unit of 0.5 makes ages and durations differ in number, which a unit of 1 would
    // hide.
    checkRandomReplicates(pc, 40, false, 99, 6);
    checkRandomReplicates(pc, 7, false, 5, 6); // n below the pool size
}

TEST(ReplicateSums, GeneratedCohortSameSamplesMatchTheRecomputationWithPsi)
{
    test::CohortSpec spec;
    spec.seed = 12;
    spec.cohortSize = 30;
    spec.feedFrom = 1;
    spec.decimals = 2;
    const PoolCase pc(test::generateCohortText(spec));
    checkRandomReplicates(pc, 30, true, 3, 8);
}

TEST(ReplicateSums, ValuesOutsideTheirOwnCellsCountAsTheMatricesCountThem)
{
    const PoolCase pc(kShiftedLists);
    const BootPool pool = makeBootPool(pc.pool, pc.pool);
    // Confirms that the data really produces values outside their cells; without them the loop
    // below would repeat the ordinary case.
    ASSERT_EQ(pool.strays[1].size(), 4u); // pupa at 9 and 10, female adult at 14 and 15
    // A draw can leave individual 1 out, so many seeds are tried, in both modes and also with
    // samples of half the pool.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        checkRandomReplicates(pc, 6, false, seed, 4);
        checkRandomReplicates(pc, 6, true, seed, 4);
        checkRandomReplicates(pc, 3, false, seed, 4);
    }
}

// A share's rows of the table: every part set with a range of rows sets
// those rows of every column and no other (the parts' own row ranges cut
// across it), and the vectors whole.
TEST(ReplicateTable, PartsSetOnlyTheRowsOfTheRangeGiven)
{
    constexpr int B = 100, m = 3, types = 2;
    constexpr double kOther = 7.5;
    for (const auto& [first, last] : {std::pair{0, B}, {1, 25}, {26, 50}, {12, 13}, {13, 13}, {99, 100}, {100, 100}}) {
        BootReplicates r;
        r.allocate(B, m, types);
        for (ReplicateColumns* g : {&r.BootDurMean, &r.BootCumDurMean, &r.BootConsMean, &r.BootEntConsMean,
                                    &r.BootTypeConsMean, &r.BootStageDaily, &r.BootZj})
            g->fillRows(0, B + 1, kOther);
        for (int part = 0; part < BootReplicates::parts(); ++part)
            r.setPart(part, first, last);
        for (int b = 0; b <= B; ++b) {
            const double want = b >= first && b <= last ? kNoValue : kOther;
            const auto same = [want](double v) { return std::bit_cast<std::uint64_t>(v) == std::bit_cast<std::uint64_t>(want); };
            const std::string where = "rows " + std::to_string(first) + ".." + std::to_string(last) + ", row " + std::to_string(b);
            EXPECT_TRUE(same(r.BootDurMean(b, 1)) && same(r.BootDurMean(b, m)) && same(r.BootCumDurMean(b, 2)) &&
                        same(r.BootConsMean(b, m + 3)) && same(r.BootEntConsMean(b, 1)) && same(r.BootStageDaily(b, 2)) &&
                        same(r.BootZj(b, m + 1)) && same(r.typeConsMean(b, types, m)))
                << where;
        }
        EXPECT_EQ(r.BootPsi.size(), static_cast<std::size_t>(B + 1));
        EXPECT_TRUE(std::all_of(r.BootQp.begin(), r.BootQp.end(), [](double v) { return !exists(v); }));
        EXPECT_EQ(r.BootPreadultCount, std::vector<int>(B + 1, 0));
    }
}

} // namespace
} // namespace kolmar
