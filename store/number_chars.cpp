// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/number_chars.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#if !defined(KOLMAR_PORTABLE_NUMBER_CHARS)
#include <charconv>
#endif

namespace kolmar {

namespace portable {

std::string generalChars(double v, int precision)
{
    // The general form of to_chars with a precision is defined as printf's
    // "%.*g" in the C locale, and the C library rounds correctly.
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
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
