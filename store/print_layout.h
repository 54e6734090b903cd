// SPDX-License-Identifier: GPL-3.0-or-later
// The print layout shared by every report and data file: numbers in general
// decimal form, print-formatted numbers, the Str and plain forms, rounding to
// d decimals (ties to even), Tab(n) with its next-line rule, and comma records.
// Output is single-byte text with CR LF line ends.
#pragma once

#include <initializer_list>
#include <cmath>
#include <string>
#include <string_view>

#include "store/output_files.h" // writeOutputFile, for every writer of a report or data file

namespace kolmar {

// General decimal form: at most 15 significant digits, no trailing zeros,
// exponent E+XX / E-XX only where %.15G uses one, no zero before the decimal
// point for magnitudes below 1 (.5, -.25); negative zero is 0.
std::string generalNumber(double v);

// The same appended to out, with no text of its own.
void appendGeneralNumber(std::string& out, double v);

// The same with the zero before the decimal point, for windows and the
// command line (0.5).
std::string displayNumber(double v);

// Str form: a leading space when v >= 0 (" 5", "-5").
std::string strForm(double v);

// Plain form: no spaces ("5").
inline std::string plainForm(double v) { return generalNumber(v); }

// Print-formatted number: sign position, digits, one trailing space (" 12 ", "-2 ").
std::string printFormatted(double v);

// v rounded to d decimals: nearest integer to v*10^d, a tie to the even one,
// divided by 10^d. The intermediate never overflows.
double roundTo(double v, int decimals);

// Nearest integer, a tie to the even one.
double roundEven(double v);

// A text as an item of Kolmar's text files that every reader of items reads
// back as the same text, whatever it holds (commas, quotes, blanks at its
// ends, any single-byte letters; no line end): in double quotes, each quote
// inside written twice ("12"" disk" for 12" disk).
std::string quotedItem(std::string_view text);
// The same, bare where the bare text reads back as itself (not empty, no
// comma or quote, no blank at either end).
std::string textItem(std::string_view text);

// A field of a comma record: a quoted text (quotedItem), a number, or "-"
// for a value that does not exist.
class Field {
public:
    Field(const char* text) : text_(text), quoted_(true) {}
    Field(std::string_view text) : text_(text), quoted_(true) {}
    Field(const std::string& text) : text_(text), quoted_(true) {}
    Field(double v) : text_(generalNumber(v)), quoted_(false) {}
    Field(int v) : text_(generalNumber(v)), quoted_(false) {}
    static Field missing() { return Field("-"); }
    // A number, or the missing mark where there is none (NaN or not finite).
    static Field numberOrMissing(double v) { return std::isfinite(v) ? Field(v) : missing(); }

    void appendTo(std::string& out) const;

private:
    std::string text_;
    bool quoted_;
};

// Builds text line by line with the item rules of the reports. Columns are
// numbered from 1.
class Printer {
public:
    Printer() = default;
    // Starts on the memory of `memory`, its text dropped: a writer of many
    // files formats each into the memory of the last (take() gives it back).
    explicit Printer(std::string memory) : buffer_(std::move(memory)) { buffer_.clear(); }

    Printer& text(std::string_view s);
    Printer& num(double v);                 // print-formatted number
    Printer& rounded(double v, int decimals) { return num(roundTo(v, decimals)); }
    Printer& missing();                     // " - ": a number that does not exist
    Printer& tab(int n);                    // Tab(n)
    Printer& repeat(char c, int count);
    Printer& endl();                        // CR LF
    Printer& line(std::string_view s) { return text(s).endl(); }
    Printer& pageBreak();                   // the line holding the backspace character
    Printer& record(std::initializer_list<Field> fields); // a comma record and its line end
    Printer& numbers(std::initializer_list<double> values); // the same of numbers only

    int column() const { return column_; }
    const std::string& bytes() const { return buffer_; }
    std::string take();
    bool empty() const { return buffer_.empty(); }

private:
    std::string buffer_;
    int column_ = 1;
};

} // namespace kolmar
