// SPDX-License-Identifier: GPL-3.0-or-later
// Kolmar's own exp, log, pow and erfc against the C library's, bit for bit,
// on a large table of inputs: random values over the ranges the core uses
// them on and beyond, random bit patterns, and the edges of each method.
//
// The C library compared is glibc on x86-64, without its fused-multiply-add
// variants: glibc picks those for exp, log and pow at run time on a processor
// with FMA, and they differ from the plain ones in the last bit now and then.
// ctest therefore runs this program with
// GLIBC_TUNABLES=glibc.cpu.hwcaps=-FMA,-AVX2,-FMA4 (tests/CMakeLists.txt).
// Elsewhere (Windows under wine: msvcrt's functions are others, and AArch64
// glibc uses fused multiply-add) that comparison cannot hold and is skipped;
// the digest test below still checks there that Kolmar's functions give the
// very bits they give on Linux.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "store/elementary_functions.h"

namespace kolmar {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

#if defined(__GLIBC__) && defined(__x86_64__) && !defined(_WIN32)
constexpr bool kComparableLibrary = true;
#else
constexpr bool kComparableLibrary = false;
#endif

std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }

std::string show(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g (0x%016llx)", v, static_cast<unsigned long long>(bitsOf(v)));
    return buf;
}

// Deterministic inputs, the same on every platform: mt19937_64 is fully
// specified, and the conversions below are plain arithmetic (the standard's
// distributions are not specified bit for bit).
class Inputs {
public:
    explicit Inputs(std::uint64_t seed) : gen_(seed) {}
    double unit() { return static_cast<double>(gen_() >> 11) * 0x1p-53; } // [0, 1)
    double uniform(double a, double b) { return a + (b - a) * unit(); }
    // v spread evenly over the exponents from 2^lo to 2^hi. (Each draw is a
    // statement of its own: the order in which a compiler evaluates the
    // operands of one expression is its choice.)
    double logUniform(int lo, int hi)
    {
        const double significand = 1.0 + unit();
        const int exponent = lo + static_cast<int>(gen_() % static_cast<unsigned>(hi - lo));
        return std::ldexp(significand, exponent);
    }
    // The same with either sign.
    double signedLogUniform(int lo, int hi)
    {
        const double sign = coin() ? -1.0 : 1.0;
        return sign * logUniform(lo, hi);
    }
    double anyBits() { return std::bit_cast<double>(gen_()); }
    bool coin() { return gen_() & 1; }
    std::uint64_t next() { return gen_(); }

private:
    std::mt19937_64 gen_;
};

// v and its neighbours a few steps of the last bit away.
void addAround(std::vector<double>& out, double v, int steps = 4)
{
    out.push_back(v);
    double up = v, down = v;
    for (int i = 0; i < steps; ++i) {
        up = std::nextafter(up, kInf);
        down = std::nextafter(down, -kInf);
        out.push_back(up);
        out.push_back(down);
    }
}

std::vector<double> erfcInputs()
{
    std::vector<double> v;
    for (double e : {0.0, 1e-300, 0x1p-1074, 0x1p-1022, 0x1p-56, 0x1p-28, 0.25, 0.5, 0.84375, 1.0, 1.25, 1 / 0.35,
                     2.857142857142857, 6.0, 27.0, 28.0, 1e10, DBL_MAX}) {
        addAround(v, e);
        addAround(v, -e);
    }
    // The branch limits as the method reads them (the high word of |x|).
    for (std::uint64_t high : {0x3feb0000ULL, 0x3ff40000ULL, 0x4006DB6DULL, 0x4006DB6EULL, 0x40180000ULL,
                               0x403c0000ULL, 0x3fd00000ULL, 0x3c700000ULL}) {
        addAround(v, std::bit_cast<double>(high << 32));
        addAround(v, -std::bit_cast<double>(high << 32));
    }
    for (double e : {kInf, -kInf, kNaN})
        v.push_back(e);
    Inputs in(19);
    for (int i = 0; i < 200000; ++i) {
        v.push_back(in.uniform(-7, 7));       // -z/√2 of the BCa levels
        v.push_back(in.uniform(-30, 30));     // every branch
        v.push_back(in.signedLogUniform(-80, 6));
    }
    for (int i = 0; i < 50000; ++i)
        v.push_back(in.anyBits());
    return v;
}

std::vector<double> expInputs()
{
    std::vector<double> v;
    for (double e : {0.0, 0x1p-1074, 0x1p-54, 0x1p-53, 1.0, 512.0, 708.0, 709.782712893384, 710.0, 745.1332191019411,
                     745.2, 1024.0, 1e300, DBL_MAX}) {
        addAround(v, e);
        addAround(v, -e);
    }
    for (double e : {kInf, -kInf, kNaN})
        v.push_back(e);
    Inputs in(20);
    for (int i = 0; i < 200000; ++i) {
        v.push_back(in.uniform(-6.125, 0)); // the normal curves: -z²/2, |z| <= 3.5
        v.push_back(in.uniform(-30, 5));    // erfc's exp(-z²-0.5625) and its correction
        v.push_back(in.uniform(-746, 710)); // the whole range, subnormal results included
        v.push_back(in.signedLogUniform(-70, 10));
    }
    for (int i = 0; i < 50000; ++i)
        v.push_back(in.anyBits());
    return v;
}

