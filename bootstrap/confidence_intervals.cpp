// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/confidence_intervals.h"

#include <algorithm>
#include <cmath>

#include "bootstrap/boot_statistics.h"
#include "store/elementary_functions.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

constexpr double kLow = 0.025, kHigh = 0.975;

Field numberField(double v) { return std::isfinite(v) ? Field(v) : Field::missing(); }

Limits missing(std::string why)
{
    Limits l;
    l.why = std::move(why);
    return l;
}

} // namespace

double normalCdf(double z) { return 0.5 * elementary::erfc(-z / std::sqrt(2.0)); }

double normalQuantile(double p)
{
    if (p <= 0)
        return -INFINITY;
    if (p >= 1)
        return INFINITY;
    // Φ rises monotonically: halve the bracket until it no longer narrows.
    double lo = -40, hi = 40;
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi)
            break;
        (normalCdf(mid) < p ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

namespace {

// The rank from 0 below the p-quantile of count values, and whether the
// quantile is the largest value.
struct QuantileRank {
    std::size_t below;
    double share;
    bool last;
};

QuantileRank quantileRank(std::size_t count, double p)
{
    const double h = p * static_cast<double>(count - 1); // rank from 0
    const auto below = static_cast<std::size_t>(std::floor(h));
    return {below, h - static_cast<double>(below), below + 1 >= count};
}

// The quantile from the values at its ranks.
template <class At>
double quantileAt(std::size_t count, double p, const At& at)
{
    const QuantileRank q = quantileRank(count, p);
    if (q.last)
        return at(count - 1);
    const double a = at(q.below), b = at(q.below + 1);
    return q.share == 0 ? a : a + q.share * (b - a);
}

} // namespace

double percentileOf(const std::vector<double>& sorted, double p)
{
    return quantileAt(sorted.size(), p, [&sorted](std::size_t k) { return sorted[k]; });
}

std::vector<double> quantilesOf(std::vector<double>& values, const std::vector<double>& ps)
{
    const std::size_t count = values.size();
    std::vector<std::size_t> ranks;
    for (double p : ps) {
        const QuantileRank q = quantileRank(count, p);
        if (q.last) {
            ranks.push_back(count - 1);
        } else {
            ranks.push_back(q.below);
            ranks.push_back(q.below + 1);
        }
    }
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    // Each rank in turn: the values before it stay at or below it, so the
    // ranks placed earlier keep their values.
    std::size_t from = 0;
    for (std::size_t r : ranks) {
        std::nth_element(values.begin() + static_cast<std::ptrdiff_t>(from), values.begin() + static_cast<std::ptrdiff_t>(r),
                         values.end());
        from = r + 1;
    }
    std::vector<double> out;
    for (double p : ps)
        out.push_back(quantileAt(count, p, [&values](std::size_t k) { return values[k]; }));
    return out;
}

double jackknifeAcceleration(const std::vector<double>& jackknife)
{
    if (jackknife.size() < 2)
        return kNoValue;
    double sum = 0;
    for (double t : jackknife) {
        if (!std::isfinite(t))
            return kNoValue;
        sum += t;
    }
    const double mean = sum / static_cast<double>(jackknife.size());
    double squares = 0, cubes = 0;
    for (double t : jackknife) {
        const double d = mean - t;
        squares += d * d;
        cubes += d * d * d;
    }
    if (squares == 0)
        return 0;
    const double a = cubes / (6 * elementary::pow(squares, 1.5));
    return std::isfinite(a) ? a : kNoValue;
}

ParameterInterval parameterInterval(const std::string& name, double estimate, const std::vector<double>& values,
                                    const std::vector<double>& jackknife)
{
    ParameterInterval out;
    out.name = name;
    out.estimate = std::isfinite(estimate) ? estimate : kNoValue;
    std::vector<double> finite;
    finite.reserve(values.size());
    for (double v : values)
        if (std::isfinite(v))
            finite.push_back(v);
    const BootStat st = bootStatistic(static_cast<int>(values.size()), [&values](int b) {
        const double v = values[static_cast<std::size_t>(b - 1)];
        return std::isfinite(v) ? v : kNoValue;
    });
    if (st.N > 0)
        out.mean = st.Mean;
    if (st.N > 1)
        out.se = st.SE;
    if (finite.size() < 2) {
        out.percentile = out.bca = missing("fewer than two replicates with a value");
        return out;
    }
    const auto [smallest, largest] = std::minmax_element(finite.begin(), finite.end());
    const bool allEqual = *smallest == *largest;
    const std::vector<double> percentile = quantilesOf(finite, {kLow, kHigh});
    out.percentile.lower = percentile[0];
    out.percentile.upper = percentile[1];

    if (allEqual) {
        out.bca = missing("every replicate has the same value: no bias correction");
        return out;
    }
    if (!exists(out.estimate)) {
        out.bca = missing("the whole cohort has no value: no bias correction");
        return out;
    }
    std::size_t below = 0, equal = 0;
    for (double v : finite) {
        below += v < estimate;
        equal += v == estimate;
    }
    const double share = (static_cast<double>(below) + 0.5 * static_cast<double>(equal)) / static_cast<double>(finite.size());
    if (share <= 0 || share >= 1) {
        out.bca = missing("every replicate lies on one side of the whole cohort's value: the bias correction is infinite");
        return out;
    }
    const double z0 = normalQuantile(share);
    const double a = jackknifeAcceleration(jackknife);
    if (!exists(a)) {
        out.bca = missing("the cohort without one of its individuals has no value: no acceleration");
        return out;
    }
    std::vector<double> adjusted;
    for (const double level : {kLow, kHigh}) {
        const double w = z0 + normalQuantile(level);
        const double denominator = 1 - a * w;
        if (!(denominator > 0)) {
            out.bca = missing("the acceleration is too large for an adjusted level");
            return out;
        }
        adjusted.push_back(normalCdf(z0 + w / denominator));
    }
    const std::vector<double> limits = quantilesOf(finite, adjusted);
    out.bca.lower = limits[0];
    out.bca.upper = limits[1];
    return out;
}

BootReplicates jackknifeReplicates(const ReplicateContext& base, int m, double lambda, double r0)
{
    const int N = base.pool->PoolSize;
    BootReplicates r;
    if (N < 2)
        return r;
    ReplicateContext ctx = base;
    ctx.n = N - 1;
    r.resize(N, m, ctx.types);
    ReplicateWork w(ctx);
    for (int i = 1; i <= N; ++i) {
        int* sample = w.sample();
        for (int a = 1, k = 1; a <= N; ++a)
            if (a != i)
                sample[k++] = a;
        w.compute(i, lambda, r);
        const auto b = static_cast<std::size_t>(i);
        r.BootR0[b] = r0;
        r.BootQp[b] = exists(r.BootC0[b]) && r0 != 0 ? r.BootC0[b] / r0 : kNoValue;
    }
    return r;
}

std::vector<ParameterInterval> confidenceIntervals(const CohortStore& s, const BootReplicates& r,
                                                   const ReplicateContext& ctx, const ParameterScope& scope)
{
    const BootReplicates jack = jackknifeReplicates(ctx, s.StageCount, s.LambdaOriginal, s.R0Original);
    std::vector<ParameterInterval> out;
    for (const BootParameter& p : bootParameters(s, scope))
        out.push_back(parameterInterval(p.name, p.estimate, parameterValues(p, r), parameterValues(p, jack)));
    return out;
}

void writeConfidenceIntervals(const std::string& path, const std::vector<ParameterInterval>& intervals)
{
    Printer p;
    p.record({"parameter", "estimate", "bootstrap mean", "bootstrap SE", "percentile lower", "percentile upper",
              "BCa lower", "BCa upper"});
    for (const ParameterInterval& v : intervals)
        p.record({v.name, numberField(v.estimate), numberField(v.mean), numberField(v.se),
                  numberField(v.percentile.lower), numberField(v.percentile.upper), numberField(v.bca.lower),
                  numberField(v.bca.upper)});
    for (const ParameterInterval& v : intervals) {
        if (!v.percentile.exist())
            p.record({v.name, "percentile and BCa limits -: " + v.percentile.why});
        else if (!v.bca.exist())
            p.record({v.name, "BCa limits -: " + v.bca.why});
    }
    writeOutputFile(path, p.bytes());
}

std::string intervalText(const Limits& limits)
{
    if (!limits.exist() || !std::isfinite(limits.lower) || !std::isfinite(limits.upper))
        return "-";
    return displayNumber(roundTo(limits.lower, 4)) + " to " + displayNumber(roundTo(limits.upper, 4));
}

} // namespace kolmar
