// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/euler_lotka.h"

#include <algorithm>
#include <cmath>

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

double eulerLotkaRoot(const double* eggs, int ages, double n, double guess, std::vector<double>& scratch)
{
    int last = ages - 1;
    while (last >= 0 && !(eggs[last] > 0))
        --last;
    if (last < 0)
        return NAN;
    const int count = (last + 4) / 4 * 4;
    scratch.assign(2 * static_cast<std::size_t>(count), 0.0);
    for (int x = 0; x <= last; ++x) {
        scratch[static_cast<std::size_t>(x)] = eggs[x];
        scratch[static_cast<std::size_t>(count + x)] = (x + 1) * eggs[x];
    }
    const double* e = scratch.data();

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
            // Newton on ln P(e^s) while the step is long (at most a factor e^2
            // at a time), then on P.
            const double ds = std::clamp(-elementary::log(v.P / n) * v.P / (x * v.df), -2.0, 2.0);
            next = std::fabs(ds) > 1e-3 ? x * elementary::exp(ds) : x - v.f / v.df;
        }
        if (k % 16 == 0 && std::isfinite(hi))
            next = lo + (hi - lo) / 2;
        if (!(next > lo && next < hi) || next == x)
            next = v.f > 0 ? std::nextafter(hi, lo) : std::nextafter(lo, hi);
        x = next;
    }
    return -fLo <= fHi ? lo : hi;
}

LifeTableParameters lifeTableParameters(const double* e, const int* alive, int ages, int n, double timeUnit,
                                        std::vector<double>& scratch, double guessInverseLambdaU)
{
    LifeTableParameters p;
    double total = 0;
    for (int x = 0; x < ages; ++x) {
        total += e[x];
        if (alive[x] > 0)
            p.GRR += e[x] / alive[x];
    }
    p.R0 = total / n;
    if (!(total > 0))
        return p;
    const double q = eulerLotkaRoot(e, ages, n, guessInverseLambdaU, scratch);
    p.inverseLambdaU = q;
    const double ru = -elementary::log(q);
    p.r = ru / timeUnit;
    p.lambda = timeUnit == 1 ? 1 / q : elementary::exp(*p.r);
    if (ru != 0)
        p.T = timeUnit * elementary::log(p.R0) / ru;
    return p;
}

} // namespace kolmar