std::vector<double> logInputs()
{
    std::vector<double> v;
    for (double e : {0.0, 0x1p-1074, 0x1p-1060, 0x1p-1022, 0.5, 1.0 - 0x1p-4, 1.0, 1.0 + 0x1.09p-4, 2.0, 1e300,
                     DBL_MAX}) {
        addAround(v, e, 6);
        addAround(v, -e, 2);
    }
    for (double e : {kInf, -kInf, kNaN})
        v.push_back(e);
    Inputs in(21);
    for (int i = 0; i < 200000; ++i) {
        v.push_back(in.uniform(0.9, 1.1)); // a finite predation rate ω near 1
        v.push_back(in.uniform(0.9375, 1.06469726562)); // the path close to 1
        v.push_back(in.uniform(0, 50));
        v.push_back(in.logUniform(-1074, 1024));
    }
    for (int i = 0; i < 50000; ++i)
        v.push_back(in.anyBits());
    return v;
}

struct PowCase {
    double x, y;
};

std::vector<PowCase> powInputs()
{
    std::vector<PowCase> v;
    Inputs in(22);
    // print_layout: 10^decimals.
    for (int d = -30; d <= 30; ++d)
        v.push_back({10.0, static_cast<double>(d)});
    // The edges of x and y.
    const double xs[] = {0.0, -0.0, 0x1p-1074, 0x1p-1022, 0.5, 1.0, -1.0, 1.0 + 0x1p-52, 1.0 - 0x1p-53, 2.0,
                         -2.0, 10.0, 1e300, DBL_MAX, -DBL_MAX, kInf, -kInf, kNaN};
    const double ys[] = {0.0, -0.0, 0x1p-66, -0x1p-66, 0.5, -0.5, 1.0, 1.5, 2.0, 3.0, -3.0, 1075.0, 0x1p63,
                         -0x1p63, 1e300, kInf, -kInf, kNaN};
    for (double x : xs)
        for (double y : ys)
            v.push_back({x, y});
    for (int i = 0; i < 150000; ++i) {
        // λ^timeUnit: λ near 1, time unit 1 or 0.5.
        const double lambda = in.uniform(0.5, 2);
        v.push_back({lambda, 0.5});
        v.push_back({lambda, 1.0});
        // squares^1.5 of the BCa acceleration: any magnitude.
        v.push_back({in.logUniform(-1074, 1024), 1.5});
        v.push_back({in.logUniform(-200, 200), in.uniform(-20, 20)});
        // Negative x with an integer y, and results that overflow or underflow.
        v.push_back({-in.logUniform(-10, 10), static_cast<double>(static_cast<int>(in.next() % 200) - 100)});
        v.push_back({in.logUniform(-20, 20), in.uniform(-2000, 2000)});
    }
    for (int i = 0; i < 50000; ++i)
        v.push_back({in.anyBits(), in.coin() ? in.anyBits() : in.uniform(-4, 4)});
    return v;
}

// Every mismatch of own(x) against the C library's lib(x), the first ones shown.
template <class Input, class Own, class Lib, class Text>
void expectSameBits(const std::vector<Input>& inputs, Own own, Lib lib, Text text)
{
    int mismatches = 0;
    for (const Input& x : inputs) {
        const double a = own(x), b = lib(x);
        if (bitsOf(a) != bitsOf(b) && ++mismatches <= 10)
            ADD_FAILURE() << text(x) << ": Kolmar " << show(a) << ", C library " << show(b);
    }
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    EXPECT_EQ(mismatches, 0) << "of " << inputs.size() << " inputs; GLIBC_TUNABLES="
                             << (tunables ? tunables : "(not set)");
}

#define SKIP_UNLESS_COMPARABLE()                                                                               \
    if (!kComparableLibrary)                                                                                  \
    GTEST_SKIP() << "the comparison holds only against glibc's plain functions on x86-64; this C library's "  \
                    "differ in the last bit by design"

TEST(ElementaryFunctions, ErfcEqualsTheCLibrary)
{
    SKIP_UNLESS_COMPARABLE();
    expectSameBits(
        erfcInputs(), [](double x) { return elementary::erfc(x); }, [](double x) { return std::erfc(x); },
        [](double x) { return "erfc(" + show(x) + ")"; });
}

TEST(ElementaryFunctions, ExpEqualsTheCLibrary)
{
    SKIP_UNLESS_COMPARABLE();
    expectSameBits(
        expInputs(), [](double x) { return elementary::exp(x); }, [](double x) { return std::exp(x); },
        [](double x) { return "exp(" + show(x) + ")"; });
}

