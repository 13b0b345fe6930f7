#pragma once

#include "tenthousandths.h"

#include <limits>

namespace kestrova::calc {

// Lengths are worked out in the x87 80-bit extended format: a 64-bit
// significand, every operation rounded to nearest with ties to even.
#if defined(__x86_64__) || defined(__i386__)
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
    "Kestrova's arithmetic needs the 80-bit extended long double (x86-64, GCC or Clang)");
#else
// Interim: WebAssembly's long double is binary128; a software x87 extended
// type takes its place.
using Extended = long double;
#endif

// Counts of ten-thousandths in one unit of length.
inline constexpr Extended kCountsPerUnit = 10000;

// Checked operations. An invalid operation, a division by zero and an
// overflow raise their errors; underflow and inexact results pass silently.
namespace ext {
Extended add(Extended a, Extended b);
Extended sub(Extended a, Extended b);
Extended mul(Extended a, Extended b);
Extended div(Extended a, Extended b);
Extended sqrt(Extended a);

// The square root of 3, as every calculation of the chuck's geometry uses it.
Extended sqrt3();

// Rounds to the nearest integer, ties to even. A result outside the signed
// 64-bit range is an invalid operation.
TenThousandths roundToCount(Extended x);
} // namespace ext

} // namespace kestrova::calc
