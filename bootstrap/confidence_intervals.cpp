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

constexpr auto numberField = &Field::numberOrMissing;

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

namespace {

// Puts the values of the ranks (from 0 within [first, last), ascending,
// each within it) in their places, the others on their sides: the
// middle rank by selection over the whole range, then the ranks below it
// within the values below it, the ranks above within those above.
void selectRanks(double* first, double* last, const std::size_t* rank, const std::size_t* rankEnd, double* base)
{
    while (rank != rankEnd) {
        const std::size_t* middle = rank + (rankEnd - rank) / 2;
        double* at = base + *middle;
        std::nth_element(first, at, last);
        selectRanks(first, at, rank, middle, base);
        first = at + 1;
        rank = middle + 1;
    }
}

// Values the ranks' quantiles need, ranks ascending.
std::vector<std::size_t> neededRanks(std::size_t count, const std::vector<double>& ps)
{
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
    return ranks;
}

// The values of the ranks found without reordering the values, when a
// sample of them tells where they lie: every 64th value, sorted, gives
// each rank a range of values that holds it with a wide margin; one pass
// counts the values below each range and gathers those within; the ranks
// are then selected among the few gathered. False (nothing found) when some
// rank is not within its range after all.
constexpr std::size_t kSampleStride = 64;

bool ranksFromSample(const std::vector<double>& values, const std::vector<std::size_t>& ranks,
                     std::vector<double>& found)
{
    const std::size_t count = values.size();
    const std::size_t samples = count / kSampleStride;
    std::vector<double> sample(samples);
    for (std::size_t k = 0; k < samples; ++k)
        sample[k] = values[k * kSampleStride + kSampleStride / 2];
    std::sort(sample.begin(), sample.end());
    // Each rank's range [low, high] from the sample's places around it, five
    // standard deviations of a sample quantile's place and 8 more apart;
    // ranges that meet are joined.
    struct Range {
        double low, high;
        std::size_t below = 0; // values below low
        std::vector<double> within;
    };
    std::vector<Range> ranges;
    std::vector<std::size_t> rangeOf;
    for (std::size_t r : ranks) {
        const double place = (static_cast<double>(r) + 0.5) / static_cast<double>(count) * static_cast<double>(samples);
        const double share = std::min(1.0, std::max(0.0, place / static_cast<double>(samples)));
        const double margin = 5 * std::sqrt(static_cast<double>(samples) * share * (1 - share)) + 8;
        const double from = std::floor(place - margin), to = std::ceil(place + margin);
        const double low = from < 0 ? -INFINITY : sample[static_cast<std::size_t>(from)];
        const double high = to >= static_cast<double>(samples) ? INFINITY : sample[static_cast<std::size_t>(to)];
        if (!ranges.empty() && low <= ranges.back().high)
            ranges.back().high = std::max(ranges.back().high, high);
        else
            ranges.push_back({low, high, 0, {}});
        rangeOf.push_back(ranges.size() - 1);
    }
    // One pass: the values between two ranges are counted, those within one gathered.
    std::vector<std::size_t> gap(ranges.size() + 1, 0);
    const std::size_t last = ranges.size();
    for (double v : values) {
        std::size_t g = 0;
        while (g < last && v > ranges[g].high)
            ++g;
        if (g < last && v >= ranges[g].low)
            ranges[g].within.push_back(v);
        else
            ++gap[g];
    }
    std::size_t below = 0;
    for (std::size_t g = 0; g < last; ++g) {
        below += gap[g];
        ranges[g].below = below;
        below += ranges[g].within.size();
    }
    for (std::size_t k = 0; k < ranks.size(); ++k) {
        const Range& range = ranges[rangeOf[k]];
        if (ranks[k] < range.below || ranks[k] >= range.below + range.within.size())
            return false;
    }
    // Each range's ranks selected among its values.
    found.assign(ranks.size(), 0);
    std::vector<std::size_t> local;
    for (std::size_t g = 0, k = 0; g < last; ++g) {
        Range& range = ranges[g];
        local.clear();
        const std::size_t from = k;
        for (; k < ranks.size() && rangeOf[k] == g; ++k)
            local.push_back(ranks[k] - range.below);
        selectRanks(range.within.data(), range.within.data() + range.within.size(), local.data(),
                    local.data() + local.size(), range.within.data());
        for (std::size_t i = 0; i < local.size(); ++i)
            found[from + i] = range.within[local[i]];
    }
    return true;
}

} // namespace

