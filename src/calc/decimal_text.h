#pragma once

#include "extended.h"
#include "number_format.h"

#include <string>
#include <string_view>

namespace kestrova::calc {

// Reads a decimal number: spaces (U+0020), an optional sign, digits with an
// optional decimal separator, an optional exponent, spaces. Anything else,
// or a number beyond the extended range, raises ConversionError naming the
// whole text.
Extended ParseDecimalText(std::u16string_view text, const NumberFormat &format);

// At most 15 significant digits; scientific form below 0.0001 and from 10^15.
std::u16string FormatGeneral(Extended value, const NumberFormat &format);

// A fixed number of decimals (digits, at most 18) within a precision of
// 2 to 18 significant digits; scientific form when the integer part needs
// more digits than the precision.
std::u16string FormatFixed(Extended value, int precision, int digits, const NumberFormat &format);

} // namespace kestrova::calc
