// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/replicate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "store/elementary_functions.h"
#include "store/print_layout.h"

namespace kolmar {

// Computes the consumption statistics of bootstrap replicates, each stored in row b of shared
// result columns. A ReplicateWork prepares from the pool what no sample changes; compute then adds
// up the sampled individuals' pool rows by class and derives stage means, daily rates, net
// consumption and, on request, ψ and ω. The steps pass data on through members such as classSums,
// sampledStrays and MaxAge, so their order is fixed. lookAhead can prepare the discounts of up to
// four λ beforehand; CalculateSASD2 otherwise computes them by the same operations. The result
// storage is allocated first and then filled part by part.
void BootReplicates::resize(int b, int stages, int typeCount)
{
    allocate(b, stages, typeCount);
    for (int part = 0; part < parts(); ++part)
        setPart(part);
}

// The last two arguments of each call are the first and last column. The type columns start at 0,
// with type t and stage j at (t - 1)·m + j - 1: for m = 5, type 2 and stage 3 share column 7.
void BootReplicates::allocate(int b, int stages, int typeCount)
{
    B = b;
    m = stages;
    types = typeCount;
    const int rows = B + 1;
    BootDurMean.allocate(rows, 1, m);
    BootCumDurMean.allocate(rows, 2, m);
    for (ReplicateColumns* g : {&BootConsMean, &BootEntConsMean, &BootStageDaily})
        g->allocate(rows, 1, m + 3);
    BootZj.allocate(rows, 1, m + 1);
    BootTypeConsMean.allocate(rows, 0, types * m - 1);
}

// The first parts fill one whole vector each, whatever first and last say; the later ones fill a
// slice of the rows of all column groups, cut to first..last. No two parts write the same cells.
// B, m and the columns must have been set by allocate.
void BootReplicates::setPart(int part, int first, int last)
{
    const auto rows = static_cast<std::size_t>(B) + 1;
    std::vector<double>* const vectors[] = {&BootZPreadult, &BootZAdult, &BootPreadultCons, &BootC0, &BootSumN,
                                            &BootPsi,       &BootOmega,  &BootR0,           &BootLambda, &BootQp};
    // The one part beyond this list is BootPreadultCount, an integer vector that starts from 0
    // instead of kNoValue. A vector added to the list without raising kVectorParts stops the build
    // here.
    static_assert(std::size(vectors) + 1 == kVectorParts);
    if (part < kVectorParts - 1) {
        vectors[part]->assign(rows, kNoValue);
    } else if (part == kVectorParts - 1) {
        BootPreadultCount.assign(rows, 0);
    } else {
        const int k = part - kVectorParts;
        // The end of one slice is computed as the start of the next, so rounding neither skips nor
        // repeats a row: 10 rows in 4 slices would be cut at 0, 2, 5, 7 and 10.
        const auto from = static_cast<int>(rows * static_cast<std::size_t>(k) / kRowParts);
        const auto to = static_cast<int>(rows * static_cast<std::size_t>(k + 1) / kRowParts);
        if (std::max(from, first) > std::min(to - 1, last))
            return;
        for (ReplicateColumns* g : {&BootDurMean, &BootCumDurMean, &BootConsMean, &BootEntConsMean, &BootTypeConsMean,
                                    &BootStageDaily, &BootZj})
            g->fillRows(std::max(from, first), std::min(to - 1, last) + 1, kNoValue);
    }
}

// The context keeps the address of the pool, which must therefore outlive it. A maxAge of -1 makes
// each replicate take its last age from its own oldest individual instead of the cohort's.
ReplicateContext replicateContext(const CohortStore& s, const BootPool& pool, int n, bool same, bool psi)
{
    ReplicateContext ctx;
    ctx.pool = &pool;
    ctx.types = s.TypeCount;
    ctx.typeCode = s.TypeCode;
    ctx.n = n;
    ctx.timeUnit = s.TimeUnit;
    ctx.maxAge = same ? -1 : s.MaxAge;
    ctx.psi = psi;
    return ctx;
}

ReplicateWork::ReplicateWork(const ReplicateContext& c)
    : ctx(c), pool(*c.pool), L(c.pool->slotLayout), m(c.pool->m)
{
    sample_.assign(static_cast<std::size_t>(ctx.n) + 1, 0);
    const std::size_t classes = pool.classes.size();
    classSums.assign(classes * static_cast<std::size_t>(L.W), 0.0);
    classCount.assign(classes, 0);
    // Each class gets room for n individuals, because a whole sample may fall into a single class.
    members.assign(classes * static_cast<std::size_t>(ctx.n), 0);
    for (const std::vector<StrayValue>& strays : pool.strays)
        poolStrays = poolStrays || !strays.empty();
    totals.assign(static_cast<std::size_t>(L.W), 0.0);
    for (const PoolClass& c : pool.classes) {
        classFemale.push_back(c.sex == "F");
        classMale.push_back(c.sex == "M");
    }
    // The groups of the stage means: completed stage j, entered stage j,
    // female, male, everyone, and per sex type completed stage j.
    const std::vector<PoolClass>& cs = pool.classes;
    // Records a mean as a range first..last - 1 of groupClasses, so the group conditions and their
    // string comparisons run once here and not for every replicate. A class may stand in many
    // groups, and a group without classes has an empty range.
    auto add = [&](ReplicateColumns BootReplicates::*column, int col, int slot, auto inGroup) {
        StageMean mean{column, col, slot, static_cast<int>(groupClasses.size()), 0};
        for (std::size_t c = 0; c < cs.size(); ++c)
            if (inGroup(cs[c]))
                groupClasses.push_back(static_cast<int>(c));
        mean.last = static_cast<int>(groupClasses.size());
        stageMeans.push_back(mean);
    };
    auto completed = [](int j) { return [j](const PoolClass& c) { return c.completed >= j; }; };
    // Dying in a stage means having entered it: with two stages completed and died set, an
    // individual counts as entering stage 3 but not as completing it.
    auto entered = [](int j) { return [j](const PoolClass& c) { return c.completed + (c.died ? 1 : 0) >= j; }; };
    auto female = [](const PoolClass& c) { return c.sex == "F"; };
    auto male = [](const PoolClass& c) { return c.sex == "M"; };
    for (int j = 1; j <= m; ++j)
        add(&BootReplicates::BootDurMean, j, L.dur(j), completed(j));
    for (int j = 2; j <= m; ++j)
        add(&BootReplicates::BootCumDurMean, j, L.cum(j), completed(j));
    for (int p = 1; p <= m; ++p)
        add(&BootReplicates::BootConsMean, p, L.isc(p), completed(p));
    // Column m + 3 of BootConsMean has no group here, because Life01Boot fills it with a divisor
    // of its own and CalStageDailyConsumpBoot may replace it.
    add(&BootReplicates::BootConsMean, m + 1, L.isc(m), female);
    add(&BootReplicates::BootConsMean, m + 2, L.isc(m), male);
    for (int p = 1; p <= m; ++p)
        add(&BootReplicates::BootEntConsMean, p, L.isc(p), entered(p));
    add(&BootReplicates::BootEntConsMean, m + 1, L.isc(m), female);
    add(&BootReplicates::BootEntConsMean, m + 2, L.isc(m), male);
    add(&BootReplicates::BootEntConsMean, m + 3, L.entPre(), [](const PoolClass&) { return true; });
    for (int t = 1; t <= ctx.types; ++t)
        for (int j = 1; j <= m; ++j)
            add(&BootReplicates::BootTypeConsMean, (t - 1) * m + j - 1, L.isc(j),
                [&code = ctx.typeCode[static_cast<std::size_t>(t)], j](const PoolClass& c) {
                    return code == c.sex && c.completed >= j;
                });
    strayT.assign(static_cast<std::size_t>(m) + 2, 0.0);
    strayZ.assign(static_cast<std::size_t>(m) + 2, 0.0);
    // Beyond the columns 1..m + 1 these hold two totals: m + 2 for columns m and m + 1 together, m
    // + 3 for the stages before m.
    StageIndDays.assign(static_cast<std::size_t>(m) + 4, 0.0);
    Tj.assign(static_cast<std::size_t>(m) + 4, 0.0);
    Zj.assign(static_cast<std::size_t>(m) + 4, 0.0);
    if (ctx.psi) {
        // The counts must be zero before the first sample; afterwards CalculateSASD2 clears those
        // it used.
        mult.assign(static_cast<std::size_t>(pool.PoolSize) + 1, 0);
        distinct.assign(static_cast<std::size_t>(ctx.n) + 1, 0);
        // The four extra cells take the zeros that fill up the last group, even when the whole
        // pool is in the sample.
        sampledByLength.assign(static_cast<std::size_t>(pool.PoolSize) + 4, 0);
        discount.assign(kAgeRows + 1, 0.0);
        // One cell longer than the discounts, because the sum that includes age x stands at x + 1.
        discountSum.assign(kAgeRows + 2, 0.0);
        aheadDiscount.assign(4 * (kAgeRows + 2), 0.0);
        aheadSum.assign(4 * (kAgeRows + 2), 0.0);
        double oldest = 0;
        for (int a = 1; a <= pool.PoolSize; ++a)
            oldest = std::max(oldest, pool.lifeSpan[static_cast<std::size_t>(a)]);
        // No sample can be older than the oldest individual of the pool, so this covers the last
        // age of every replicate unless the clamp cuts it; CalculateSASD2 checks for that before
        // using the prepared values.
        aheadTop = ctx.maxAge >= 0 ? ctx.maxAge : static_cast<int>(roundEven(oldest - 1));
        aheadTop = std::clamp(aheadTop, 0, kAgeRows);
        quadFirst.push_back(0);
        tailFirst.push_back(0);
        for (int a = 0; a <= pool.PoolSize; ++a) {
            if (a >= 1)
                for (const ConsumptionRun& run : pool.runs[static_cast<std::size_t>(a)]) {
                    const double* v = &pool.runValues[static_cast<std::size_t>(run.offset)];
                    int x = 0;
                    // A run of 10 values from age 5 is split into blocks starting at ages 5 and 9,
                    // and a tail of ages 13 and 14.
                    for (; x + 3 < run.len; x += 4) {
                        quadValues.insert(quadValues.end(), v + x, v + x + 4);
                        quadAge.push_back(run.start + x);
                    }
                    for (; x < run.len; ++x) {
                        tailValues.push_back(v[x]);
                        tailAge.push_back(run.start + x);
                    }
                }
            quadFirst.push_back(static_cast<int>(quadAge.size()));
            tailFirst.push_back(static_cast<int>(tailAge.size()));
        }
        own.assign(static_cast<std::size_t>(pool.PoolSize) + 1, 0.0);
        for (int a = 1; a <= pool.PoolSize; ++a)
            byLength.push_back(a);
        // Longest first, so that individuals grouped in fours have nearly the same number of
        // blocks and can be stepped together for most of their length. The order affects speed
        // only, since each individual's sum is independent of its group.
        std::stable_sort(byLength.begin(), byLength.end(), [&](int a, int b) {
            return quadFirst[static_cast<std::size_t>(a) + 1] - quadFirst[static_cast<std::size_t>(a)] >
                   quadFirst[static_cast<std::size_t>(b) + 1] - quadFirst[static_cast<std::size_t>(b)];
        });
    }
}

// Expects the sample in sample_[1..n]. Life01Boot sets the MaxAge by which life03Boot filters the
// stray values, and life03Boot fills strayT for the daily rates and strayZ for Life04Boot and
// Life05Boot. λ matters only when ctx.psi is set.
void ReplicateWork::compute(int b, double lambda, BootReplicates& out)
{
    addSampledIndividuals(*this);
    Life01Boot(*this, out, b);
    life03Boot(*this);
    CalStageDailyConsumpBoot(*this, out, b);
    Life04Boot(*this, out, b);
    Life05Boot(*this, out, b);
    if (ctx.psi)
        CalculateSASD2(*this, out, b, lambda);
}

// Takes the first four λ at most and replaces those prepared before. It needs ctx.psi, since the
// constructor sizes the arrays only then. Taking the reciprocal once and multiplying step by step
// matches CalculateSASD2, so a replicate gets the same bits either way.
void ReplicateWork::lookAhead(const double* lambdas, int count)
{
    aheadLanes = std::min(count, 4);
    const int top = aheadTop;
    const std::size_t stride = kAgeRows + 2;
    double perStep[4], d[4], sum[4];
    for (int l = 0; l < aheadLanes; ++l) {
        aheadLambda[static_cast<std::size_t>(l)] = lambdas[l];
        perStep[l] = 1 / elementary::pow(lambdas[l], ctx.timeUnit);
        d[l] = 1;
        sum[l] = 0;
        aheadDiscount[l * stride] = 1;
        aheadSum[l * stride] = 0;
    }
    // The chains of CalculateSASD2, one per lane, each step of every lane
    // in flight together.
    for (int x = 0; x <= top; ++x)
        for (int l = 0; l < aheadLanes; ++l) {
            sum[l] = sum[l] + d[l];
            d[l] = d[l] * perStep[l];
            aheadSum[l * stride + static_cast<std::size_t>(x) + 1] = sum[l];
            aheadDiscount[l * stride + static_cast<std::size_t>(x) + 1] = d[l];
        }
}

namespace {

using DoubleQuad = double __attribute__((vector_size(32)));

// acc[0..count) += row[0..count), four values at a time (count a multiple of four).
void addRow(double* acc, const double* row, int count)
{
    for (int s = 0; s < count; s += 4) {
        // Copying through memcpy lets the rows start at any double, where access through a vector
        // pointer would assume 32-byte alignment.
        DoubleQuad a, r;
        std::memcpy(&a, acc + s, sizeof a);
        std::memcpy(&r, row + s, sizeof r);
        a += r;
        std::memcpy(acc + s, &a, sizeof a);
    }
}

// out[0..4Q) = the sum of the rows of the individuals who[0..count) over
// their values [0..4Q), added from 0 in that order, the 4Q sums held side by
// side.
template <int Q>
[[gnu::always_inline]] inline void sumRows(const double* rows, std::size_t stride, const int* who, int count,
                                           double* out)
{
    // With Q fixed at compile time the inner loops have constant length, so the sums can stay in
    // registers while the individuals go by.
    DoubleQuad acc[Q];
    for (int q = 0; q < Q; ++q)
        acc[q] = DoubleQuad{0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const double* row = rows + static_cast<std::size_t>(who[i]) * stride;
        for (int q = 0; q < Q; ++q) {
            DoubleQuad v;
            std::memcpy(&v, row + 4 * q, sizeof v);
            acc[q] += v;
        }
    }
    for (int q = 0; q < Q; ++q)
        std::memcpy(out + 4 * q, &acc[q], sizeof acc[q]);
}

// out[0..W) = the sum of the individuals' pool rows (W a multiple of four),
// each value added in the individuals' order: up to 48 values at a time.
#if defined(__x86_64__) && defined(__ELF__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx2", "default")))
#endif
void sumClassRows(const double* rows, int W, const int* who, int count, double* out)
{
    const auto stride = static_cast<std::size_t>(W);
    // W = 60 takes two passes, 12 blocks for columns 0..47 and 3 for 48..59. Cutting by columns
    // leaves each column's order of addition, and so its rounding, unchanged.
    for (int from = 0; from < W;) {
        const int quads = std::min(12, (W - from) / 4);
        const double* part = rows + from;
        double* to = out + from;
        switch (quads) {
        case 1: sumRows<1>(part, stride, who, count, to); break;
        case 2: sumRows<2>(part, stride, who, count, to); break;
        case 3: sumRows<3>(part, stride, who, count, to); break;
        case 4: sumRows<4>(part, stride, who, count, to); break;
        case 5: sumRows<5>(part, stride, who, count, to); break;
        case 6: sumRows<6>(part, stride, who, count, to); break;
        case 7: sumRows<7>(part, stride, who, count, to); break;
        case 8: sumRows<8>(part, stride, who, count, to); break;
        case 9: sumRows<9>(part, stride, who, count, to); break;
        case 10: sumRows<10>(part, stride, who, count, to); break;
        case 11: sumRows<11>(part, stride, who, count, to); break;
        default: sumRows<12>(part, stride, who, count, to); break;
        }
        from += 4 * quads;
    }
}

// Whether some individual of the sample is in stage column col at age x.
bool occupied(const ReplicateWork& w, int x, int col)
{
    for (int k = 1; k <= w.ctx.n; ++k)
        for (const StageInterval& iv : w.pool.intervals[static_cast<std::size_t>(w.sample_[k])])
            if (iv.col == col && x >= iv.start && x < iv.start + iv.len)
                return true;
    return false;
}

// Σ_x q^-x v(x) of four individuals (0: none) over their own consumption
// values, computed side by side. Within each run the ages go to four lanes
// by their place in the run (x mod 4) and the ages left over at the run's
// end to a fifth sum; the lanes are added as (0 + 2) + (1 + 3), then the
// fifth sum. Each individual's terms thus meet in the same order whatever
// it is grouped with.
#if defined(__x86_64__) && defined(__ELF__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx2", "default")))
#endif
void ownConsumptionGroup(const ReplicateWork& w, const int* who, const double* discount, double* own)
{
    const double* values = w.quadValues.data();
    const int* age = w.quadAge.data();
    int first[4], blocks[4];
    for (int g = 0; g < 4; ++g) {
        const auto i = static_cast<std::size_t>(who[g]);
        first[g] = w.quadFirst[i];
        blocks[g] = w.quadFirst[i + 1] - first[g];
    }
    // Only the blocks that all four have are stepped together. A group filled up with individual 0
    // has none in common, so finish then does all the work.
    const int common = std::min(std::min(blocks[0], blocks[1]), std::min(blocks[2], blocks[3]));
    auto add = [&](DoubleQuad& acc, int k) {
        DoubleQuad v, d;
        std::memcpy(&v, values + 4 * static_cast<std::size_t>(k), sizeof v);
        // One block holds four successive ages, so four neighbouring discounts from its first age
        // match its values.
        std::memcpy(&d, discount + age[k], sizeof d);
        acc += v * d;
    };
    DoubleQuad acc0 = {0, 0, 0, 0}, acc1 = acc0, acc2 = acc0, acc3 = acc0;
    for (int s = 0; s < common; ++s) {
        add(acc0, first[0] + s);
        add(acc1, first[1] + s);
        add(acc2, first[2] + s);
        add(acc3, first[3] + s);
    }
    auto finish = [&](DoubleQuad& acc, int g) {
        for (int k = first[g] + common; k < first[g] + blocks[g]; ++k)
            add(acc, k);
        double rest = 0;
        const auto i = static_cast<std::size_t>(who[g]);
        const auto t0 = static_cast<std::size_t>(w.tailFirst[i]), t1 = static_cast<std::size_t>(w.tailFirst[i + 1]);
        for (std::size_t t = t0; t < t1; ++t)
            rest += w.tailValues[t] * discount[w.tailAge[t]];
        const double own0 = acc[0] + acc[2], own1 = acc[1] + acc[3];
        own[g] = own0 + own1 + rest;
    };
    finish(acc0, 0);
    finish(acc1, 1);
    finish(acc2, 2);
    finish(acc3, 3);
}

} // namespace

void addSampledIndividuals(ReplicateWork& w)
{
    const int W = w.L.W;
    const int n = w.ctx.n;
    const std::size_t classes = w.classCount.size();
    const int* sample = w.sample_.data();
    const int* classOf = w.pool.classOf.data();
    const double* lifeSpan = w.pool.lifeSpan.data();
    // The individuals class by class, in sample order within each class.
    std::fill(w.classCount.begin(), w.classCount.end(), 0);
    int* count = w.classCount.data();
    int* members = w.members.data();
    for (int k = 1; k <= n; ++k) {
        const int a = sample[k];
        const int c = classOf[a];
        // The members of class c start at c·n, and count[c] is both the next free place and, in
        // the end, the size of the class.
        members[c * n + count[c]++] = a;
    }
    // The oldest life span (the largest, in any order).
    double oldest[4] = {0, 0, 0, 0};
    int k = 1;
    for (; k + 3 <= n; k += 4)
        for (int g = 0; g < 4; ++g)
            oldest[g] = std::max(oldest[g], lifeSpan[sample[k + g]]);
    for (; k <= n; ++k)
        oldest[0] = std::max(oldest[0], lifeSpan[sample[k]]);
    // Ages count from 0, so a life span of 30 ends at age 29.
    w.LastAgeValue = std::max(std::max(oldest[0], oldest[1]), std::max(oldest[2], oldest[3])) - 1;
    // The list points into the pool. An individual drawn twice enters its stray values twice, just
    // as its row is added twice.
    w.sampledStrays.clear();
    if (w.poolStrays)
        for (int j = 1; j <= n; ++j)
            for (const StrayValue& sv : w.pool.strays[static_cast<std::size_t>(sample[j])])
                w.sampledStrays.push_back(&sv);
    // Each class's sums over its own individuals in sample order: every sum
    // adds the same values in the same order as adding the sample's rows one
    // by one to their class's; the totals add the classes in their order.
    std::fill(w.totals.begin(), w.totals.end(), 0.0);
    for (std::size_t c = 0; c < classes; ++c) {
        double* sums = &w.classSums[c * static_cast<std::size_t>(W)];
        // classSums still holds the previous sample, so the sums of an empty class must be
        // cleared, not just skipped.
        if (count[c] == 0) {
            std::fill(sums, sums + W, 0.0);
            continue;
        }
        sumClassRows(w.pool.rows.data(), W, members + c * static_cast<std::size_t>(n), count[c], sums);
        addRow(w.totals.data(), sums, W);
    }
}

// Divides each group's sum by the number of its sampled individuals, duplicates included; a group
// with nobody in the sample gets kNoValue instead of a division by zero.
void Life01Boot(ReplicateWork& w, BootReplicates& r, int b)
{
    const SlotLayout& L = w.L;
    const int m = w.m;
    const auto W = static_cast<std::size_t>(L.W);
    const int* count = w.classCount.data();
    const double* sums = w.classSums.data();
    const int* groupClasses = w.groupClasses.data();
    // Each mean over the sampled individuals of its group's classes, in class order.
    for (const ReplicateWork::StageMean& mean : w.stageMeans) {
        double sum = 0;
        int n = 0;
        for (int i = mean.first; i < mean.last; ++i) {
            const int c = groupClasses[i];
            if (count[c] == 0)
                continue;
            sum += sums[static_cast<std::size_t>(c) * W + static_cast<std::size_t>(mean.slot)];
            n += count[c];
        }
        (r.*mean.column)(b, mean.col) = n > 0 ? sum / n : kNoValue;
    }
    // Every individual counts in slot m+3, an N individual with 0.
    double survivors = 0;
    for (std::size_t c = 0; c < w.classCount.size(); ++c)
        if (w.classFemale[c] || w.classMale[c])
            survivors += sums[c * W + static_cast<std::size_t>(L.survPre())];
    r.BootConsMean(b, m + 3) = survivors / w.ctx.n;
    // Taken from the sample's own last age when the context gives none; life03Boot and
    // CalculateSASD2 both cut at this age.
    w.MaxAge = w.ctx.maxAge >= 0 ? w.ctx.maxAge : static_cast<int>(roundEven(w.LastAgeValue));
}

// A stray value up to and including MaxAge always counts in strayT, but in strayZ only if some
// sampled individual, not necessarily its owner, is in that stage at that age. The two totals can
// therefore differ.
void life03Boot(ReplicateWork& w)
{
    std::fill(w.strayT.begin(), w.strayT.end(), 0.0);
    std::fill(w.strayZ.begin(), w.strayZ.end(), 0.0);
    for (const StrayValue* sv : w.sampledStrays) {
        if (sv->x > w.MaxAge)
            continue;
        w.strayT[static_cast<std::size_t>(sv->col)] += sv->v;
        if (occupied(w, sv->x, sv->col))
            w.strayZ[static_cast<std::size_t>(sv->col)] += sv->v;
    }
}

void CalStageDailyConsumpBoot(ReplicateWork& w, BootReplicates& r, int b)
{
    const SlotLayout& L = w.L;
    const int m = w.m;
    // A stage in which the sample spent no days has no rate, which is not the same as a rate of 0.
    auto rate = [](double t, double days) { return days != 0 ? t / days : kNoValue; };
    for (int j = 1; j <= m + 1; ++j) {
        w.StageIndDays[j] = w.sum(L.days(j));
        w.Tj[j] = w.sum(L.colT(j)) + w.strayT[j];
    }
    // Slot m + 3 is cleared because it accumulates: with m = 5 it gathers stages 1 to 4 of this
    // sample only.
    w.StageIndDays[m + 3] = 0;
    w.Tj[m + 3] = 0;
    for (int j = 1; j < m; ++j) {
        w.StageIndDays[m + 3] += w.StageIndDays[j];
        w.Tj[m + 3] += w.Tj[j];
    }
    double preCons = 0;
    int preCount = 0;
    for (std::size_t c = 0; c < w.classCount.size(); ++c) {
        if (w.classCount[c] == 0 || !(w.classFemale[c] || w.classMale[c]))
            continue;
        preCons += w.classSums[c * L.W + static_cast<std::size_t>(L.survPre())];
        preCount += w.classCount[c];
    }
    r.BootPreadultCons[b] = preCons;
    r.BootPreadultCount[b] = preCount;
    // Replaces the mean of Life01Boot, taken over all n, by one over the F and M individuals
    // alone: a sum of 200 with n = 50, of which 40 are F or M, changes from 4 to 5. Without days
    // before stage m, both cells keep their earlier values.
    if (w.StageIndDays[m + 3] != 0) {
        r.BootConsMean(b, m + 3) = preCount > 0 ? preCons / preCount : kNoValue;
        r.BootStageDaily(b, m + 3) = w.Tj[m + 3] / w.StageIndDays[m + 3];
    }
    for (int j = 1; j <= m + 1; ++j)
        r.BootStageDaily(b, j) = rate(w.Tj[j], w.StageIndDays[j]);
    // Pooled as total over total: 30 in 10 days and 10 in 30 days give 40/40 = 1, not the mean of
    // the two rates, about 1.67.
    w.StageIndDays[m + 2] = w.StageIndDays[m] + w.StageIndDays[m + 1];
    w.Tj[m + 2] = w.Tj[m] + w.Tj[m + 1];
    r.BootStageDaily(b, m + 2) = rate(w.Tj[m + 2], w.StageIndDays[m + 2]);
}

// Divides by the whole sample size, so individuals that never reach a stage lower its value,
// unlike the group means of Life01Boot. Stray values enter through strayZ, that is, only where the
// stage is occupied.
void Life04Boot(ReplicateWork& w, BootReplicates& r, int b)
{
    const int m = w.m;
    for (int j = 1; j <= m + 1; ++j) {
        w.Zj[j] = (w.sum(w.L.colT(j)) + w.strayZ[j]) / w.ctx.n;
        r.BootZj(b, j) = w.Zj[j];
    }
    double preadult = 0;
    for (int j = 1; j < m; ++j)
        preadult += w.Zj[j];
    r.BootZPreadult[b] = preadult;
    r.BootZAdult[b] = w.Zj[m + 1] + w.Zj[m];
}

// Adds all columns first and divides once, so the result may differ in its last bits from the sum
// of the BootZj values.
void Life05Boot(ReplicateWork& w, BootReplicates& r, int b)
{
    double total = 0;
    for (int j = 1; j <= w.m + 1; ++j)
        total += w.sum(w.L.colT(j)) + w.strayZ[j];
    r.BootC0[b] = total / w.ctx.n;
}

// Finds ψ as Σ q^-x T(x) / Σ q^-x n(x) with q = λ^timeUnit. Instead of building T and n age by
// age, it sums each distinct individual over its own life and weights it by how often it was
// drawn.
void CalculateSASD2(ReplicateWork& w, BootReplicates& r, int b, double lambda)
{
    const int M = w.MaxAge;
    const double q = elementary::pow(lambda, w.ctx.timeUnit);
    // q^-x, x = 0..M, and Σ_{y<x} q^-y: those looked ahead for this λ, or
    // computed now.
    const double* discount = nullptr;
    const double* running = nullptr;
    // Discounts were prepared only up to aheadTop, so an older sample computes its own below.
    if (M <= w.aheadTop)
        for (int l = 0; l < w.aheadLanes; ++l)
            if (std::memcmp(&w.aheadLambda[static_cast<std::size_t>(l)], &lambda, sizeof lambda) == 0) { // the same bits
                discount = &w.aheadDiscount[static_cast<std::size_t>(l) * (kAgeRows + 2)];
                running = &w.aheadSum[static_cast<std::size_t>(l) * (kAgeRows + 2)];
                break;
            }
    if (discount == nullptr) {
        const double perStep = 1 / q;
        double* d = w.discount.data();
        double* sum = w.discountSum.data();
        d[0] = 1;
        sum[0] = 0;
        // For q = 2 and M = 2 the discounts become 1, 0.5, 0.25 and the sums 0, 1, 1.5, with 1.75
        // added after the loop.
        for (int x = 0; x < M; ++x) { // the two chains side by side
            d[x + 1] = d[x] * perStep;
            sum[x + 1] = sum[x] + d[x];
        }
        if (M >= 0)
            sum[M + 1] = sum[M] + d[M];
        discount = d;
        running = sum;
    }

    // How often each individual is in the sample, and the distinct ones in
    // sample order; without branches (which individuals repeat is random).
    int* mult = w.mult.data();
    int* distinct = w.distinct.data();
    // Clears only the counts the previous sample raised, which costs at most n steps however large
    // the pool is.
    for (int d = 0; d < w.distinctCount; ++d)
        mult[distinct[d]] = 0;
    int distinctCount = 0;
    for (int k = 1; k <= w.ctx.n; ++k) {
        const int a = w.sample_[k];
        // Every number is written to the next free cell, but the cell is kept only at its first
        // appearance: the sample 7, 3, 7 leaves 7 and 3 as distinct, with counts 2 and 1.
        distinct[distinctCount] = a;
        distinctCount += mult[a]++ == 0 ? 1 : 0;
    }
    w.distinctCount = distinctCount;

    // Σ_x q^-x v(x) of each individual of the sample, four of alike length
    // at a time (the last four filled up with 0: none).
    int* sampled = w.sampledByLength.data();
    int count = 0;
    // Walking byLength keeps the order by length without sorting each sample; an individual that
    // was not drawn is overwritten by the next.
    for (int a : w.byLength) {
        sampled[count] = a;
        count += mult[a] != 0 ? 1 : 0;
    }
    for (int g = 0; g < 4; ++g)
        sampled[count + g] = 0;
    for (int from = 0; from < count; from += 4) {
        double groupOwn[4];
        ownConsumptionGroup(w, sampled + from, discount, groupOwn);
        // Only sampled individuals are refreshed. Other cells may hold sums for an earlier λ, so
        // own may be read only through the distinct list.
        for (int g = 0; g < 4 && from + g < count; ++g)
            w.own[static_cast<std::size_t>(sampled[from + g])] = groupOwn[g];
    }

    // Σ_x q^-x n(x): each individual over its own life; Σ_x q^-x T(x): its
    // consumption values within their own cells, then the stray values
    // counted in the cells of the others.
    double lives = 0, consumption = 0;
    for (int d = 0; d < distinctCount; ++d) {
        const auto i = static_cast<std::size_t>(distinct[d]);
        const double k = w.mult[i];
        // A life span of 3 covers ages 0 to 2, so with q = 2 it contributes 1.75, or 3.5 if drawn
        // twice.
        lives += k * running[static_cast<std::size_t>(w.pool.lifeSpan[i])];
        consumption += k * w.own[i];
    }
    // No multiplier here, since sampledStrays already lists a value once per draw.
    for (const StrayValue* sv : w.sampledStrays)
        if (sv->x <= M && occupied(w, sv->x, sv->col))
            consumption += sv->v * discount[sv->x];

    const double sumN = lives / w.ctx.n;
    // Both sums are totals over the sample, so the division by n cancels out of ψ.
    const double psi = consumption / lives;
    // An overflow or 0/0 in the sums ends here as kNoValue. BootSumN is tested alone, so it can
    // keep its value when ψ has none, whereas ψ and ω need both to be finite.
    const bool finite = std::isfinite(sumN) && std::isfinite(psi);
    r.BootSumN[b] = std::isfinite(sumN) ? sumN : kNoValue;
    r.BootPsi[b] = finite ? psi : kNoValue;
    r.BootOmega[b] = finite ? psi * q : kNoValue; // ω per time unit, as ψ
}

} // namespace kolmar
