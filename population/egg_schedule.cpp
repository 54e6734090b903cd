// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/egg_schedule.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace kolmar {

bool EggSchedule::anyEggs() const
{
    return std::any_of(fecundity.begin(), fecundity.end(), [](double v) { return v > 0; });
}

EggSchedule makeEggSchedule(const CohortStore& s, const FecundityFile& f)
{
    EggSchedule e;
    const int n = s.CohortSize;
    e.size = n;
    e.timeUnit = s.TimeUnit;
    e.lifeSpan.assign(static_cast<std::size_t>(n) + 1, 0);
    e.firstEggAge.assign(static_cast<std::size_t>(n) + 1, 0);
    e.eggs.assign(static_cast<std::size_t>(n) + 1, {});
    e.fecundity.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int a = 1; a <= n; ++a) {
        e.lifeSpan[a] = static_cast<int>(std::lround(s.LifeSpan[a]));
        e.ages = std::max(e.ages, e.lifeSpan[a]);
        if (a >= static_cast<int>(f.eggs.size()) || f.eggs[a].empty())
            continue;
        const std::vector<double>& laid = f.eggs[a];
        std::size_t first = 0, last = laid.size();
        while (first < last && !(laid[first] > 0))
            ++first;
        while (last > first && !(laid[last - 1] > 0))
            --last;
        if (first == last)
            continue;
        e.firstEggAge[a] = adultStartAge(s, a) + static_cast<int>(first);
        e.eggs[a].assign(laid.begin() + static_cast<std::ptrdiff_t>(first), laid.begin() + static_cast<std::ptrdiff_t>(last));
        for (double v : e.eggs[a])
            e.fecundity[a] += v;
    }
    std::vector<int> bySpan(static_cast<std::size_t>(n));
    std::iota(bySpan.begin(), bySpan.end(), 1);
    std::stable_sort(bySpan.begin(), bySpan.end(), [&e](int a, int b) { return e.lifeSpan[a] < e.lifeSpan[b]; });
    e.slot.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 0; k < n; ++k) {
        const int a = bySpan[static_cast<std::size_t>(k)];
        e.slot[static_cast<std::size_t>(a)] = k;
        if (e.spanAge.empty() || e.spanAge.back() != e.lifeSpan[a]) {
            e.spanAge.push_back(e.lifeSpan[a]);
            e.spanEnd.push_back(k);
        }
        e.spanEnd.back() = k + 1;
    }
    // Whole numbers whose sums over any n individuals stay within 16 or 32 bits.
    double largest = 0, smallest = 0;
    bool whole = true;
    for (int a = 1; a <= n; ++a)
        for (double v : e.eggs[a]) {
            whole = whole && v == std::floor(v);
            largest = std::max(largest, v);
            smallest = std::min(smallest, v);
        }
    e.wholeBits = !whole ? 0 : largest * n <= 32767 ? 16 : largest * n <= 2147483647.0 ? 32 : 0;
    if (e.wholeBits != 0) {
        constexpr int A = EggSchedule::kEggRowAlign;
        e.rowAges = (e.ages + A - 1) / A * A;
        e.wholeFirst.assign(1, 0);
        std::vector<double> row;
        for (int a = 1; a <= n; ++a) {
            if (e.eggs[a].empty())
                continue;
            const int age = e.firstEggAge[a] / A * A;
            row.assign(static_cast<std::size_t>(e.firstEggAge[a] - age), 0.0);
            row.insert(row.end(), e.eggs[a].begin(), e.eggs[a].end());
            row.resize((row.size() + A - 1) / A * A, 0.0);
            e.rowSlot.push_back(e.slot[static_cast<std::size_t>(a)]);
            e.rowAge.push_back(age);
            for (double v : row) {
                if (e.wholeBits == 16)
                    e.shortEggs.push_back(static_cast<std::int16_t>(v));
                else
                    e.wholeEggs.push_back(static_cast<std::int32_t>(v));
            }
            e.wholeFirst.push_back(e.wholeBits == 16 ? e.shortEggs.size() : e.wholeEggs.size());
        }
        if (e.wholeBits == 16 && largest <= 255 && smallest >= 0)
            e.byteEggs.assign(e.shortEggs.begin(), e.shortEggs.end());
    }
    return e;
}

