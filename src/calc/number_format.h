#pragma once

namespace kestrova::calc {

// The separators of the user's number format. Every conversion takes one
// of these, so nothing in the arithmetic depends on a fixed separator.
struct NumberFormat {
    char16_t decimalSeparator = u'.';
    char16_t thousandSeparator = u',';
};

} // namespace kestrova::calc
