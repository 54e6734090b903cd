#include "bootstrap/replicate.h"

#include <algorithm>
#include <cstring>

#include "reports/print_layout.h"

namespace kolmar {

void BootReplicates::resize(int b, int stages, int typeCount)
{
    B = b;
    m = stages;
    types = typeCount;
    const std::size_t rows = static_cast<std::size_t>(B) + 1;
    const std::size_t cols = static_cast<std::size_t>(m) + 4;
    for (Grid<double>* g : {&BootDurMean, &BootCumDurMean, &BootConsMean, &BootEntConsMean, &BootStageDaily, &BootZj})
        g->resize(rows, cols, kNoValue);
    BootTypeConsMean.resize(rows, static_cast<std::size_t>(types + 1) * (m + 1), kNoValue);
    for (std::vector<double>* v : {&BootZPreadult, &BootZAdult, &BootPreadultCons, &BootC0, &BootSumN, &BootPsi,
                                   &BootOmega, &BootR0, &BootLambda, &BootQp})
        v->assign(rows, kNoValue);
    BootPreadultCount.assign(rows, 0);
}

ReplicateWork::ReplicateWork(const ReplicateContext& c)
    : ctx(c), pool(*c.pool), L(c.pool->slots), m(c.pool->m), rows(kAgeRows + 1)
{
    sample_.assign(static_cast<std::size_t>(ctx.n) + 1, 0);
    const std::size_t classes = pool.classes.size();
    classSums.assign(classes * static_cast<std::size_t>(L.W), 0.0);
    classCount.assign(classes, 0);
    totals.assign(static_cast<std::size_t>(L.W), 0.0);
    for (const PoolClass& c : pool.classes) {
        int type = 0;
        for (int t = 1; t <= ctx.types && type == 0; ++t)
            if (ctx.typeCode[static_cast<std::size_t>(t)] == c.sex)
                type = t;
        classType.push_back(type);
        classFemale.push_back(c.sex == "F");
        classMale.push_back(c.sex == "M");
    }
    strayT.assign(static_cast<std::size_t>(m) + 2, 0.0);
    strayZ.assign(static_cast<std::size_t>(m) + 2, 0.0);
    StageIndDays.assign(static_cast<std::size_t>(m) + 4, 0.0);
    Tj.assign(static_cast<std::size_t>(m) + 4, 0.0);
    Zj.assign(static_cast<std::size_t>(m) + 4, 0.0);
    if (ctx.psi) {
        const std::size_t cells = static_cast<std::size_t>(m + 2) * rows;
        mult.assign(static_cast<std::size_t>(pool.PoolSize) + 1, 0);
        Nxj.assign(cells, 0);
        leaving.assign(cells, 0);
        developing.assign(cells, 0);
        Gxj.assign(cells, 0.0);
        Dxj.assign(cells, 0.0);
        StableN.assign(cells, 0.0);
        weight.assign(cells, 0.0);
    }
}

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

namespace {

using DoublePair = double __attribute__((vector_size(16)));

// acc[0..count) += row[0..count), two values at a time (count even).
void addRow(double* acc, const double* row, int count)
{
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
    if (w.matricesBuilt)
        return w.Nxj[w.cell(col, x)] > 0;
    for (int k = 1; k <= w.ctx.n; ++k)
        for (const StageInterval& iv : w.pool.intervals[static_cast<std::size_t>(w.sample_[k])])
            if (iv.col == col && x >= iv.start && x < iv.start + iv.len)
                return true;
    return false;
}

void buildMatrices(ReplicateWork& w)
{
    const int m = w.m, M = w.MaxAge;
    for (int a : w.distinct)
        w.mult[static_cast<std::size_t>(a)] = 0;
    w.distinct.clear();
    for (int k = 1; k <= w.ctx.n; ++k) {
        const int a = w.sample_[k];
        if (w.mult[static_cast<std::size_t>(a)]++ == 0)
            w.distinct.push_back(a);
    }
    for (int c = 1; c <= m + 1; ++c) {
        std::fill_n(&w.Nxj[w.cell(c, 0)], M + 2, 0);
        std::fill_n(&w.leaving[w.cell(c, 0)], M + 2, 0);
        std::fill_n(&w.developing[w.cell(c, 0)], M + 2, 0);
    }
    // Stage intervals as steps of n(x,j); each ends by a development or a death.
    for (int a : w.distinct) {
        const int k = w.mult[static_cast<std::size_t>(a)];
        for (const StageInterval& iv : w.pool.intervals[static_cast<std::size_t>(a)]) {
            const int last = iv.start + iv.len - 1;
            w.Nxj[w.cell(iv.col, iv.start)] += k;
            w.Nxj[w.cell(iv.col, last + 1)] -= k;
            w.leaving[w.cell(iv.col, last)] += k;
            if (iv.devCol != 0)
                w.developing[w.cell(iv.devCol, last)] += k;
        }
    }
    for (int c = 1; c <= m + 1; ++c) {
        int* n = &w.Nxj[w.cell(c, 0)];
        for (int x = 1; x <= M; ++x)
            n[x] += n[x - 1];
        const int* out = &w.leaving[w.cell(c, 0)];
        double* g = &w.Gxj[w.cell(c, 0)];
        for (int x = 0; x <= M; ++x)
            g[x] = n[x] > 0 ? static_cast<double>(n[x] - out[x]) / n[x] : 0.0;
    }
    // d(x,j) of the development from column j; the males' passage from m-1 is
    // kept in column m.
    for (int dc = 1; dc <= m; ++dc) {
        const int* from = &w.Nxj[w.cell(dc == m ? m - 1 : dc, 0)];
        const int* dev = &w.developing[w.cell(dc, 0)];
        double* d = &w.Dxj[w.cell(dc, 0)];
        for (int x = 0; x <= M; ++x)
            d[x] = dev[x] > 0 ? static_cast<double>(dev[x]) / from[x] : 0.0;
    }
    w.matricesBuilt = true;
}

} // namespace

void addSampledIndividuals(ReplicateWork& w)
{
    const int W = w.L.W;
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
        for (const StrayValue& sv : w.pool.strays[static_cast<std::size_t>(a)])
            w.sampledStrays.push_back(&sv);
    }
    std::fill(w.totals.begin(), w.totals.end(), 0.0);
    for (std::size_t c = 0; c < w.classCount.size(); ++c)
        if (w.classCount[c] > 0)
            addRow(w.totals.data(), &w.classSums[c * W], W);
    w.LastAgeValue = oldest - 1;
}

