// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/print_layout.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "store/elementary_functions.h"
#include "store/errors.h"
#include "store/number_chars.h"

namespace kolmar {

namespace {

std::string fifteenDigits(double v)
{
    if (v == 0 || std::isnan(v))
        return "0";
    if (std::isinf(v))
        return v > 0 ? "1E+308" : "-1E+308";
    std::string s = generalChars(v, 15);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    return s;
}

} // namespace

std::string generalNumber(double v)
{
    std::string s = fifteenDigits(v);
    if (s.size() >= 2 && s[0] == '0' && s[1] == '.')
        s.erase(0, 1);
    else if (s.size() >= 3 && s[0] == '-' && s[1] == '0' && s[2] == '.')
        s.erase(1, 1);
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

void Field::appendTo(std::string& out) const
{
    if (quoted_) {
        out += '"';
        out += text_;
        out += '"';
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

Printer& Printer::num(double v) { return text(printFormatted(v)); }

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

std::string Printer::take()
{
    std::string out;
    out.swap(buffer_);
    return out;
}

} // namespace kolmar
