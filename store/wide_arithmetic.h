// SPDX-License-Identifier: GPL-3.0-or-later
// The 128-bit steps of the multiprecision limbs, with 64-bit limbs a, b, c,
// d, v: the product and sums a·b + c + d (below 2^128, so it never
// overflows) as its high and low limbs, and the quotient and remainder of
// (high·2^64 + low) / v for high < v. The compiler's 128-bit integers
// compute them where it has them; the portable forms compute the same bits
// in 32-bit halves on every compiler (MSVC has no 128-bit integer), and are
// taken everywhere with KOLMAR_PORTABLE_WIDE.
#pragma once

#include <bit>
#include <cstdint>

namespace kolmar::elementary::wide {

using u64 = std::uint64_t;

namespace portable {

inline u64 mulAdd(u64 a, u64 b, u64 c, u64 d, u64& high)
{
    constexpr u64 kHalf = 0xffffffffu;
    const u64 a0 = a & kHalf, a1 = a >> 32, b0 = b & kHalf, b1 = b >> 32;
    const u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const u64 middle = (p00 >> 32) + (p01 & kHalf) + (p10 & kHalf);
    u64 low = (middle << 32) | (p00 & kHalf);
    u64 hi = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    low += c;
    hi += low < c ? 1 : 0;
    low += d;
    hi += low < d ? 1 : 0;
    high = hi;
    return low;
}

// Long division in base 2^32 of the divisor shifted to its top bit: two
// quotient digits, each estimated from the leading digits and corrected at
// most twice.
inline u64 divWide(u64 high, u64 low, u64 v, u64& remainder)
{
    constexpr u64 kBase = u64{1} << 32;
    const int shift = std::countl_zero(v);
    v <<= shift;
    const u64 v1 = v >> 32, v0 = v & (kBase - 1);
    const u64 u32 = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    const u64 u10 = low << shift;
    const u64 u1 = u10 >> 32, u0 = u10 & (kBase - 1);

    u64 q1 = u32 / v1, rest = u32 - q1 * v1;
    while (q1 >= kBase || q1 * v0 > kBase * rest + u1) {
        --q1;
        rest += v1;
        if (rest >= kBase)
            break;
    }
    const u64 u21 = u32 * kBase + u1 - q1 * v; // the true value fits in 64 bits
    u64 q0 = u21 / v1;
    rest = u21 - q0 * v1;
    while (q0 >= kBase || q0 * v0 > kBase * rest + u0) {
        --q0;
        rest += v1;
        if (rest >= kBase)
            break;
    }
    remainder = (u21 * kBase + u0 - q0 * v) >> shift;
    return q1 * kBase + q0;
}

} // namespace portable

#if defined(__SIZEOF_INT128__)
namespace native {

using u128 = unsigned __int128;

inline u64 mulAdd(u64 a, u64 b, u64 c, u64 d, u64& high)
{
    const u128 t = static_cast<u128>(a) * b + c + d;
    high = static_cast<u64>(t >> 64);
    return static_cast<u64>(t);
}

inline u64 divWide(u64 high, u64 low, u64 v, u64& remainder)
{
    const u128 u = (static_cast<u128>(high) << 64) | low;
    remainder = static_cast<u64>(u % v);
    return static_cast<u64>(u / v);
}

} // namespace native
#endif

#if defined(__SIZEOF_INT128__) && !defined(KOLMAR_PORTABLE_WIDE)
using native::divWide;
using native::mulAdd;
#else
using portable::divWide;
using portable::mulAdd;
#endif

} // namespace kolmar::elementary::wide
