// SPDX-License-Identifier: GPL-3.0-or-later
// e^x, ln x, x^y and erfc x in binary fixed point, correctly rounded.
//
// A number is a Fixed: n fractional limbs of 64 bits and one integer limb,
// value Σ w[i]·2^(64(i−n)), F = 64n fractional bits; a "unit" is 2^−F.
// Every operation truncates (never rounds up), so each one's error is below
// one unit, and each function below carries the bound of its result's error
// in units, as a double that only ever over-estimates (each bound is
// multiplied by a margin where it grows).
//
// e^t: t = k·ln2 + r with 0 ≤ r < ln2, e^r = (Σ_j (r/2^s)^j / j!)^(2^s)
// (s squarings), so e^t = e^r·2^k.
// ln x: x = m·2^e with 0.75 ≤ m ≤ 1.5, ln x = e·ln2 + 2 atanh u,
// u = (m − 1)/(m + 1), |u| ≤ 0.2, atanh u = Σ_j u^(2j+1)/(2j+1).
// erfc x = 1 ∓ erf|x|, erf a = (2/√π) e^(−a²) Σ_j t_j with t_0 = a and
// t_j = t_(j−1)·2a²/(2j+1): every term positive, so the sum has no
// cancellation; 1 − erf a loses the leading bits of erf a, as many as
// e^(−a²) has leading zeros, which the precision adds twice (once for
// e^(−a²) itself, once for its relative error carried by the sum).
//
// The result is rounded once the approximation minus and plus its bound
// round to the same double; otherwise the bits are doubled (Ziv). e^x and
// ln x are never exact for a double input other than those excluded, erfc x
// never is for x ≠ 0, and pow's exact cases are excluded by the caller, so
// the loop ends; past the largest precision it returns the last rounding.
#include "store/elementary_multiprecision.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "store/elementary_bits.h"
#include "store/elementary_tables.inc"
#include "store/wide_arithmetic.h"

namespace kolmar::elementary::accurate {
namespace {

using elementary::bitsOf;
using elementary::decompose;
using elementary::doubleOf;

using u64 = std::uint64_t;
using wide::divWide;
using wide::mulAdd;
using tables::kConstantLimbs;

constexpr int kMaxLimbs = kConstantLimbs - 2;
constexpr int kStartLimbs = 3; // 192 bits: beyond the hardest cases of exp and log

struct Fixed {
    int n = 0;
    u64 w[kMaxLimbs + 1];

