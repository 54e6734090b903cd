// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/euler_lotka.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "store/elementary_functions.h"

namespace kolmar {

namespace {

// P(q) - n and P'(q).
struct Value {
    double P, f, df;
};

// E(x) and (x+1)E(x) for x = 0..count-1, count a multiple of four (the last
// ones 0), at e[x] and e[count + x].
Value evaluate(const double* e, int count, double n, double q)
{
    const double* d = e + count;
    const double q2 = q * q, y = q2 * q2;
    double p0 = 0, p1 = 0, p2 = 0, p3 = 0, d0 = 0, d1 = 0, d2 = 0, d3 = 0;
    for (int b = count - 4; b >= 0; b -= 4) {
        p0 = p0 * y + e[b];
        p1 = p1 * y + e[b + 1];
        p2 = p2 * y + e[b + 2];
        p3 = p3 * y + e[b + 3];
        d0 = d0 * y + d[b];
        d1 = d1 * y + d[b + 1];
        d2 = d2 * y + d[b + 2];
        d3 = d3 * y + d[b + 3];
    }
    const double P = q * (p0 + q * (p1 + q * (p2 + q * p3)));
    return {P, P - n, d0 + q * (d1 + q * (d2 + q * d3))};
}

} // namespace

namespace {

// E(x) and (x+1)E(x) into scratch as evaluate reads them; the count of
// each, 0 without eggs. negative: whether some E(x) < 0.
int prepare(const double* eggs, int ages, std::vector<double>& scratch, bool& negative)
{
    negative = false;
    int last = ages - 1;
    while (last >= 0 && !(eggs[last] > 0))
        --last;
    if (last < 0)
        return 0;
    const int count = (last + 4) / 4 * 4;
    scratch.resize(2 * static_cast<std::size_t>(count));
    double* const e = scratch.data();
    double* const d = e + count;
    for (int x = 0; x <= last; ++x) {
        e[x] = eggs[x];
        d[x] = (x + 1) * eggs[x];
        negative = negative || eggs[x] < 0;
    }
    for (int x = last + 1; x < count; ++x)
        e[x] = d[x] = 0;
    return count;
}

// The Newton step on ln P(e^s) while it is long (at most a factor e^2 at a
// time), then on P; with the library's log and exp where only the path
// depends on them.
template <bool ownFunctions = true>
double newtonStep(const Value& v, double n, double x)
{
    const double ln = ownFunctions ? elementary::log(v.P / n) : std::log(v.P / n);
    const double ds = std::clamp(-ln * v.P / (x * v.df), -2.0, 2.0);
    return std::fabs(ds) > 1e-3 ? x * (ownFunctions ? elementary::exp(ds) : std::exp(ds)) : x - v.f / v.df;
}

double bracketSearch(const double* e, int count, double n, double guess)
{
    double lo = 0, fLo = -n, hi = INFINITY, fHi = INFINITY;
    double x = guess > 0 && std::isfinite(guess) ? guess : 1;
    for (int k = 1; k <= 400; ++k) {
        const Value v = evaluate(e, count, n, x);
        if (v.f == 0)
            return x;
        // A sum that overflows (inf, or NaN from inf·0) lies above the root.
        if (!(v.f < 0)) {
            hi = x;
            fHi = v.f;
        } else {
            lo = x;
            fLo = v.f;
        }
        if (std::isfinite(hi) && std::nextafter(lo, hi) >= hi)
            break;
        double next;
        if (!std::isfinite(v.P) || !std::isfinite(v.df)) {
            next = lo + (hi - lo) / 2; // hi = x
        } else if (v.P == 0) {
            next = std::isfinite(hi) ? lo + (hi - lo) / 2 : 2 * x; // P underflows: q far too small
        } else {
            next = newtonStep(v, n, x);
        }
        if (k % 16 == 0 && std::isfinite(hi))
            next = lo + (hi - lo) / 2;
        if (!(next > lo && next < hi) || next == x)
            next = v.f > 0 ? std::nextafter(hi, lo) : std::nextafter(lo, hi);
        x = next;
    }
    return -fLo <= fHi ? lo : hi;
}

// P - n at the doubles below and above q too.
struct Neighbours {
    Value v;
    double below, above; // P - n at q⁻ and q⁺
};

Neighbours evaluateWithNeighbours(const double* e, int count, double n, double q, double qBelow, double qAbove)
{
    const double* d = e + count;
    const double q2 = q * q, y = q2 * q2;
    const double b2 = qBelow * qBelow, yb = b2 * b2;
    const double a2 = qAbove * qAbove, ya = a2 * a2;
    // The same sums as evaluate's, element by element: P and P' at q in
    // pairs (p_j, d_j), P at the neighbours in pairs (below_j, above_j).
    double p[4], dp[4], below[4], above[4];
#if defined(__GNUC__)
    typedef double Pair __attribute__((vector_size(16)));
    const Pair atQ = {y, y}, atNeighbours = {yb, ya};
    Pair pd[4] = {}, ba[4] = {};
    for (int b = count - 4; b >= 0; b -= 4)
        for (int j = 0; j < 4; ++j) {
            const Pair laid = {e[b + j], d[b + j]}, laid2 = {e[b + j], e[b + j]};
            pd[j] = pd[j] * atQ + laid;
            ba[j] = ba[j] * atNeighbours + laid2;
        }
    for (int j = 0; j < 4; ++j) {
        p[j] = pd[j][0];
        dp[j] = pd[j][1];
        below[j] = ba[j][0];
        above[j] = ba[j][1];
    }
#else
    for (int j = 0; j < 4; ++j)
        p[j] = dp[j] = below[j] = above[j] = 0;
    for (int b = count - 4; b >= 0; b -= 4)
        for (int j = 0; j < 4; ++j) {
            p[j] = p[j] * y + e[b + j];
            dp[j] = dp[j] * y + d[b + j];
            below[j] = below[j] * yb + e[b + j];
            above[j] = above[j] * ya + e[b + j];
        }
#endif
    const double P = q * (p[0] + q * (p[1] + q * (p[2] + q * p[3])));
    const double Pb = qBelow * (below[0] + qBelow * (below[1] + qBelow * (below[2] + qBelow * below[3])));
    const double Pa = qAbove * (above[0] + qAbove * (above[1] + qAbove * (above[2] + qAbove * above[3])));
    return {{P, P - n, dp[0] + q * (dp[1] + q * (dp[2] + q * dp[3]))}, Pb - n, Pa - n};
}

// The root the bracket search gives, found in fewer sums: the computed P(q)
// does not decrease as q grows (every operation of evaluate is monotone on
// non-negative values), so P - n changes sign at one place, and the bracket
// search ends there whatever its path: at the double with P = n, or at the
// neighbouring doubles lo < hi with P(lo) < n < P(hi), of which it takes the
// one nearer by |P - n|. Newton steps as the bracket search takes them, each
// sum with P at the neighbouring doubles too, stop as soon as one sum shows
// that place (its steps may use the library's log and exp: the place does
// not depend on the path). Where P = n at neighbouring doubles (the path
// would choose), or a sum overflows or underflows, nothing: the bracket
// search decides.
std::optional<double> signChangeSearch(const double* e, int count, double n, double guess)
{
    if (!(guess > 0 && std::isfinite(guess)))
        return std::nullopt;
    double x = guess;
    bool near = false; // the last step so short that the next sum looks at the neighbours too
    for (int k = 0; k < 16; ++k) {
        const double below = std::nextafter(x, 0.0), above = std::nextafter(x, INFINITY);
        Neighbours w;
        if (near)
            w = evaluateWithNeighbours(e, count, n, x, below, above);
        else
            w.v = evaluate(e, count, n, x);
        const Value& v = w.v;
        if (!std::isfinite(v.P) || !std::isfinite(v.df) || !(v.P > 0) || !(below > 0) || !std::isfinite(above))
            return std::nullopt;
        if (near) {
            if (v.f == 0)
                return w.below < 0 && w.above > 0 ? std::optional<double>(x) : std::nullopt;
            if (v.f > 0 && w.below < 0)
                return -w.below <= v.f ? below : x;
            if (v.f < 0 && w.above > 0)
                return -v.f <= w.above ? x : above;
            // A neighbour with P = n: whether it is the only such double
            // shows around it.
            if (w.below == 0 || w.above == 0) {
                x = w.below == 0 ? below : above;
                continue;
            }
        } else if (v.f == 0) {
            near = true; // whether it is the only zero
            continue;
        }
        double next = newtonStep<false>(v, n, x);
        const bool sawNeighbours = near;
        near = std::fabs(next - x) <= 0x1p-40 * x;
        if (sawNeighbours) {
            // Past the neighbour at least, towards the root.
            if (v.f > 0)
                next = std::min(next, std::nextafter(below, 0.0));
            else
                next = std::max(next, std::nextafter(above, INFINITY));
        }
        if (!(next > 0) || !std::isfinite(next))
            return std::nullopt;
        x = next;
    }
    return std::nullopt;
}

} // namespace

namespace {

// The root from the sums prepare made.
double rootOfPrepared(const std::vector<double>& scratch, int count, bool negative, double n, double guess,
                      std::optional<double> start)
{
    if (negative)
        return bracketSearch(scratch.data(), count, n, guess); // P is not monotone
    if (const std::optional<double> q = signChangeSearch(scratch.data(), count, n, start ? *start : guess))
        return *q;
    return bracketSearch(scratch.data(), count, n, guess);
}

} // namespace

double eulerLotkaRoot(const double* eggs, int ages, double n, double guess, std::vector<double>& scratch,
                      std::optional<double> start)
{
    bool negative = false;
    const int count = prepare(eggs, ages, scratch, negative);
    return count == 0 ? NAN : rootOfPrepared(scratch, count, negative, n, guess, start);
}

double eulerLotkaRootByBracket(const double* eggs, int ages, double n, double guess, std::vector<double>& scratch)
{
    bool negative = false;
    const int count = prepare(eggs, ages, scratch, negative);
    return count == 0 ? NAN : bracketSearch(scratch.data(), count, n, guess);
}

LifeTableParameters lifeTableParameters(const double* e, const int* alive, int ages, int n, double timeUnit,
                                        std::vector<double>& scratch, double guessInverseLambdaU,
                                        std::optional<double> start)
{
    LifeTableParameters p;
    // The ages before the first eggs and after the last add +0 to either sum.
    int first = 0, end = ages;
    while (first < end && e[first] == 0)
        ++first;
    while (end > first && e[end - 1] == 0)
        --end;
    // The sums of the root prepared in the same loop, as prepare makes them
    // when no E(x) < 0 (a last E(x) < 0 is left to prepare).
    const int count = first < end && e[end - 1] > 0 ? (end - 1 + 4) / 4 * 4 : 0;
    scratch.resize(2 * static_cast<std::size_t>(count));
    double* const sums = scratch.data();
    double* const weighted = sums + count;
    for (int x = 0; x < std::min(first, count); ++x)
        sums[x] = weighted[x] = 0;
    double total = 0, lowest = 0;
    for (int x = first; x < end; ++x) {
        total += e[x];
        if (alive[x] > 0)
            p.GRR += e[x] / alive[x];
        if (count > 0) {
            sums[x] = e[x];
            weighted[x] = (x + 1) * e[x];
            lowest = std::min(lowest, e[x]);
        }
    }
    for (int x = end; x < count; ++x)
        sums[x] = weighted[x] = 0;
    p.R0 = total / n;
    if (!(total > 0))
        return p;
    const double q = count > 0 && lowest == 0
                         ? rootOfPrepared(scratch, count, false, n, guessInverseLambdaU, start)
                         : eulerLotkaRoot(e, ages, n, guessInverseLambdaU, scratch, start);
    p.inverseLambdaU = q;
    const double ru = -elementary::log(q);
    p.r = ru / timeUnit;
    p.lambda = timeUnit == 1 ? 1 / q : elementary::exp(*p.r);
    if (ru != 0)
        p.T = timeUnit * elementary::log(p.R0) / ru;
    return p;
}

} // namespace kolmar