std::vector<double> quantilesOf(std::vector<double>& values, const std::vector<double>& ps)
{
    const std::size_t count = values.size();
    const std::vector<std::size_t> ranks = neededRanks(count, ps);
    std::vector<double> found;
    if (count < 64 * kSampleStride || !ranksFromSample(values, ranks, found)) {
        selectRanks(values.data(), values.data() + count, ranks.data(), ranks.data() + ranks.size(), values.data());
        found.clear();
        for (std::size_t r : ranks)
            found.push_back(values[r]);
    }
    auto at = [&](std::size_t r) {
        return found[static_cast<std::size_t>(std::lower_bound(ranks.begin(), ranks.end(), r) - ranks.begin())];
    };
    std::vector<double> out;
    for (double p : ps)
        out.push_back(quantileAt(count, p, at));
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

namespace {

// The levels of the BCa limits, or why there are none.
struct BcaLevels {
    double lower = kNoValue, upper = kNoValue;
    std::string why;
};

BcaLevels bcaLevels(double estimate, bool allEqual, const std::vector<double>& finite,
                    const std::vector<double>& jackknife)
{
    BcaLevels out;
    if (allEqual) {
        out.why = "every replicate has the same value: no bias correction";
        return out;
    }
    if (!exists(estimate)) {
        out.why = "the whole cohort has no value: no bias correction";
        return out;
    }
    std::size_t below = 0, equal = 0;
    for (double v : finite) {
        below += v < estimate;
        equal += v == estimate;
    }
    const double share = (static_cast<double>(below) + 0.5 * static_cast<double>(equal)) / static_cast<double>(finite.size());
    if (share <= 0 || share >= 1) {
        out.why = "every replicate lies on one side of the whole cohort's value: the bias correction is infinite";
        return out;
    }
    const double z0 = normalQuantile(share);
    const double a = jackknifeAcceleration(jackknife);
    if (!exists(a)) {
        out.why = "the cohort without one of its individuals has no value: no acceleration";
        return out;
    }
    double adjusted[2];
    for (int k = 0; k < 2; ++k) {
        const double w = z0 + normalQuantile(k == 0 ? kLow : kHigh);
        const double denominator = 1 - a * w;
        if (!(denominator > 0)) {
            out.why = "the acceleration is too large for an adjusted level";
            return out;
        }
        adjusted[k] = normalCdf(z0 + w / denominator);
    }
    out.lower = adjusted[0];
    out.upper = adjusted[1];
    return out;
}

} // namespace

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
    const BootStat st = bootStatistic(finite);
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
    // The levels of both intervals first, then their quantiles together.
    const BcaLevels bca = bcaLevels(out.estimate, allEqual, finite, jackknife);
    std::vector<double> levels = {kLow, kHigh};
    if (bca.why.empty()) {
        levels.push_back(bca.lower);
        levels.push_back(bca.upper);
    }
    const std::vector<double> limits = quantilesOf(finite, levels);
    out.percentile.lower = limits[0];
    out.percentile.upper = limits[1];
    if (!bca.why.empty()) {
        out.bca = missing(bca.why);
        return out;
    }
    out.bca.lower = limits[2];
    out.bca.upper = limits[3];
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
        r.BootQp[b] = transformationRate(r.BootC0[b], r0);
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

std::string intervalText(const Limits& limits, int decimals)
{
    if (!limits.exist() || !std::isfinite(limits.lower) || !std::isfinite(limits.upper))
        return "-";
    return displayNumber(roundTo(limits.lower, decimals)) + " to " + displayNumber(roundTo(limits.upper, decimals));
}

} // namespace kolmar
