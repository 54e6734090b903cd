// SPDX-License-Identifier: GPL-3.0-or-later
// The portable number text (used where the standard library has no
// floating-point to_chars/from_chars) against the standard library's, on a
// large table of values: the same bytes written, the same values read.
#include <gtest/gtest.h>

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "store/number_chars.h"
#include "store/print_layout.h"

namespace kolmar {
namespace {

std::string stdGeneral(double v, int precision)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    return std::string(buf, res.ptr);
}

struct StdRead {
    bool ok = false;
    double v = 0;
};

StdRead stdRead(const std::string& text)
{
    StdRead r;
    double v = -12345;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    r.ok = res.ec == std::errc() && res.ptr == text.data() + text.size();
    r.v = v;
    return r;
}

std::uint64_t bits(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

std::vector<double> tableOfValues()
{
    std::vector<double> values = {
        0.0, -0.0, 1, -1, 0.5, -0.5, 0.125, 0.375, 2.5, 1.5, 0.05, 0.15, 0.25, 0.35, 1e15, 1e16, 1e17,
        123456789012345.0, 1234567890123456.0, 999999999999999.5, 9999999999999995.0, 0.1 + 0.2, 2.0 / 3.0,
        1.0 / 3.0, 100000, 0.0001, 0.00001, 1e-5, 1.5e20, 1e21, 1e22, 1e100, 1e-100, 1e300, 1e-300, 1e308,
        DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, std::numeric_limits<double>::denorm_min(), 4.9406564584124654e-324,
        2.2250738585072009e-308, 5e-324, 1e-320, 9.999999999999999e22, 0.30000000000000004, 1.0000000000000002,
        0.9999999999999999, 5e-5, 4.5, 0.45, 0.045, 1.25e-7, 8.5, 12.5, 1234.5, 0.000125, 99.995, 1.005,
    };
    // Ties of the last printed digit at every precision: k + 1/2 units of
    // the 15th (and other) significant digits, exactly representable or not.
    for (int e = -20; e <= 20; ++e)
        for (int d : {1, 5, 25, 125, 12345, 99999})
            values.push_back((d + 0.5) * std::pow(10.0, e));
    // Numbers the reports print: rounded to some decimals, and their sums.
    std::mt19937_64 random(20260131);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const double x = unit(random) * std::pow(10.0, static_cast<int>(random() % 24) - 12);
        values.push_back(x);
        values.push_back(-x);
        values.push_back(roundTo(x, static_cast<int>(random() % 9)));
    }
    // Around the edges of the integer arithmetic's range and of each power
    // of ten, and exact ties of the 15th digit with their neighbours (k + 1/2
    // is exact below 2^52), also scaled by powers of two.
    for (const double edge : {1e-8, 1e-7, 1e-5, 1e-4, 1e-3, 0.1, 1.0, 10.0, 1e14, 1e15, 0x1p-26, 0x1p50, 0x1p53}) {
        double up = edge, down = edge;
        for (int k = 0; k < 4; ++k) {
            values.push_back(up);
            values.push_back(down);
            up = std::nextafter(up, DBL_MAX);
            down = std::nextafter(down, 0.0);
        }
    }
    for (int e = -9; e <= 15; ++e) {
        const double nines = 1 - 5e-16;
        values.push_back(nines * std::pow(10.0, e));
        values.push_back(std::nextafter(nines * std::pow(10.0, e), DBL_MAX));
    }
    std::uniform_int_distribution<std::int64_t> fifteen(100000000000000, 999999999999999);
    for (int i = 0; i < 2000; ++i) {
        const double tie = static_cast<double>(fifteen(random)) + 0.5;
        for (int j = 0; j <= 40; j += 4) {
            const double v = std::ldexp(tie, -j);
            values.push_back(v);
            values.push_back(std::nextafter(v, DBL_MAX));
            values.push_back(std::nextafter(v, 0.0));
        }
    }
    // The range the exact integer form covers, and a little beyond.
    std::uniform_real_distribution<double> decades(-8.5, 15.5);
    for (int i = 0; i < 200000; ++i)
        values.push_back((i % 2 ? -1 : 1) * std::pow(10.0, decades(random)));
    // Any finite double at all, from its bits.
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t b = random();
        double v;
        std::memcpy(&v, &b, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    return values;
}

TEST(NumberChars, ThePortableAndTheBuildsGeneralFormsWriteTheBytesOfToChars)
{
    int compared = 0;
    for (const double v : tableOfValues()) {
        for (int precision : {15, 1, 2, 6, 10, 14, 16, 17}) {
            const std::string expected = stdGeneral(v, precision);
            ASSERT_EQ(portable::generalChars(v, precision), expected)
                << "precision " << precision << ", bits " << bits(v);
            // The build's own form, which takes the exact integer form first.
            char buf[kGeneralCharsRoom];
            ASSERT_EQ(std::string(buf, static_cast<std::size_t>(generalChars(buf, v, precision))), expected)
                << "precision " << precision << ", bits " << bits(v);
            ++compared;
        }
    }
    EXPECT_GT(compared, 1000000);
}

TEST(NumberChars, PortableReaderReadsTheValuesOfFromChars)
{
    std::vector<std::string> texts = {
        "0", "-0", "0.0", "00012", "12.", ".5", "5.", "1e5", "1E5", "1e+5", "1e-5", "1.5E+20", "123456789012345678901234567890",
        "0.30000000000000004", "0.1", "2.5", "1e308", "1.7976931348623157e308", "1.7976931348623159e308", "1e309",
        "1e400", "2.2250738585072014e-308", "2.2250738585072011e-308", "4.9406564584124654e-324", "3e-324",
        "2.4703282292062328e-324", "2.4703282292062327e-324", "2e-324", "1e-330", "1e-400",
        "9007199254740993", "9007199254740992.5", "0.000000000000000000000000000001",
        std::string(400, '9'), "0." + std::string(350, '0') + "1", std::string(5000, '1') + "e-4990",
        "1e", "1e+", "1.2.3", "+1", " 1", "1 ", "0x10", "0x1p3", "inf", "-inf", "nan", "infinity", "INF", "-Infinity", "NaN", "infin", "nan(1)", "nan()", "nan(x y)", "nan(", "", ".", "-",
        "-.5", "--1", "1e5e5", "e5",
        // Plain decimals, read by the short way up to 15 digits.
        "0", "-0", "-0.0", "1.", "-1.", "12.50", "0.000000000000001", ".000000000000001", "123456789012345",
        "-999999999999999.", "99999999999999.9", "1234567890123456", "0.0000000000000001", "8.675309", "1..2",
        "1-", "-1.2.", "00000000000000000001",
    };
    std::mt19937_64 random(7);
    for (const double v : tableOfValues()) {
        if (texts.size() > 60000)
            break;
        texts.push_back(stdGeneral(v, 15));
        texts.push_back(stdGeneral(v, 17));
        if (random() % 3 == 0)
            texts.push_back(stdGeneral(v, 17) + "1");
    }
    for (const std::string& text : texts) {
        const StdRead expected = stdRead(text);
        double v = -12345;
        const bool ok = portable::readDecimalChars(text, v);
        ASSERT_EQ(ok, expected.ok) << "\"" << text.substr(0, 80) << "\"";
        if (ok && std::isnan(expected.v))
            ASSERT_TRUE(std::isnan(v)) << text;
        else if (ok)
            ASSERT_EQ(bits(v), bits(expected.v)) << "\"" << text.substr(0, 80) << "\"";
        else
            ASSERT_EQ(v, -12345) << "left as it was: \"" << text.substr(0, 80) << "\"";
    }
}

TEST(NumberChars, ChosenFormAgreesWithTheStandardLibrary)
{
    // Whichever form this build chose, the public functions write and read
    // as to_chars and from_chars do.
    for (const double v : {0.1, -2.5e-7, 123456.789, 1e300}) {
        EXPECT_EQ(generalChars(v, 15), stdGeneral(v, 15));
        double r = 0;
        ASSERT_TRUE(readDecimalChars(stdGeneral(v, 17), r));
        EXPECT_EQ(r, v);
    }
}

} // namespace
} // namespace kolmar
