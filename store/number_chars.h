// SPDX-License-Identifier: GPL-3.0-or-later
// The number text of the core: a double written in the general form with a
// given number of significant digits, and a double read from its decimal
// text. Both give exactly the bytes and values of std::to_chars and
// std::from_chars. Where the standard library has no floating-point
// to_chars/from_chars (the libc++ of the WebAssembly toolchain), or when the
// build defines KOLMAR_PORTABLE_NUMBER_CHARS (CMake option
// KOLMAR_PORTABLE_NUMBER_CHARS), the portable form is used: exact integer
// arithmetic for the general form of the numbers in the usual range, else the
// C library's correctly rounded printf "%.*g"; and strtod. A native build
// with 128-bit integers writes the numbers of the usual range by that exact
// integer arithmetic too (in about half the time of to_chars), the others
// with to_chars.
#pragma once

#include <string>
#include <string_view>

namespace kolmar {

// The text std::to_chars(first, last, v, std::chars_format::general, precision)
// writes, for finite v (precision 1 to 17).
std::string generalChars(double v, int precision);

// The same text written to out (room for kGeneralCharsRoom characters);
// returns its length.
inline constexpr int kGeneralCharsRoom = 64;
int generalChars(char* out, double v, int precision);

// The value std::from_chars reads from the whole of text: a decimal number
// (an optional minus, digits with an optional point, an optional exponent;
// or inf, infinity, nan, nan(chars) in any case).
// False when from_chars would report an error (out of range, nothing read)
// or would stop before the end of the text; v is then left as it was.
bool readDecimalChars(std::string_view text, double& v);

// True when the functions above use the portable form in this build.
bool portableNumberChars();

// The portable form itself, in every build (so that a native build can
// compare it with the standard library's).
namespace portable {
std::string generalChars(double v, int precision);
bool readDecimalChars(std::string_view text, double& v);
} // namespace portable

} // namespace kolmar