TEST(ElementaryFunctions, LogEqualsTheCLibrary)
{
    SKIP_UNLESS_COMPARABLE();
    expectSameBits(
        logInputs(), [](double x) { return elementary::log(x); }, [](double x) { return std::log(x); },
        [](double x) { return "log(" + show(x) + ")"; });
}

TEST(ElementaryFunctions, PowEqualsTheCLibrary)
{
    SKIP_UNLESS_COMPARABLE();
    expectSameBits(
        powInputs(), [](const PowCase& c) { return elementary::pow(c.x, c.y); },
        [](const PowCase& c) { return std::pow(c.x, c.y); },
        [](const PowCase& c) { return "pow(" + show(c.x) + ", " + show(c.y) + ")"; });
}

// The special values the core may meet, whatever the platform.
TEST(ElementaryFunctions, SpecialValues)
{
    EXPECT_EQ(elementary::erfc(0.0), 1.0);
    EXPECT_EQ(elementary::erfc(kInf), 0.0);
    EXPECT_EQ(elementary::erfc(-kInf), 2.0);
    EXPECT_EQ(elementary::erfc(30.0), 0.0);
    EXPECT_EQ(elementary::erfc(-30.0), 2.0);
    EXPECT_TRUE(std::isnan(elementary::erfc(kNaN)));
    EXPECT_EQ(elementary::exp(0.0), 1.0);
    EXPECT_EQ(elementary::exp(-kInf), 0.0);
    EXPECT_EQ(elementary::exp(kInf), kInf);
    EXPECT_EQ(elementary::exp(1000.0), kInf);
    EXPECT_EQ(elementary::exp(-1000.0), 0.0);
    EXPECT_EQ(elementary::log(1.0), 0.0);
    EXPECT_EQ(elementary::log(0.0), -kInf);
    EXPECT_EQ(elementary::log(kInf), kInf);
    EXPECT_TRUE(std::isnan(elementary::log(-1.0)));
    for (int d = 0; d <= 22; ++d) // powers of ten that are exact doubles come out exact
        EXPECT_EQ(elementary::pow(10.0, d), std::stod("1e" + std::to_string(d))) << d;
    EXPECT_EQ(elementary::pow(0.0, 1.5), 0.0);
    EXPECT_EQ(elementary::pow(4.0, 1.5), 8.0);
    EXPECT_EQ(elementary::pow(-2.0, 3.0), -8.0);
    EXPECT_TRUE(std::isnan(elementary::pow(-2.0, 0.5)));
    EXPECT_EQ(elementary::pow(kNaN, 0.0), 1.0);
    EXPECT_EQ(elementary::pow(0.0, -1.0), kInf);
}

// One digest of all results (NaN results left out: their sign bit is the
// processor's), so that every build, Windows and cross builds included,
// proves it gives the bits the Linux build gives. The constant is the digest
// of the C library's results on x86-64 Linux, which the tests above show
// equal to Kolmar's.
std::uint64_t digest(std::uint64_t h, double v)
{
    if (std::isnan(v))
        return h;
    std::uint64_t b = bitsOf(v);
    for (int i = 0; i < 8; ++i, b >>= 8) // FNV-1a
        h = (h ^ (b & 0xff)) * 0x100000001b3ULL;
    return h;
}

std::uint64_t digestOf(const std::function<double(double)>& erfcF, const std::function<double(double)>& expF,
                       const std::function<double(double)>& logF, const std::function<double(double, double)>& powF)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (double x : erfcInputs())
        h = digest(h, erfcF(x));
    for (double x : expInputs())
        h = digest(h, expF(x));
    for (double x : logInputs())
        h = digest(h, logF(x));
    for (const PowCase& c : powInputs())
        h = digest(h, powF(c.x, c.y));
    return h;
}

constexpr std::uint64_t kLinuxDigest = 0x1550cfbfe00fa6e8ULL;

TEST(ElementaryFunctions, SameBitsOnEveryPlatform)
{
    const std::uint64_t own = digestOf([](double x) { return elementary::erfc(x); },
                                       [](double x) { return elementary::exp(x); },
                                       [](double x) { return elementary::log(x); },
                                       [](double x, double y) { return elementary::pow(x, y); });
    if (kComparableLibrary) {
        const std::uint64_t lib = digestOf([](double x) { return std::erfc(x); }, [](double x) { return std::exp(x); },
                                           [](double x) { return std::log(x); },
                                           [](double x, double y) { return std::pow(x, y); });
        EXPECT_EQ(lib, kLinuxDigest) << std::hex << "the C library's digest: 0x" << lib;
    }
    EXPECT_EQ(own, kLinuxDigest) << std::hex << "Kolmar's digest: 0x" << own;
}

} // namespace
} // namespace kolmar
