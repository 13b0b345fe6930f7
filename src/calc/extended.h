#pragma once

#include "tenthousandths.h"

#include <cstdint>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#define KESTROVA_X87_EXTENDED 1
#else
#include "soft_extended.h"
#endif

namespace kestrova::calc {

// Lengths are worked out in the x87 80-bit extended format: a 64-bit
// significand, every operation rounded to nearest with ties to even. On
// x86 the hardware does it; elsewhere (WebAssembly) a software model of it
// gives the same results bit for bit.
#ifdef KESTROVA_X87_EXTENDED
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
    "Kestrova's arithmetic needs the 80-bit extended long double (x86-64, GCC or Clang)");
#else
using Extended = SoftExtended;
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

// Exact operations, the same on every target.
Extended abs(Extended x);
Extended floor(Extended x);
// The nearest whole number, ties to even.
Extended roundToEven(Extended x);
// The nearest whole number, ties away from zero; nothing checked, so only
// for values well inside the 64-bit range.
std::int64_t roundHalfAway(Extended x);
bool isNaN(Extended x);
bool isInfinite(Extended x);
bool signBit(Extended x);
// Neither zero, nor subnormal, nor an infinity or a NaN.
bool isNormal(Extended x);
Extended infinity();

// |x| = significand x 2^exponent exactly, for a finite x.
struct BinaryParts {
    std::uint64_t significand;
    int exponent;
};
BinaryParts binaryParts(Extended x);
} // namespace ext

} // namespace kestrova::calc