namespace {

template <class T>
void addTo(T* __restrict at, const T* __restrict laid, std::size_t count)
{
    for (std::size_t x = 0; x < count; ++x)
        at[x] = static_cast<T>(at[x] + laid[x]);
}

// The sample's eggs at each age added as integers, each laying female once
// with the number of times she was drawn (in her slot of w.drawn), then
// made doubles.
template <class V, class T>
void addWhole(const EggSchedule& e, const std::vector<V>& values, std::vector<T>& sums, SampleWork& w)
{
    constexpr std::size_t A = EggSchedule::kEggRowAlign;
    sums.assign(static_cast<std::size_t>(e.rowAges), 0);
    // The rows of the females drawn, listed without a branch.
    const std::size_t rows = e.rowAge.size();
    w.rows.resize(rows);
    std::size_t drawnRows = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        w.rows[drawnRows] = static_cast<int>(r);
        drawnRows += w.drawn[static_cast<std::size_t>(e.rowSlot[r])] != 0 ? 1 : 0;
    }
    w.rows.resize(drawnRows);
    T* __restrict const at = sums.data();
    for (std::size_t k = 0; k < drawnRows; ++k) {
        const auto r = static_cast<std::size_t>(w.rows[k]);
        const T times = static_cast<T>(w.drawn[static_cast<std::size_t>(e.rowSlot[r])]);
        const V* __restrict laid = values.data() + e.wholeFirst[r];
        T* __restrict to = at + e.rowAge[r];
        const std::size_t count = e.wholeFirst[r + 1] - e.wholeFirst[r];
        for (std::size_t x = 0; x < count; x += A)
            for (std::size_t i = 0; i < A; ++i)
                to[x + i] = static_cast<T>(to[x + i] + times * static_cast<T>(laid[x + i]));
    }
    const auto ages = static_cast<std::size_t>(e.ages);
    w.eggsAtAge.resize(ages);
    for (std::size_t x = 0; x < ages; ++x)
        w.eggsAtAge[x] = sums[x];
}

} // namespace

void sampleEggsAndAlive(const EggSchedule& e, const int* sample, int n, SampleWork& w)
{
    const auto ages = static_cast<std::size_t>(e.ages);
    w.drawn.assign(static_cast<std::size_t>(e.size), 0);
    for (int k = 0; k < n; ++k)
        ++w.drawn[static_cast<std::size_t>(e.slot[static_cast<std::size_t>(sample[k])])];
    w.deaths.assign(ages + 1, 0);
    for (std::size_t g = 0, k = 0; g < e.spanAge.size(); ++g) {
        int died = 0;
        for (const auto end = static_cast<std::size_t>(e.spanEnd[g]); k < end; ++k)
            died += w.drawn[k];
        w.deaths[static_cast<std::size_t>(e.spanAge[g])] = died;
    }
    if (e.wholeBits == 16 && !e.byteEggs.empty()) {
        addWhole(e, e.byteEggs, w.shortAtAge, w);
    } else if (e.wholeBits == 16) {
        addWhole(e, e.shortEggs, w.shortAtAge, w);
    } else if (e.wholeBits == 32) {
        addWhole(e, e.wholeEggs, w.wholeAtAge, w);
    } else {
        w.eggsAtAge.assign(ages, 0.0);
        for (int k = 0; k < n; ++k) {
            const int a = sample[k];
            addTo(w.eggsAtAge.data() + e.firstEggAge[a], e.eggs[a].data(), e.eggs[a].size());
        }
    }
    w.alive.resize(ages);
    int alive = n;
    for (std::size_t x = 0; x < ages; ++x) {
        alive -= w.deaths[x];
        w.alive[x] = alive;
    }
}

namespace {

constexpr int kRootStartAges = 128;

} // namespace

