// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/number_chars.h"

#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if !defined(KOLMAR_PORTABLE_NUMBER_CHARS)
#include <charconv>
#endif

namespace kolmar {

namespace portable {

namespace {

#if defined(__SIZEOF_INT128__)
using Wide = unsigned __int128;

// The eight decimal digits of v < 10^8, leading zeros included, as the
// bytes 0..9 of a word, the first digit in the lowest byte: v split into
// two halves of four digits, each half into two pairs, each pair into two
// digits, every split of the word's lanes done by one product (x/100 is
// x·10486 >> 20 for x < 10^4, y/10 is y·103 >> 10 for y < 100).
std::uint64_t eightDigits(std::uint32_t v)
{
    const std::uint64_t halves = (v / 10000) | (std::uint64_t{v % 10000} << 32);
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007Full;
    const std::uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;
    return tens | ((pairs - tens * 10) << 8);
}

// The number of zero digits at the end of a word of eightDigits (not 0).
int trailingZeroDigits(std::uint64_t digits) { return std::countl_zero(digits) / 8; }

Wide powerOfTen(int k)
{
    Wide p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// The general form by integer arithmetic where it is exact in 128 bits: the
// double's exact value m / 2^shift scaled by 10^scale and rounded half to
// even, as the C library rounds. Covers the numbers the reports print (at 15
// digits 1e-8 to 1e15); returns 0 elsewhere, and for zero, else the length
// of the text written to out. std::to_chars with a precision and the C
// library's printf take several times as long (in the WebAssembly build
// with a software long double, many times), and the bootstrap's files print
// millions of numbers.
int integerGeneral(char* out, double v, int precision)
{
    static const Wide tens[] = {
        powerOfTen(0),  powerOfTen(1),  powerOfTen(2),  powerOfTen(3),  powerOfTen(4),  powerOfTen(5),
        powerOfTen(6),  powerOfTen(7),  powerOfTen(8),  powerOfTen(9),  powerOfTen(10), powerOfTen(11),
        powerOfTen(12), powerOfTen(13), powerOfTen(14), powerOfTen(15), powerOfTen(16), powerOfTen(17),
        powerOfTen(18), powerOfTen(19), powerOfTen(20), powerOfTen(21), powerOfTen(22)};
    constexpr int kMaxScale = 22; // 2^53 * 10^22 < 2^127
    const double a = std::fabs(v);
    if (!(a >= 1e-8 && a < 1e15) || precision < 1 || precision > 17)
        return 0;
    // a = m / 2^shift with m of 53 bits (a is normal here), 3 <= shift <= 80.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;
    const int binaryExponent = biased - 1022; // a in [2^(e-1), 2^e)
    // The decimal exponent from the binary one, then against the powers of
    // ten; corrected below where it is still off by one.
    static const double powers[] = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3,
                                    1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
    // floor((e - 1)·log10 2) by integers (1233/4096 for log10 2: the same
    // for every e - 1 from -40 to 79).
    int exponent = ((binaryExponent - 1) * 1233) >> 12;
    if (exponent >= -9 && exponent <= 15 && a >= powers[exponent + 10])
        ++exponent;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = precision - 1 - exponent;
        if (scale < 0 || scale > kMaxScale)
            return 0;
        // One 64-bit product where 10^scale has 64 bits.
        const Wide scaled = scale <= 19 ? Wide{m} * static_cast<std::uint64_t>(tens[scale]) : Wide{m} * tens[scale];
        const Wide whole = scaled >> shift;
        const Wide rest = scaled - (whole << shift);
        if (whole < tens[precision - 1]) {
            --exponent;
            continue;
        }
        if (whole >= tens[precision]) {
            ++exponent;
            continue;
        }
        const Wide half = Wide{1} << (shift - 1);
        Wide rounded = whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
        if (rounded == tens[precision]) {
            rounded = tens[precision - 1];
            ++exponent;
        }
        static const char pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
        char text[40];
        const char* digits = text;
        auto n = static_cast<std::uint64_t>(rounded);
        int used = precision;
        if (precision <= 16 && std::endian::native == std::endian::little) {
            // Sixteen digits of n, the last precision of them its own.
            const std::uint64_t high = eightDigits(static_cast<std::uint32_t>(n / 100000000));
            const std::uint64_t low = eightDigits(static_cast<std::uint32_t>(n % 100000000));
            const std::uint64_t ascii = 0x3030303030303030ull;
            const std::uint64_t words[2] = {high | ascii, low | ascii};
            std::memcpy(text, words, sizeof words);
            digits = text + 16 - precision;
            used -= low != 0 ? trailingZeroDigits(low) : 8 + trailingZeroDigits(high);
        } else {
            // The digits eight at a time from the right, in 32-bit pieces.
            int k = precision;
            for (; k > 8; k -= 8, n /= 100000000) {
                auto eight = static_cast<std::uint32_t>(n % 100000000);
                for (int j = k - 2; j >= k - 8; j -= 2, eight /= 100)
                    std::memcpy(text + j, pairs + 2 * (eight % 100), 2);
            }
            auto rest8 = static_cast<std::uint32_t>(n);
            for (; k >= 2; k -= 2, rest8 /= 100)
                std::memcpy(text + k - 2, pairs + 2 * (rest8 % 100), 2);
            if (k == 1)
                text[0] = static_cast<char>('0' + rest8);
            while (used > 1 && text[used - 1] == '0')
                --used;
        }
        char* at = out;
        if (v < 0)
            *at++ = '-';
        // Digits are copied 17 at a time, whatever their count (out has
        // room for kGeneralCharsRoom, text for 17 past any digit).
        const auto put = [&at](const char* from, int count) {
            std::memcpy(at, from, 17);
            at += count;
        };
        if (exponent < -4 || exponent >= precision) {
            *at++ = digits[0];
            if (used > 1) {
                *at++ = '.';
                put(digits + 1, used - 1);
            }
            *at++ = 'e';
            *at++ = exponent < 0 ? '-' : '+';
            const int e = exponent < 0 ? -exponent : exponent; // below 100 here
            std::memcpy(at, pairs + 2 * e, 2);
            at += 2;
        } else if (exponent >= 0) {
            put(digits, exponent + 1);
            if (used > exponent + 1) {
                *at++ = '.';
                put(digits + exponent + 1, used - exponent - 1);
            }
        } else {
            *at++ = '0';
            *at++ = '.';
            for (int z = 0; z < -exponent - 1; ++z)
                *at++ = '0';
            put(digits, used);
        }
        return static_cast<int>(at - out);
    }
    return 0;
}
#endif

} // namespace

std::string generalChars(double v, int precision)
{
#if defined(__SIZEOF_INT128__)
    char text[kGeneralCharsRoom];
    if (const int n = integerGeneral(text, v, precision))
        return std::string(text, static_cast<std::size_t>(n));
#endif
    // The general form of to_chars with a precision is defined as printf's
    // "%.*g" in the C locale, and the C library rounds correctly.
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// Plain decimal text (an optional minus, at most 15 digits with at most one
// point, no exponent), the usual number of a data file: its digits d as a
// whole number and its decimals k give v = d / 10^k, both exact in a double,
// so the one correctly rounded division is the correctly rounded value.
// False for any other text.
namespace {
bool readPlainDecimal(std::string_view text, double& v)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                         1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool negative = i == 1;
    std::int64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++count > 15)
                return false;
            digits = digits * 10 + (c - '0');
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    const double r = static_cast<double>(digits) / kPowers[decimals];
    v = negative ? -r : r;
    return true;
}
} // namespace

bool readDecimalChars(std::string_view text, double& v)
{
    if (readPlainDecimal(text, v))
        return true;
    // strtod also takes what from_chars does not (spaces, a plus sign,
    // hexadecimal): such text is refused before it gets there.
    if (text.empty())
        return false;
    const std::size_t first = text[0] == '-' ? 1 : 0;
    std::string word;
    for (const char c : text.substr(first))
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool named = word == "inf" || word == "infinity" || word == "nan";
    if (word.size() >= 5 && word.compare(0, 4, "nan(") == 0 && word.back() == ')') {
        named = true;
        for (std::size_t i = 4; i + 1 < word.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(word[i])) && word[i] != '_')
                named = false;
    }
    if (!named) {
        if (first == text.size() || !(text[first] == '.' || (text[first] >= '0' && text[first] <= '9')))
            return false;
        for (std::size_t i = first; i < text.size(); ++i) {
            const char c = text[i];
            if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
                return false;
        }
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double r = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size())
        return false;
    // from_chars reports a value out of range (too large, or so small that
    // it becomes zero) but keeps a subnormal one; strtod sets ERANGE for all
    // three.
    if (errno == ERANGE && (r == 0 || std::isinf(r)))
        return false;
    v = r;
    return true;
}

} // namespace portable

#if defined(KOLMAR_PORTABLE_NUMBER_CHARS)

bool portableNumberChars() { return true; }

std::string generalChars(double v, int precision) { return portable::generalChars(v, precision); }

int generalChars(char* out, double v, int precision)
{
    const std::string text = portable::generalChars(v, precision);
    text.copy(out, text.size());
    return static_cast<int>(text.size());
}

bool readDecimalChars(std::string_view text, double& v) { return portable::readDecimalChars(text, v); }

#else

bool portableNumberChars() { return false; }

std::string generalChars(double v, int precision)
{
    char buf[kGeneralCharsRoom];
    return std::string(buf, static_cast<std::size_t>(generalChars(buf, v, precision)));
}

int generalChars(char* out, double v, int precision)
{
#if defined(__SIZEOF_INT128__)
    if (const int n = portable::integerGeneral(out, v, precision))
        return n;
#endif
    const auto res = std::to_chars(out, out + kGeneralCharsRoom, v, std::chars_format::general, precision);
    return static_cast<int>(res.ptr - out);
}

bool readDecimalChars(std::string_view text, double& v)
{
    double r = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), r);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        return false;
    v = r;
    return true;
}

#endif

} // namespace kolmar