    Fixed() = default;
    // Only the limbs in use are copied.
    Fixed(const Fixed& o) : n(o.n) { std::copy(o.w, o.w + o.n + 1, w); }
    Fixed& operator=(const Fixed& o)
    {
        n = o.n;
        std::copy(o.w, o.w + o.n + 1, w);
        return *this;
    }
};

void setInteger(Fixed& a, int n, u64 v)
{
    a.n = n;
    for (int i = 0; i < n; ++i)
        a.w[i] = 0;
    a.w[n] = v;
}

// A constant of the tables, truncated to n fractional limbs (error < 1 unit).
void setConstant(Fixed& a, int n, u64 integerPart, const u64* limbs)
{
    a.n = n;
    for (int i = 0; i < n; ++i)
        a.w[n - 1 - i] = limbs[i];
    a.w[n] = integerPart;
}

bool isZero(const Fixed& a)
{
    for (int i = 0; i <= a.n; ++i)
        if (a.w[i] != 0)
            return false;
    return true;
}

int compare(const Fixed& a, const Fixed& b)
{
    for (int i = a.n; i >= 0; --i)
        if (a.w[i] != b.w[i])
            return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

void add(Fixed& a, const Fixed& b)
{
    u64 carry = 0;
    for (int i = 0; i <= a.n; ++i) {
        a.w[i] = mulAdd(a.w[i], 1, b.w[i], carry, carry);
    }
}

// a −= b for a ≥ b.
void sub(Fixed& a, const Fixed& b)
{
    u64 borrow = 0;
    for (int i = 0; i <= a.n; ++i) {
        const u64 bi = b.w[i] + borrow;
        const u64 nb = (bi < borrow) || (a.w[i] < bi) ? 1 : 0;
        a.w[i] -= bi;
        borrow = nb;
    }
}

// a = b − a for b ≥ a.
void subFrom(Fixed& a, const Fixed& b)
{
    Fixed t = b;
    sub(t, a);
    a = t;
}

// (a, aNegative) += (b, bNegative), signed magnitudes.
void addSigned(Fixed& a, bool& aNegative, const Fixed& b, bool bNegative)
{
    if (aNegative == bNegative) {
        add(a, b);
    } else if (compare(a, b) >= 0) {
        sub(a, b);
    } else {
        subFrom(a, b);
        aNegative = bNegative;
    }
}

// a ·= c; the product's integer part must fit in 64 bits.
void mulSmall(Fixed& a, u64 c)
{
    u64 carry = 0;
    for (int i = 0; i <= a.n; ++i) {
        a.w[i] = mulAdd(a.w[i], c, carry, 0, carry);
    }
}

// a /= c, truncated.
void divSmall(Fixed& a, u64 c)
{
    u64 rem = 0;
    for (int i = a.n; i >= 0; --i)
        a.w[i] = divWide(rem, a.w[i], c, rem);
}

// r = a·b truncated (r may be a or b); the integer part must fit.
void mul(Fixed& r, const Fixed& a, const Fixed& b)
{
    const int n = a.n;
    u64 p[2 * kMaxLimbs + 3];
    std::fill(p, p + 2 * n + 3, u64{0});
    for (int i = 0; i <= n; ++i) {
        if (a.w[i] == 0)
            continue;
        u64 carry = 0;
        for (int j = 0; j <= n; ++j) {
            p[i + j] = mulAdd(a.w[i], b.w[j], p[i + j], carry, carry);
        }
        p[i + n + 1] += carry;
    }
    r.n = n;
    for (int i = 0; i <= n; ++i)
        r.w[i] = p[i + n];
}

// a ·= 2^−bits, truncated.
void shiftRight(Fixed& a, int bits)
{
    const int limbs = bits / 64, rest = bits % 64;
    for (int i = 0; i <= a.n; ++i) {
        const int from = i + limbs;
        u64 v = from <= a.n ? a.w[from] >> rest : 0;
        if (rest != 0 && from + 1 <= a.n)
            v |= a.w[from + 1] << (64 - rest);
        a.w[i] = v;
    }
}

// a ·= 2^bits; the result must fit.
void shiftLeft(Fixed& a, int bits)
{
    const int limbs = bits / 64, rest = bits % 64;
    for (int i = a.n; i >= 0; --i) {
        const int from = i - limbs;
        u64 v = from >= 0 ? a.w[from] << rest : 0;
        if (rest != 0 && from - 1 >= 0)
            v |= a.w[from - 1] >> (64 - rest);
        a.w[i] = v;
    }
}

// |v| (finite, < 2^64) truncated to n fractional limbs.
void setDouble(Fixed& a, int n, double v)
{
    u64 m;
    int q;
    decompose(v, m, q);
    setInteger(a, n, m);
    if (q >= 0)
        shiftLeft(a, q);
    else
        shiftRight(a, -q);
}

// ceil(units)·2^−F, at least one unit.
void setUnits(Fixed& a, int n, double units)
{
    setInteger(a, n, 0);
    if (!(units < 0x1p53)) { // 2^q·m units with m < 2^53
        u64 m;
        int q;
        decompose(units, m, q);
        a.w[0] = m + 1;
        shiftLeft(a, q);
        return;
    }
    a.w[0] = static_cast<u64>(units) + 1;
}

// The index of the most significant set bit (0 = the lowest bit of w[0]), or −1.
int topBit(const Fixed& a)
{
    for (int i = a.n; i >= 0; --i)
        if (a.w[i] != 0)
            return 64 * i + 63 - std::countl_zero(a.w[i]);
    return -1;
}

// count ≤ 64 bits of a from bit `low` up (bits below 0 are zero).
u64 bitsAt(const Fixed& a, int low, int count)
{
    if (count <= 0)
        return 0;
    u64 v = 0;
    for (int i = count - 1; i >= 0; --i) { // at most 53 bits: plain and clear
        const int p = low + i;
        const u64 bit = p >= 0 && p <= 64 * a.n + 63 ? (a.w[p / 64] >> (p % 64)) & 1 : 0;
        v = (v << 1) | bit;
    }
    return v;
}

// Whether any bit of a below bit `high` (exclusive) is set.
bool anyBelow(const Fixed& a, int high)
{
    if (high <= 0)
        return false;
    const int limbs = high / 64, rest = high % 64;
    for (int i = 0; i < limbs && i <= a.n; ++i)
        if (a.w[i] != 0)
            return true;
    return rest != 0 && limbs <= a.n && (a.w[limbs] & ((u64{1} << rest) - 1)) != 0;
}

// a·2^k rounded to the nearest double, ties to even.
double toDouble(const Fixed& a, int k)
{
    const int b = topBit(a);
    if (b < 0)
        return 0.0;
    int exponent = b - 64 * a.n + k; // of the leading bit
    if (exponent > 1023)
        return doubleOf(u64{0x7ff} << 52);
    const int keep = exponent >= -1022 ? 53 : exponent + 1075;
    if (keep < 0)
        return 0.0;
    const int low = b - keep + 1; // the lowest kept bit
    u64 m = bitsAt(a, low, keep);
    const bool half = bitsAt(a, low - 1, 1) != 0;
    if (half && (anyBelow(a, low - 1) || (m & 1)))
        ++m;
    if (keep < 53) // m·2^−1074; a carry into 2^52 is the smallest normal number
        return doubleOf(m);
    if (m == u64{1} << 53) {
        m >>= 1;
        if (++exponent > 1023)
            return doubleOf(u64{0x7ff} << 52);
    }
    return doubleOf((static_cast<u64>(exponent + 1023) << 52) | (m & ((u64{1} << 52) - 1)));
}

// Whether v ± units·2^−F, times 2^k, round to the same double, which is
// then in *out (otherwise v·2^k rounded, the best there is so far).
bool roundsTo(const Fixed& v, double units, int k, double& out)
{
    out = toDouble(v, k);
    Fixed e;
    setUnits(e, v.n, units);
    if (compare(v, e) <= 0)
        return false;
    Fixed lo = v, hi = v;
    sub(lo, e);
    add(hi, e);
    const double a = toDouble(lo, k), b = toDouble(hi, k);
    return bitsOf(a) == bitsOf(b) && bitsOf(a) == bitsOf(out);
}

// floor(v) of a double of moderate size.
long long floorOf(double v)
{
    long long i = static_cast<long long>(v);
    if (static_cast<double>(i) > v)
        --i;
    return i;
}

// 2^q as a double (0 below the normal range; q ≤ 1023).
double twoTo(int q)
{
    return q < -1022 ? 0.0 : doubleOf(static_cast<u64>(q + 1023) << 52);
}

// A double near a (for choosing k).
double roughly(const Fixed& a)
{
    double v = 0;
    for (int i = a.n; i >= 0 && i >= a.n - 2; --i)
        v += static_cast<double>(a.w[i]) * twoTo(64 * (i - a.n));
    return v;
}

// e^t for t = ±T, T known to tErr units: E with e^t = E·2^k, 1 ≤ E < 2
// (up to the error), and E's error bound in units.
struct Power {
    Fixed e;
    int k;
    double err;
};

void expCore(const Fixed& T, bool negative, double tErr, Power& out)
{
    const int n = T.n;
    const double t = negative ? -roughly(T) : roughly(T);
    long long k = floorOf(t * 1.4426950408889634);
    Fixed ln2;
    setConstant(ln2, n, 0, tables::kLn2Limbs);
    // r = t − k·ln2, then moved into [0, ln2) (the estimate of k is off by
    // at most one); each multiple of the truncated ln2 errs by one unit.
    Fixed r = T;
    bool rNegative = negative;
    Fixed kl = ln2;
    mulSmall(kl, static_cast<u64>(k < 0 ? -k : k));
    addSigned(r, rNegative, kl, k > 0);
    double rErr = tErr + static_cast<double>(k < 0 ? -k : k) + 1;
    while (rNegative && !isZero(r)) {
        addSigned(r, rNegative, ln2, false);
        --k;
        rErr += 1;
    }
    while (compare(r, ln2) >= 0) {
        sub(r, ln2);
        ++k;
        rErr += 1;
    }
    // r/2^s, then the Taylor sum: each term r'^j/j! errs by < 2 units plus
    // the previous term's error times r'/j < 2^−8; the first neglected term
    // is below its own error.
    const int s = 8 + 64 * n / 96;
    shiftRight(r, s);
    Fixed sum;
    setInteger(sum, n, 1);
    Fixed term = r;
    int terms = 0;
    for (u64 j = 2; !isZero(term); ++j) {
        add(sum, term);
        ++terms;
        mul(term, term, r);
        divSmall(term, j);
    }
    double rel = 2.01 * (terms + 2) + 1.01; // of the sum (≥ 1), in units
    // Squaring: the relative error ρ becomes 2ρ + ρ² plus one unit.
    for (int i = 0; i < s; ++i) {
        mul(sum, sum, sum);
        rel = 2.0001 * rel + 1;
    }
    out.e = sum;
    out.k = static_cast<int>(k);
    // e^(r + δ) = e^r·(1 + δ + …): r's error is a relative error of the
    // result; E < 2 turns relative into absolute errors.
    out.err = 2.02 * (rel + rErr) + 2;
}

// ln x for a finite x > 0 as ±L with n fractional limbs, and L's error in units.
void logCore(double x, int n, Fixed& L, bool& negative, double& err)
{
    u64 m;
    int q;
    decompose(x, m, q);
    while (m < (u64{1} << 52)) { // subnormal
        m <<= 1;
        --q;
    }
    // x = m·2^q, m in [2^52, 2^53); with A = m·2 or m: x = (A/2^53)·2^e and
    // A/2^53 in [0.75, 1.5].
    long long e = q + 52;
    u64 A = m << 1;
    if (m > (u64{3} << 51)) {
        A = m;
        ++e;
    }
    const u64 one = u64{1} << 53;
    const bool uNegative = A < one;
    Fixed u;
    setInteger(u, n, uNegative ? one - A : A - one);
    divSmall(u, A + one); // |u| = |A − 2^53|/(A + 2^53), one unit
    Fixed u2;
    mul(u2, u, u);
    Fixed sum = u, power = u;
    int terms = 0;
    for (u64 j = 3;; j += 2) {
        mul(power, power, u2);
        if (isZero(power))
            break;
        Fixed term = power;
        divSmall(term, j);
        add(sum, term);
        ++terms;
    }
    // u errs by one unit (its effect on atanh by at most 1/(1 − u²) ≤ 1.05);
    // each power by ≤ 1.34 units (u² ≤ 0.04 shrinks the carried error), each
    // term by ≤ 1.45; the neglected tail is below 1.5 units.
    const double sumErr = 1.05 + 1.45 * terms + 1.5;
    shiftLeft(sum, 1);
    negative = uNegative;
    L = sum;
    const u64 ae = static_cast<u64>(e < 0 ? -e : e);
    Fixed el;
    setConstant(el, n, 0, tables::kLn2Limbs);
    mulSmall(el, ae);
    addSigned(L, negative, el, e < 0);
    err = 2 * sumErr + static_cast<double>(ae) + 1;
}

// Ziv's strategy: attempt(n, result) with n = limbs(bits) fractional limbs,
// for bits = first, 2·first, 4·first, … until its rounding holds; past the
// largest precision the last result stands.
template <class Limbs, class Attempt>
double untilRounded(int firstBits, Limbs limbs, Attempt attempt)
{
    double result = 0;
    for (int bits = firstBits;; bits *= 2) {
        const int n = std::min(limbs(bits), kMaxLimbs);
        if (attempt(n, result) || n == kMaxLimbs)
            return result;
    }
}

} // namespace

double roundScaled(std::uint64_t a, int scale)
{
    Fixed f;
    setInteger(f, 0, a);
    return toDouble(f, scale);
}

double exp(double x)
{
    return untilRounded(64 * kStartLimbs, [](int bits) { return bits / 64; }, [x](int n, double& result) {
        Fixed t;
        setDouble(t, n, x); // exact: x has no bit below 2^−106
        Power p;
        expCore(t, x < 0, 0, p);
        return roundsTo(p.e, p.err, p.k, result);
    });
}

double log(double x)
{
    return untilRounded(64 * kStartLimbs, [](int bits) { return bits / 64; }, [x](int n, double& result) {
        Fixed L;
        bool negative;
        double err;
        logCore(x, n, L, negative, err);
        const bool rounded = roundsTo(L, err, 0, result);
        if (negative)
            result = -result;
        return rounded;
    });
}

double pow(double x, double y)
{
    u64 my;
    int qy;
    decompose(y, my, qy);
    // y ln x errs by |y| times ln x's error: |y| < 2^(qy+53) more bits.
    const int extra = qy + 53 > 0 ? qy + 53 : 0;
    const auto limbs = [extra](int bits) { return (bits + extra) / 64 + 1; };
    return untilRounded(64 * kStartLimbs, limbs, [&](int n, double& result) {
        Fixed t;
        bool negative;
        double err;
        logCore(x, n, t, negative, err);
        mulSmall(t, my); // |ln x| ≤ 745 and my < 2^53: fits
        err *= static_cast<double>(my);
        if (qy < 0) {
            shiftRight(t, -qy);
            err = err * twoTo(qy) + 1;
        } else {
            shiftLeft(t, qy); // |y ln x| ≤ 746: fits
            err *= twoTo(qy);
        }
        if (y < 0)
            negative = !negative;
        Power p;
        expCore(t, negative, err, p);
        return roundsTo(p.e, p.err, p.k, result);
    });
}

double erfc(double x)
{
    const double a = x < 0 ? -x : x;
    u64 ma;
    int qa;
    decompose(a, ma, qa); // qa < 0: a < 2^52
    const double a2 = a * a;
    // e^(−a²) has about 1.4427·a² leading zero bits, counted twice (see
    // above); 96 bits beside them keep the error bounds below 2^−80 of the
    // result in the core's range, so the first rounding nearly always holds.
    const auto limbs = [a2](int bits) { return (bits + static_cast<int>(2.886 * a2) + 63) / 64; };
    return untilRounded(96, limbs, [&](int n, double& result) {
        Fixed A;
        setDouble(A, n, a); // exact: a has no bit below 2^−113
        Fixed A2;
        mul(A2, A, A);
        Power p;
        expCore(A2, true, 1, p);
        // E = e^(−a²) = p.e·2^k, k < 0.
        Fixed E = p.e;
        double eErr = p.err;
        if (p.k < 0) {
            shiftRight(E, -p.k);
            eErr = eErr * twoTo(p.k) + 1;
        } else {
            shiftLeft(E, p.k);
            eErr *= twoTo(p.k);
        }
        Fixed c;
        setConstant(c, n, 1, tables::kTwoBySqrtPiLimbs);
        Fixed term;
        mul(term, c, E); // (2/√π)·e^(−a²)
        double termErr = 1.13 * eErr + 2 + 1;
        // ·a: a = ma·2^qa
        mulSmall(term, ma);
        shiftRight(term, -qa);
        termErr = termErr * a * 1.0001 + 1;
        Fixed sum = term;
        double sumErr = termErr;
        for (u64 j = 1;; ++j) {
            mulSmall(term, ma);
            shiftRight(term, -qa);
            mulSmall(term, ma);
            shiftRight(term, -qa - 1);
            divSmall(term, 2 * j + 1);
            const double ratio = 2 * a2 / static_cast<double>(2 * j + 1);
            termErr = ((termErr * a + 1) * 2 * a + 1) * 1.0001 / static_cast<double>(2 * j + 1) + 1;
            if (isZero(term) && ratio <= 0.5) {
                sumErr += 2 * termErr; // the neglected tail
                break;
            }
            add(sum, term);
            sumErr += termErr;
        }
        Fixed one;
        setInteger(one, n, 1);
        Fixed r = one;
        if (x > 0) {
            if (compare(sum, one) >= 0) { // erf a rounded up past 1: more bits
                result = 0.0;
                return false;
            }
            sub(r, sum);
        } else {
            add(r, sum);
        }
        return roundsTo(r, sumErr * 1.0001, 0, result);
    });
}

} // namespace kolmar::elementary::accurate
