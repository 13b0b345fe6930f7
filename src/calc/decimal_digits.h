#pragma once

#include "extended.h"

#include <string>

namespace kestrova::calc {

// The significant decimal digits of a value, as both number formats use
// them: |v| = 0.<digits> x 10^exponent. No digits means zero.
struct DecimalDigits {
    std::string digits; // '0'..'9', no trailing zeros, empty for zero
    int exponent = 0;
    bool negative = false;

    bool isZero() const { return digits.empty(); }
};

inline constexpr int kUnlimitedDecimals = 1 << 20;

// The value is first written with 18 significant digits, rounded to nearest
// with ties to even from the exact extended value. Then at most
// min(exponent + decimals, precision) digits are kept, rounding half up on
// that 18-digit form, which is why 0.1495 (just below it when held in
// binary) still gives 0.150 with three decimals.
DecimalDigits decimalDigits(Extended value, int precision, int decimals);

// The 18-digit form alone, before any decimal rounding.
DecimalDigits eighteenDigits(Extended value);

// The same for significand x 2^exponent (significand not 0), from the exact
// decimal expansion: where the C library cannot print the value.
DecimalDigits eighteenDigitsOf(std::uint64_t significand, int exponent);

} // namespace kestrova::calc
