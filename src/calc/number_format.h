#pragma once

namespace kestrova::calc {

// The separators of the user's number format. Every conversion takes one
// of these, so nothing in the arithmetic depends on a fixed separator.
struct NumberFormat {
    char16_t decimalSeparator = u'.';
    char16_t thousandSeparator = u',';
};

// Numbers written for programs and files rather than for the user's eyes
// (the command line, the stored shim stock): '.' whatever the locale.
inline constexpr NumberFormat kPointFormat{u'.', u','};

} // namespace kestrova::calc
