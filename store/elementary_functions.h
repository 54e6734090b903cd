// SPDX-License-Identifier: GPL-3.0-or-later
// Kolmar's own elementary functions: the exponential, the natural logarithm,
// the power and the complementary error function of the core's computations.
// They give the same bits in every build (Linux, Windows, WebAssembly) and on
// every processor, whatever the C library and whether or not the processor
// has fused multiply-add: store/elementary_functions.cpp is compiled without
// contraction into fused multiply-add (CMake sets -ffp-contract=off for it).
// Their results are those of the C library of Debian 12 on x86-64 without
// its fused-multiply-add variants, bit for bit (tests/store/
// elementary_functions_test.cpp compares them).
#pragma once

namespace kolmar::elementary {

// e^x.
double exp(double x);

// The natural logarithm of x (−inf at 0, NaN below 0).
double log(double x);

// x^y, with the special cases of the C standard's pow.
double pow(double x, double y);

// 1 − erf(x).
double erfc(double x);

} // namespace kolmar::elementary
