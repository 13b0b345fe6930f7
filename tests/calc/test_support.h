#pragma once

#include "calc_errors.h"
#include "number_format.h"

#include <utf8.h>

#include <ostream>
#include <string>

namespace kestrova::calc {

using text::fromUtf8;
using text::toUtf8;

inline constexpr NumberFormat kCommaFormat{u',', u'.'};

// Test texts are written with '.' as the separator; this swaps it into
// the format in use so one table serves both.
inline std::u16string localized(std::string_view text, const NumberFormat &format)
{
    std::u16string out = fromUtf8(text);
    for (auto &c : out) {
        if (c == u'.')
            c = format.decimalSeparator;
    }
    return out;
}

inline std::string formatName(const NumberFormat &format)
{
    return format.decimalSeparator == u'.' ? "point" : "comma";
}

} // namespace kestrova::calc

namespace kestrova::calc {
// Readable test names in failure reports.
inline void PrintTo(const NumberFormat &format, std::ostream *os) { *os << formatName(format); }
} // namespace kestrova::calc
