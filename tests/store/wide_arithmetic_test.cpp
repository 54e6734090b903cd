// SPDX-License-Identifier: GPL-3.0-or-later
// The portable 128-bit steps of the multiprecision limbs give the bits of
// the compiler's 128-bit integers: the extremes of every operand, and many
// random ones (the whole functions on the portable steps are checked by
// test_elementary_portable).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "store/wide_arithmetic.h"

namespace kolmar::elementary::wide {
namespace {

#if defined(__SIZEOF_INT128__)

void expectSame(u64 a, u64 b, u64 c, u64 d)
{
    u64 nativeHigh = 0, portableHigh = 0;
    const u64 nativeLow = native::mulAdd(a, b, c, d, nativeHigh);
    const u64 portableLow = portable::mulAdd(a, b, c, d, portableHigh);
    EXPECT_EQ(portableLow, nativeLow) << a << " " << b << " " << c << " " << d;
    EXPECT_EQ(portableHigh, nativeHigh) << a << " " << b << " " << c << " " << d;
}

void expectSameQuotient(u64 high, u64 low, u64 v)
{
    u64 nativeRest = 0, portableRest = 0;
    const u64 nativeQ = native::divWide(high, low, v, nativeRest);
    const u64 portableQ = portable::divWide(high, low, v, portableRest);
    EXPECT_EQ(portableQ, nativeQ) << high << " " << low << " / " << v;
    EXPECT_EQ(portableRest, nativeRest) << high << " " << low << " / " << v;
}

TEST(WideArithmetic, PortableStepsGiveTheBitsOfTheCompilers128BitIntegers)
{
    const u64 max = ~u64{0};
    const std::vector<u64> edges = {0, 1, 2, 3, 0xffffffffu, u64{1} << 32, (u64{1} << 32) + 1, u64{1} << 63,
                                    (u64{1} << 63) - 1, max - 1, max};
    for (u64 a : edges)
        for (u64 b : edges)
            for (u64 c : {u64{0}, u64{1}, max})
                for (u64 d : {u64{0}, max})
                    expectSame(a, b, c, d);
    for (u64 v : edges) {
        if (v == 0)
            continue;
        for (u64 high : {u64{0}, v / 2, v - 1})
            for (u64 low : edges)
                expectSameQuotient(high, low, v);
    }
    std::mt19937_64 random(20250105);
    for (int i = 0; i < 200000; ++i) {
        const u64 a = random(), b = random() >> (i % 64), c = random(), d = random();
        expectSame(a, b, c, d);
        const u64 v = (random() >> (i % 63)) | 1;
        expectSameQuotient(random() % v, random(), v);
    }
}

#endif

} // namespace
} // namespace kolmar::elementary::wide