void Life01Boot(ReplicateWork& w, BootReplicates& r, int b)
{
    const SlotLayout& L = w.L;
    const int m = w.m;
    const std::vector<PoolClass>& classes = w.pool.classes;
    // The mean of one value over the sampled individuals of the classes in the group.
    auto mean = [&](int slot, auto inGroup) {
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
    auto completed = [&](int j) { return [&, j](std::size_t c) { return classes[c].completed >= j; }; };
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
    r.BootConsMean(b, m + 3) = survivors / w.ctx.n;
    for (int p = 1; p <= m; ++p)
        r.BootEntConsMean(b, p) = mean(L.isc(p), entered(p));
    r.BootEntConsMean(b, m + 1) = mean(L.isc(m), female);
    r.BootEntConsMean(b, m + 2) = mean(L.isc(m), male);
    r.BootEntConsMean(b, m + 3) = mean(L.entPre(), everyone);
    for (int t = 1; t <= w.ctx.types; ++t)
        for (int j = 1; j <= m; ++j)
            r.typeConsMean(b, t, j) =
                mean(L.isc(j), [&, t, j](std::size_t c) { return w.classType[c] == t && classes[c].completed >= j; });
    w.MaxAge = w.ctx.maxAge >= 0 ? w.ctx.maxAge : static_cast<int>(roundEven(w.LastAgeValue));
}

void life03Boot(ReplicateWork& w)
{
    w.matricesBuilt = false;
    if (w.ctx.psi)
        buildMatrices(w);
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
    if (w.StageIndDays[m + 3] != 0) {
        r.BootConsMean(b, m + 3) = preCount > 0 ? preCons / preCount : kNoValue;
        r.BootStageDaily(b, m + 3) = w.Tj[m + 3] / w.StageIndDays[m + 3];
    }
    for (int j = 1; j <= m + 1; ++j)
        r.BootStageDaily(b, j) = rate(w.Tj[j], w.StageIndDays[j]);
    w.StageIndDays[m + 2] = w.StageIndDays[m] + w.StageIndDays[m + 1];
    w.Tj[m + 2] = w.Tj[m] + w.Tj[m + 1];
    r.BootStageDaily(b, m + 2) = rate(w.Tj[m + 2], w.StageIndDays[m + 2]);
}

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

void Life05Boot(ReplicateWork& w, BootReplicates& r, int b)
{
    double total = 0;
    for (int j = 1; j <= w.m + 1; ++j)
        total += w.sum(w.L.colT(j)) + w.strayZ[j];
    r.BootC0[b] = total / w.ctx.n;
}

void CalculateSASD2(ReplicateWork& w, BootReplicates& r, int b, double lambda)
{
    const int m = w.m, M = w.MaxAge;
    const double q = std::pow(lambda, w.ctx.timeUnit);
    auto S = [&](int c) { return &w.StableN[w.cell(c, 0)]; };
    auto G = [&](int c) { return &w.Gxj[w.cell(c, 0)]; };
    auto D = [&](int c) { return &w.Dxj[w.cell(c, 0)]; };

    double sumN = 1;
    S(1)[0] = 1;
    for (int x = 1; x <= M; ++x) {
        S(1)[x] = G(1)[x - 1] * S(1)[x - 1] / q;
        sumN += S(1)[x];
    }
    for (int j = 2; j <= m; ++j) {
        double* s = S(j);
        const double* before = S(j - 1);
        s[0] = 0;
        for (int x = 1; x <= M; ++x) {
            s[x] = (D(j - 1)[x - 1] * before[x - 1] + G(j)[x - 1] * s[x - 1]) / q;
            sumN += s[x];
        }
    }
    {
        double* s = S(m + 1);
        const double* before = S(m - 1);
        s[0] = 0;
        for (int x = 1; x <= M; ++x) {
            s[x] = (D(m)[x - 1] * before[x - 1] + G(m + 1)[x - 1] * s[x - 1]) / q;
            sumN += s[x];
        }
    }

    // ψ = Σ_x Σ_j T(x,j)/n(x,j) · N(x,j)/ΣN, over the consumption values of the sample.
    for (int c = 1; c <= m + 1; ++c) {
        const int* n = &w.Nxj[w.cell(c, 0)];
        const double* s = S(c);
        double* wt = &w.weight[w.cell(c, 0)];
        for (int x = 0; x <= M; ++x)
            wt[x] = n[x] > 0 ? s[x] / (sumN * n[x]) : 0.0;
    }
    double psi = 0;
    for (int a : w.distinct) {
        double own = 0;
        for (const ConsumptionRun& run : w.pool.runs[static_cast<std::size_t>(a)]) {
            const double* v = &w.pool.runValues[static_cast<std::size_t>(run.offset)];
            const double* wt = &w.weight[w.cell(run.col, run.start)];
            const int len = std::min(run.len, M - run.start + 1);
            for (int k = 0; k < len; ++k)
                own += v[k] * wt[k];
        }
        psi += w.mult[static_cast<std::size_t>(a)] * own;
    }
    const bool finite = std::isfinite(sumN) && std::isfinite(psi);
    r.BootSumN[b] = std::isfinite(sumN) ? sumN : kNoValue;
    r.BootPsi[b] = finite ? psi : kNoValue;
    r.BootOmega[b] = finite ? psi * lambda : kNoValue;
}

} // namespace kolmar
