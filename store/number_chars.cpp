// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/number_chars.h"

#include <algorithm>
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

constexpr Wide powerOfTen(int k)
{
    Wide p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// The general form by integer arithmetic where it is exact in 128 bits: the
// double's exact value m / 2^shift scaled by 10^scale and rounded half to
// even, as the C library rounds. Covers the numbers the reports print (at 15
// digits 1e-8 to 1e15); 0 elsewhere, and for zero, else the length of the
// text written to out (kGeneralCharsRoom). The C library's printf takes many
// times as long (in the WebAssembly build with a software long double), and
// the bootstrap's files print millions of numbers: no allocation, no call
// into the C library.
int integerGeneral(char* out, double v, int precision)
{
    static constexpr Wide tens[] = {
        powerOfTen(0),  powerOfTen(1),  powerOfTen(2),  powerOfTen(3),  powerOfTen(4),  powerOfTen(5),
        powerOfTen(6),  powerOfTen(7),  powerOfTen(8),  powerOfTen(9),  powerOfTen(10), powerOfTen(11),
        powerOfTen(12), powerOfTen(13), powerOfTen(14), powerOfTen(15), powerOfTen(16), powerOfTen(17),
        powerOfTen(18), powerOfTen(19), powerOfTen(20), powerOfTen(21), powerOfTen(22)};
    constexpr int kMaxScale = 22; // 2^53 * 10^22 < 2^127
    const double a = std::fabs(v);
    if (!(a >= 1e-8 && a < 1e15) || precision < 1 || precision > 17)
        return 0;
    // a is normal here: a = m / 2^shift with the 53-bit significand m.
    std::uint64_t b = 0;
    std::memcpy(&b, &a, sizeof b);
    const int biased = static_cast<int>(b >> 52);
    const std::uint64_t m = (b & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int binaryExponent = biased - 1022; // a in [2^(e-1), 2^e)
    const int shift = 53 - binaryExponent;    // 3 <= shift <= 80
    // The decimal exponent from the binary one, then against the powers of
    // ten; corrected below where it is still off by one.
    static constexpr double powers[] = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3,
                                        1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
    int exponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
    if (exponent >= -9 && exponent <= 15 && a >= powers[exponent + 10])
        ++exponent;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = precision - 1 - exponent;
        if (scale < 0 || scale > kMaxScale)
            return 0;
        const Wide scaled = Wide{m} * tens[scale];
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
        char digits[17];
        auto n = static_cast<std::uint64_t>(rounded);
        for (int k = precision - 1; k >= 0; --k, n /= 10)
            digits[k] = static_cast<char>('0' + n % 10);
        int used = precision;
        while (used > 1 && digits[used - 1] == '0')
            --used;
        char* p = out;
        if (v < 0)
            *p++ = '-';
        if (exponent < -4 || exponent >= precision) {
            *p++ = digits[0];
            if (used > 1) {
                *p++ = '.';
                p = std::copy(digits + 1, digits + used, p);
            }
            *p++ = 'e';
            *p++ = exponent < 0 ? '-' : '+';
            const int e = exponent < 0 ? -exponent : exponent; // at most 15 here
            *p++ = static_cast<char>('0' + e / 10);
            *p++ = static_cast<char>('0' + e % 10);
        } else if (exponent >= 0) {
            p = std::copy(digits, digits + exponent + 1, p);
            if (used > exponent + 1) {
                *p++ = '.';
                p = std::copy(digits + exponent + 1, digits + used, p);
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            p = std::fill_n(p, -exponent - 1, '0');
            p = std::copy(digits, digits + used, p);
        }
        return static_cast<int>(p - out);
    }
    return 0;
}
#endif

} // namespace

int generalChars(char* out, double v, int precision)
{
#if defined(__SIZEOF_INT128__)
    if (const int n = integerGeneral(out, v, precision); n > 0)
        return n;
#endif
    // The general form of to_chars with a precision is defined as printf's
    // "%.*g" in the C locale, and the C library rounds correctly.
    const int n = std::snprintf(out, kGeneralCharsRoom, "%.*g", precision, v);
    return n > 0 ? n : 0;
}

std::string generalChars(double v, int precision)
{
    char buf[kGeneralCharsRoom];
    return std::string(buf, static_cast<std::size_t>(generalChars(buf, v, precision)));
}

bool readDecimalChars(std::string_view text, double& v)
{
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

int generalChars(char* out, double v, int precision) { return portable::generalChars(out, v, precision); }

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
