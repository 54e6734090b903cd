// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/replicate.h"

#include <algorithm>
#include <cstring>

#include "store/elementary_functions.h"
#include "store/print_layout.h"

namespace kolmar {

// Computes the statistics of a bootstrap cohort from per-individual rows prepared once in the
// pool, without rebuilding the life table's age-stage matrices. The caller fills the sample slots,
// then compute adds the chosen rows into class sums and grand totals. The later steps derive their
// means, rates and consumption values from those sums, plus a short list of stray values handled
// one by one. The steps share their state through ReplicateWork and have to run in the order
// compute gives. The results go to row b of BootReplicates, where a value that cannot be formed is
// a quiet NaN.
void BootReplicates::resize(int b, int stages, int typeCount)
{
    B = b;
    m = stages;
    types = typeCount;
    // One row more than replicates, so that the replicate number is the row index without a shift:
    // B = 1000 gives rows 0..1000.
    const int rows = B + 1;
    BootDurMean.resize(rows, 1, m, kNoValue);
    BootCumDurMean.resize(rows, 2, m, kNoValue);
    for (ReplicateColumns* g : {&BootConsMean, &BootEntConsMean, &BootStageDaily})
        g->resize(rows, 1, m + 3, kNoValue);
    BootZj.resize(rows, 1, m + 1, kNoValue);
    // These columns count from 0, as typeColumn does. With 3 types and m = 5 they are 0..14, and
    // (t, j) = (3, 5) lands in 2 * 5 + 5 - 1 = 14.
    BootTypeConsMean.resize(rows, 0, types * m - 1, kNoValue);
    // The fill also covers steps that are skipped: without the projection BootSumN, BootPsi and
    // BootOmega keep kNoValue.
    for (std::vector<double>* v : {&BootZPreadult, &BootZAdult, &BootPreadultCons, &BootC0, &BootSumN, &BootPsi,
                                   &BootOmega, &BootR0, &BootLambda, &BootQp})
        v->assign(static_cast<std::size_t>(rows), kNoValue);
    BootPreadultCount.assign(static_cast<std::size_t>(rows), 0);
}

// Sizes the buffers once, so that one object can serve many replicates. ctx, pool and L are
// references, so the context and its pool have to outlive this object and stay unchanged
// meanwhile.
ReplicateWork::ReplicateWork(const ReplicateContext& c)
    : ctx(c), pool(*c.pool), L(c.pool->slotLayout), m(c.pool->m)
{
    sample_.assign(static_cast<std::size_t>(ctx.n) + 1, 0);
    const std::size_t classes = pool.classes.size();
    // Class c owns the W values from c * W on. addRow takes them in pairs, so W has to be even.
    classSums.assign(classes * static_cast<std::size_t>(L.W), 0.0);
    classCount.assign(classes, 0);
    totals.assign(static_cast<std::size_t>(L.W), 0.0);
    for (const PoolClass& c : pool.classes) {
        // Indexed by t from 1, as typeCode is; cell 0 stays 0.
        std::array<char, kTypeCells> type{};
        for (int t = 1; t <= ctx.types; ++t)
            type[static_cast<std::size_t>(t)] = ctx.typeCode[static_cast<std::size_t>(t)] == c.sex;
        classType.push_back(type);
        classFemale.push_back(c.sex == "F");
        classMale.push_back(c.sex == "M");
    }
    strayT.assign(static_cast<std::size_t>(m) + 2, 0.0);
    strayZ.assign(static_cast<std::size_t>(m) + 2, 0.0);
    // Index m + 3 is the highest one used, and index 0 is left idle, hence m + 4 cells.
    StageIndDays.assign(static_cast<std::size_t>(m) + 4, 0.0);
    Tj.assign(static_cast<std::size_t>(m) + 4, 0.0);
    Zj.assign(static_cast<std::size_t>(m) + 4, 0.0);
    if (ctx.psi) {
        mult.assign(static_cast<std::size_t>(pool.PoolSize) + 1, 0);
        // CalculateSASD2 writes discount up to MaxAge and discountSum up to MaxAge + 1, so MaxAge
        // may not exceed kAgeRows.
        discount.assign(kAgeRows + 1, 0.0);
        discountSum.assign(kAgeRows + 2, 0.0);
        // With this leading 0, individual a's blocks lie between entries a and a + 1. Individual 0
        // gets an empty range, which lets it stand for an unfilled place in a group of four.
        quadFirst.push_back(0);
        tailFirst.push_back(0);
        for (int a = 0; a <= pool.PoolSize; ++a) {
            if (a >= 1)
                for (const ConsumptionRun& run : pool.runs[static_cast<std::size_t>(a)]) {
                    const double* v = &pool.runValues[static_cast<std::size_t>(run.offset)];
                    int x = 0;
                    // A run of 10 ages starting at age 3 gives blocks at ages 3 and 7, and leaves
                    // ages 11 and 12 to the loop below.
                    for (; x + 3 < run.len; x += 4) {
                        // Four values go in for one age, so block k's values start at 4 * k.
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
        // Neighbours in this order have similar block counts, so a group of four can be summed
        // together for most of its length. The order affects speed but not results, since each
        // individual has its own accumulator.
        std::stable_sort(byLength.begin(), byLength.end(), [&](int a, int b) {
            return quadFirst[static_cast<std::size_t>(a) + 1] - quadFirst[static_cast<std::size_t>(a)] >
                   quadFirst[static_cast<std::size_t>(b) + 1] - quadFirst[static_cast<std::size_t>(b)];
        });
    }
}

// The sample slots 1..n must be filled first, and b must be a row that resize has made.
void ReplicateWork::compute(int b, double lambda, BootReplicates& out)
{
    addSampledIndividuals(*this);
    // Sets MaxAge, which life03Boot needs to decide which stray values count; the stray sums then
    // go into the three steps after it.
    Life01Boot(*this, out, b);
    life03Boot(*this);
    // Has to follow Life01Boot, because it replaces the pre-adult mean in column m + 3 that
    // Life01Boot wrote.
    CalStageDailyConsumpBoot(*this, out, b);
    Life04Boot(*this, out, b);
    Life05Boot(*this, out, b);
    if (ctx.psi)
        CalculateSASD2(*this, out, b, lambda);
}

namespace {

using DoublePair = double __attribute__((vector_size(16)));

// acc[0..count) += row[0..count), two values at a time (count even).
void addRow(double* acc, const double* row, int count)
{
    // An odd count would make the last step touch one value past the end. The memcpy calls load
    // and store without asking for 16-byte alignment.
    for (int s = 0; s < count; s += 2) {
        DoublePair a, r;
        std::memcpy(&a, acc + s, sizeof a);
        std::memcpy(&r, row + s, sizeof r);
        a += r;
        std::memcpy(acc + s, &a, sizeof a);
    }
}

// Whether some individual of the sample is in stage column col at age x.
bool occupied(const ReplicateWork& w, int x, int col)
{
    // Intervals are half open: start 4 and len 3 cover ages 4, 5 and 6. The scan passes over the
    // whole sample, which is affordable because it runs for stray values alone.
    for (int k = 1; k <= w.ctx.n; ++k)
        for (const StageInterval& iv : w.pool.intervals[static_cast<std::size_t>(w.sample_[k])])
            if (iv.col == col && x >= iv.start && x < iv.start + iv.len)
                return true;
    return false;
}

using DoubleQuad = double __attribute__((vector_size(32)));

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
    // The four can advance in step as far as the shortest goes. Block counts 9, 8, 8 and 6 give 6
    // common steps, and finish adds the other 3, 2, 2 and 0. If a place holds individual 0, common
    // is 0 and finish does everything.
    const int common = std::min(std::min(blocks[0], blocks[1]), std::min(blocks[2], blocks[3]));
    auto add = [&](DoubleQuad& acc, int k) {
        DoubleQuad v, d;
        std::memcpy(&v, values + 4 * static_cast<std::size_t>(k), sizeof v);
        // A block covers four consecutive ages, so its weights are adjacent too. They must lie
        // within MaxAge, the last age for which the current replicate has filled discount.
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
        // Continues the same accumulator where the common loop stopped, so the additions happen in
        // the same order whatever common was. Floating-point sums depend on that order.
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

// An individual drawn several times is added once per draw, so the sums weight it by its
// multiplicity. Leaves LastAgeValue for Life01Boot.
void addSampledIndividuals(ReplicateWork& w)
{
    const int W = w.L.W;
    // The buffers still hold the previous replicate's sums.
    std::fill(w.classSums.begin(), w.classSums.end(), 0.0);
    std::fill(w.classCount.begin(), w.classCount.end(), 0);
    double oldest = 0;
    w.sampledStrays.clear();
    for (int k = 1; k <= w.ctx.n; ++k) {
        const int a = w.sample_[k];
        const int c = w.pool.classOf[static_cast<std::size_t>(a)];
        addRow(&w.classSums[static_cast<std::size_t>(c) * W], w.pool.row(a), W);
        ++w.classCount[static_cast<std::size_t>(c)];
        oldest = std::max(oldest, w.pool.lifeSpan[static_cast<std::size_t>(a)]);
        // Pointers into the pool, not copies. A repeated individual's stray values are listed once
        // per draw, so later loops need no multiplicity.
        for (const StrayValue& sv : w.pool.strays[static_cast<std::size_t>(a)])
            w.sampledStrays.push_back(&sv);
    }
    std::fill(w.totals.begin(), w.totals.end(), 0.0);
    // Adding up the class sums costs one row per class present instead of a second pass over n
    // individuals.
    for (std::size_t c = 0; c < w.classCount.size(); ++c)
        if (w.classCount[c] > 0)
            addRow(w.totals.data(), &w.classSums[c * W], W);
    // Ages count from 0, so a longest life span of 40 ends at age 39.
    w.LastAgeValue = oldest - 1;
}

// The members of a class share sex, completed stages and death, so a group is chosen by testing
// classes rather than individuals.
void Life01Boot(ReplicateWork& w, BootReplicates& r, int b)
{
    const SlotLayout& L = w.L;
    const int m = w.m;
    const std::vector<PoolClass>& classes = w.pool.classes;
    // The mean of one value over the sampled individuals of the classes in the group.
    auto mean = [&](int slot, auto inGroup) {
        // Sums and counts are pooled before dividing: classes with sum 30 over 2 individuals and
        // sum 50 over 3 give 80 / 5 = 16. An empty group gives kNoValue.
        double sum = 0;
        int count = 0;
        for (std::size_t c = 0; c < classes.size(); ++c) {
            if (w.classCount[c] == 0 || !inGroup(c))
                continue;
            sum += w.classSums[c * L.W + static_cast<std::size_t>(slot)];
            count += w.classCount[c];
        }
        return count > 0 ? sum / count : kNoValue;
    };
    // j is captured by value because the returned predicate outlives this call.
    auto completed = [&](int j) { return [&, j](std::size_t c) { return classes[c].completed >= j; }; };
    // An individual that died after completing 2 stages had entered stage 3, so it passes here for
    // j = 3 but fails completed(3).
    auto entered = [&](int j) {
        return [&, j](std::size_t c) { return classes[c].completed + (classes[c].died ? 1 : 0) >= j; };
    };
    auto female = [&](std::size_t c) { return w.classFemale[c] != 0; };
    auto male = [&](std::size_t c) { return w.classMale[c] != 0; };
    auto everyone = [](std::size_t) { return true; };

    for (int j = 1; j <= m; ++j)
        r.BootDurMean(b, j) = mean(L.dur(j), completed(j));
    for (int j = 2; j <= m; ++j)
        r.BootCumDurMean(b, j) = mean(L.cum(j), completed(j));
    for (int p = 1; p <= m; ++p)
        r.BootConsMean(b, p) = mean(L.isc(p), completed(p));
    r.BootConsMean(b, m + 1) = mean(L.isc(m), female);
    r.BootConsMean(b, m + 2) = mean(L.isc(m), male);
    // Every individual counts in slot m+3, an N individual with 0.
    double survivors = 0;
    for (std::size_t c = 0; c < classes.size(); ++c)
        if (w.classFemale[c] || w.classMale[c])
            survivors += w.classSums[c * L.W + static_cast<std::size_t>(L.survPre())];
    // This division by n stands only if the sample has no pre-adult days; otherwise
    // CalStageDailyConsumpBoot overwrites it.
    r.BootConsMean(b, m + 3) = survivors / w.ctx.n;
    for (int p = 1; p <= m; ++p)
        r.BootEntConsMean(b, p) = mean(L.isc(p), entered(p));
    r.BootEntConsMean(b, m + 1) = mean(L.isc(m), female);
    r.BootEntConsMean(b, m + 2) = mean(L.isc(m), male);
    r.BootEntConsMean(b, m + 3) = mean(L.entPre(), everyone);
    for (int t = 1; t <= w.ctx.types; ++t)
        for (int j = 1; j <= m; ++j)
            r.typeConsMean(b, t, j) =
                mean(L.isc(j), [&, t, j](std::size_t c) { return w.classType[c][static_cast<std::size_t>(t)] && classes[c].completed >= j; });
    w.MaxAge = w.ctx.maxAge >= 0 ? w.ctx.maxAge : static_cast<int>(roundEven(w.LastAgeValue));
}

// Stray values are not in the rows' column sums, so they are gathered here per column. T takes
// those up to MaxAge; z also asks that some sampled individual is in that age and stage.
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
    auto rate = [](double t, double days) { return days != 0 ? t / days : kNoValue; };
    for (int j = 1; j <= m + 1; ++j) {
        w.StageIndDays[j] = w.sum(L.days(j));
        w.Tj[j] = w.sum(L.colT(j)) + w.strayT[j];
    }
    // Columns 1..m-1 are summed into m + 3 before the rates are formed, so that the pre-adult rate
    // is total consumption over total days.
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
    // The mean is now taken over the F and M individuals alone. With n = 50 and 40 of them
    // consuming 1200 together, Life01Boot wrote 24 and this writes 30. With no pre-adult days, the
    // rate in this column keeps its kNoValue fill.
    if (w.StageIndDays[m + 3] != 0) {
        r.BootConsMean(b, m + 3) = preCount > 0 ? preCons / preCount : kNoValue;
        r.BootStageDaily(b, m + 3) = w.Tj[m + 3] / w.StageIndDays[m + 3];
    }
    for (int j = 1; j <= m + 1; ++j)
        r.BootStageDaily(b, j) = rate(w.Tj[j], w.StageIndDays[j]);
    // The sums are combined, not the two rates: 100 over 10 days and 60 over 20 days give 160 / 30
    // = 5.33, where averaging the rates would give 6.5.
    w.StageIndDays[m + 2] = w.StageIndDays[m] + w.StageIndDays[m + 1];
    w.Tj[m + 2] = w.Tj[m] + w.Tj[m + 1];
    r.BootStageDaily(b, m + 2) = rate(w.Tj[m + 2], w.StageIndDays[m + 2]);
}

void Life04Boot(ReplicateWork& w, BootReplicates& r, int b)
{
    const int m = w.m;
    for (int j = 1; j <= m + 1; ++j) {
        // s(x,j) is n(x,j)/n and c(x,j) is T(x,j)/n(x,j), so n(x,j) cancels and the column total
        // over n is enough. A cell without individuals has no c(x,j), which is why strayZ is used
        // and not strayT.
        w.Zj[j] = (w.sum(w.L.colT(j)) + w.strayZ[j]) / w.ctx.n;
        r.BootZj(b, j) = w.Zj[j];
    }
    double preadult = 0;
    for (int j = 1; j < m; ++j)
        preadult += w.Zj[j];
    r.BootZPreadult[b] = preadult;
    r.BootZAdult[b] = w.Zj[m + 1] + w.Zj[m];
}

// Adds the same terms as Life04Boot but divides once at the end, so it may differ from the sum of
// z(j) in the last bits.
void Life05Boot(ReplicateWork& w, BootReplicates& r, int b)
{
    double total = 0;
    for (int j = 1; j <= w.m + 1; ++j)
        total += w.sum(w.L.colT(j)) + w.strayZ[j];
    r.BootC0[b] = total / w.ctx.n;
}

void CalculateSASD2(ReplicateWork& w, BootReplicates& r, int b, double lambda)
{
    const int M = w.MaxAge;
    // The discount per age step: λ = 1.21 with a time unit of 0.5 gives q = 1.1.
    const double q = elementary::pow(lambda, w.ctx.timeUnit);
    // q^-x, x = 0..M, and Σ_{y<x} q^-y.
    const double perStep = 1 / q;
    double* discount = w.discount.data();
    double* running = w.discountSum.data();
    discount[0] = 1;
    running[0] = 0;
    // With q = 2 the weights are 1, 0.5, 0.25 and the running sums 0, 1, 1.5, 1.75.
    for (int x = 0; x < M; ++x) { // the two chains side by side
        discount[x + 1] = discount[x] * perStep;
        running[x + 1] = running[x] + discount[x];
    }
    if (M >= 0)
        running[M + 1] = running[M] + discount[M];

    // Clears just the entries the previous replicate set, which is less work than clearing the
    // whole pool.
    for (int a : w.distinct)
        w.mult[static_cast<std::size_t>(a)] = 0;
    w.distinct.clear();
    // A sample of 5, 9, 5 gives distinct = 5, 9 with multiplicities 2 and 1, so repeated
    // individuals are summed once and then weighted.
    for (int k = 1; k <= w.ctx.n; ++k) {
        const int a = w.sample_[k];
        if (w.mult[static_cast<std::size_t>(a)]++ == 0)
            w.distinct.push_back(a);
    }

    // Σ_x q^-x v(x) of each individual of the sample, four of alike length
    // at a time.
    int group[4], filled = 0;
    double groupOwn[4];
    auto flush = [&] {
        // Unfilled places get individual 0, whose ranges are empty, and its result is not stored.
        for (int g = filled; g < 4; ++g)
            group[g] = 0;
        ownConsumptionGroup(w, group, discount, groupOwn);
        for (int g = 0; g < filled; ++g)
            w.own[static_cast<std::size_t>(group[g])] = groupOwn[g];
        filled = 0;
    };
    for (int a : w.byLength)
        if (w.mult[static_cast<std::size_t>(a)] != 0) {
            group[filled++] = a;
            if (filled == 4)
                flush();
        }
    if (filled > 0)
        flush();

    // Σ_x q^-x n(x): each individual over its own life; Σ_x q^-x T(x): its
    // consumption values within their own cells, then the stray values
    // counted in the cells of the others.
    double lives = 0, consumption = 0;
    for (int a : w.distinct) {
        const auto i = static_cast<std::size_t>(a);
        const double k = w.mult[i];
        // The running sum at index L covers ages 0..L-1: a life span of 3 with q = 2 contributes 1
        // + 0.5 + 0.25 = 1.75.
        lives += k * running[static_cast<std::size_t>(w.pool.lifeSpan[i])];
        consumption += k * w.own[i];
    }
    for (const StrayValue* sv : w.sampledStrays)
        if (sv->x <= M && occupied(w, sv->x, sv->col))
            consumption += sv->v * discount[sv->x];

    const double sumN = lives / w.ctx.n;
    // Both parts would be divided by n, so n cancels.
    const double psi = consumption / lives;
    // A λ of 0 or NaN, or a sample without any days lived, ends in infinity or NaN here and is
    // stored as kNoValue.
    const bool finite = std::isfinite(sumN) && std::isfinite(psi);
    r.BootSumN[b] = std::isfinite(sumN) ? sumN : kNoValue;
    r.BootPsi[b] = finite ? psi : kNoValue;
    r.BootOmega[b] = finite ? psi * lambda : kNoValue;
}

} // namespace kolmar
