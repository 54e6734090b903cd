// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/print_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "store/elementary_functions.h"
#include "store/errors.h"
#include "store/number_chars.h"

namespace kolmar {

namespace {

// The 15-digit general text of v in out (kGeneralCharsRoom), with E for e;
// returns its length.
int fifteenDigits(char* out, double v)
{
    if (v == 0 || std::isnan(v)) {
        out[0] = '0';
        return 1;
    }
    if (std::isinf(v)) {
        const char* text = v > 0 ? "1E+308" : "-1E+308";
        const int n = v > 0 ? 6 : 7;
        std::copy(text, text + n, out);
        return n;
    }
    const int n = generalChars(out, v, 15);
    // The exponent, if any, has two or three digits.
    for (int k = std::max(0, n - 5); k < n - 3; ++k)
        if (out[k] == 'e')
            out[k] = 'E';
    return n;
}

std::string fifteenDigits(double v)
{
    char buf[kGeneralCharsRoom];
    return std::string(buf, static_cast<std::size_t>(fifteenDigits(buf, v)));
}

} // namespace

void appendGeneralNumber(std::string& out, double v)
{
    char buf[kGeneralCharsRoom];
    const int n = fifteenDigits(buf, v);
    if (n >= 2 && buf[0] == '0' && buf[1] == '.') {
        out.append(buf + 1, static_cast<std::size_t>(n - 1));
    } else if (n >= 3 && buf[0] == '-' && buf[1] == '0' && buf[2] == '.') {
        out += '-';
        out.append(buf + 2, static_cast<std::size_t>(n - 2));
    } else {
        out.append(buf, static_cast<std::size_t>(n));
    }
}

std::string generalNumber(double v)
{
    std::string s;
    appendGeneralNumber(s, v);
    return s;
}

std::string displayNumber(double v) { return fifteenDigits(v); }

std::string strForm(double v)
{
    std::string s = generalNumber(v);
    return s[0] == '-' ? s : " " + s;
}

std::string printFormatted(double v) { return strForm(v) + " "; }

double roundEven(double v) { return std::nearbyint(v); }

double roundTo(double v, int decimals)
{
    const double scale = elementary::pow(10.0, decimals);
    const double r = std::nearbyint(v * scale) / scale;
    return r == 0 ? 0.0 : r;
}

std::string quotedItem(std::string_view text)
{
    std::string out(1, '"');
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string textItem(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const bool bare = !text.empty() && text.find_first_of(",\"") == std::string_view::npos && !blank(text.front()) &&
                      !blank(text.back());
    return bare ? std::string(text) : quotedItem(text);
}

void Field::appendTo(std::string& out) const
{
    if (quoted_) {
        if (text_.find('"') == std::string::npos) {
            out += '"';
            out += text_;
            out += '"';
        } else {
            out += quotedItem(text_);
        }
    } else {
        out += text_;
    }
}

Printer& Printer::text(std::string_view s)
{
    for (char c : s) {
        if (c == '\n') {
            buffer_ += "\r\n";
            column_ = 1;
        } else {
            buffer_ += c;
            ++column_;
        }
    }
    return *this;
}

Printer& Printer::num(double v)
{
    // printFormatted(v) in place: the sign position (a space unless the
    // text begins with its minus), the number, one space.
    const std::size_t at = buffer_.size();
    buffer_ += ' ';
    appendGeneralNumber(buffer_, v);
    if (buffer_[at + 1] == '-')
        buffer_.erase(at, 1);
    buffer_ += ' ';
    column_ += static_cast<int>(buffer_.size() - at);
    return *this;
}

Printer& Printer::missing() { return text(" - "); }

Printer& Printer::tab(int n)
{
    if (n < 1)
        n = 1;
    if (column_ > n)
        endl();
    if (column_ < n) {
        buffer_.append(static_cast<std::size_t>(n - column_), ' ');
        column_ = n;
    }
    return *this;
}

Printer& Printer::repeat(char c, int count)
{
    if (count > 0) {
        buffer_.append(static_cast<std::size_t>(count), c);
        column_ += count;
    }
    return *this;
}

Printer& Printer::endl()
{
    buffer_ += "\r\n";
    column_ = 1;
    return *this;
}

Printer& Printer::pageBreak()
{
    buffer_ += '\b';
    return endl();
}

Printer& Printer::record(std::initializer_list<Field> fields)
{
    bool first = true;
    for (const Field& f : fields) {
        if (!first)
            buffer_ += ',';
        first = false;
        f.appendTo(buffer_);
    }
    return endl();
}

Printer& Printer::numbers(std::initializer_list<double> values)
{
    bool first = true;
    for (const double v : values) {
        if (!first)
            buffer_ += ',';
        first = false;
        appendGeneralNumber(buffer_, v);
    }
    return endl();
}

std::string Printer::take()
{
    std::string out;
    out.swap(buffer_);
    return out;
}

} // namespace kolmar