SampleRootStart sampleRootStart(const EggSchedule& e, double q0)
{
    constexpr int K = SampleRootStart::kTerms;
    SampleRootStart start;
    start.q0 = q0;
    // Over few ages a sum costs less than the estimate.
    if (e.wholeBits == 0 || !(q0 > 0) || e.ages < kRootStartAges)
        return start;
    // q0^{x+1} for every age, and the cohort's weighted mean age.
    std::vector<double> power(static_cast<std::size_t>(e.rowAges));
    double p = q0, P = 0, D = 0;
    for (std::size_t x = 0; x < power.size(); ++x, p *= q0)
        power[x] = p;
    const std::size_t rows = e.rowAge.size();
    auto value = [&e](std::size_t i) {
        return e.wholeBits == 16 ? static_cast<double>(e.shortEggs[i]) : static_cast<double>(e.wholeEggs[i]);
    };
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t i = e.wholeFirst[r]; i < e.wholeFirst[r + 1]; ++i) {
            const std::size_t x = static_cast<std::size_t>(e.rowAge[r]) + (i - e.wholeFirst[r]);
            P += value(i) * power[x];
            D += value(i) * power[x] * static_cast<double>(x + 1);
        }
    start.c = P > 0 ? D / P : 0;
    start.moments.assign(rows * K, 0.0);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t i = e.wholeFirst[r]; i < e.wholeFirst[r + 1]; ++i) {
            const std::size_t x = static_cast<std::size_t>(e.rowAge[r]) + (i - e.wholeFirst[r]);
            const double u = static_cast<double>(x + 1) - start.c;
            double term = value(i) * power[x];
            for (int k = 0; k < K; ++k) {
                start.moments[r * K + static_cast<std::size_t>(k)] += term;
                term *= u / (k + 1);
            }
        }
    return start;
}

namespace {

// The estimate of the root of the sample whose drawn rows and times are in w.
std::optional<double> estimatedRoot(const EggSchedule& e, const SampleRootStart& start, const SampleWork& w, int n)
{
    constexpr int K = SampleRootStart::kTerms;
    double C[K] = {};
    for (int r : w.rows) {
        const double times = w.drawn[static_cast<std::size_t>(e.rowSlot[static_cast<std::size_t>(r)])];
        const double* m = start.moments.data() + static_cast<std::size_t>(r) * K;
        for (int k = 0; k < K; ++k)
            C[k] += times * m[k];
    }
    // Newton on F(h) = ln S(h) + hc - ln n, S(h) = Σ_k C_k h^k.
    const double logN = std::log(static_cast<double>(n));
    double h = 0;
    for (int step = 0; step < 8; ++step) {
        double S = C[K - 1], dS = 0;
        for (int k = K - 2; k >= 0; --k) {
            dS = dS * h + S;
            S = S * h + C[k];
        }
        if (!(S > 0) || !std::isfinite(dS))
            return std::nullopt;
        const double F = std::log(S) + h * start.c - logN, dF = dS / S + start.c;
        if (!(dF > 0))
            return std::nullopt;
        const double next = h - F / dF;
        const bool done = std::fabs(next - h) < 1e-16;
        h = next;
        if (done)
            break;
    }
    const double q = start.q0 * std::exp(h);
    return q > 0 && std::isfinite(q) ? std::optional<double>(q) : std::nullopt;
}

} // namespace

LifeTableParameters sampleParameters(const EggSchedule& e, const int* sample, int n, SampleWork& w, double guessInverseLambdaU)
{
    sampleEggsAndAlive(e, sample, n, w);
    std::optional<double> start;
    if (w.start && w.start->q0 == guessInverseLambdaU && !w.start->moments.empty() && n == e.size)
        start = estimatedRoot(e, *w.start, w, n);
    return lifeTableParameters(w.eggsAtAge.data(), w.alive.data(), e.ages, n, e.timeUnit, w.scratch, guessInverseLambdaU,
                               start);
}

} // namespace kolmar
