#pragma once

#include "number_format.h"
#include "stored_lengths.h"
#include "tenthousandths.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::calc {

// The unit's name as options, column titles and the stored shim stock
// write it: "inch" or "mm"; and the unit a name stands for.
std::u16string_view unitName(Unit unit);
std::optional<Unit> unitNamed(std::u16string_view name);

// A length count as the result label writes its number: three decimals
// within eight significant digits.
std::u16string lengthText(TenThousandths count, const NumberFormat &format);

// A length as the result label writes it: three decimals and the unit
// mark (index 0 inch, 1 mm); nothing for any other index.
std::optional<std::u16string> resultText(TenThousandths count, int unitIndex, const NumberFormat &format);

// A length count written out in full with three decimals, the fourth
// rounded half up as the result label rounds it: 1234581224 gives
// "123458.122" where the label's eight digits give "123458.120". Charts and
// files write lengths so, and every number they write reads back as the
// length it stands for. Where the label shows all the digits the two agree.
std::u16string plainLengthText(TenThousandths count, const NumberFormat &format);
// The same with the unit's mark: "20.207mm", "0.433\"".
std::u16string plainLengthWithMark(TenThousandths count, Unit unit, const NumberFormat &format);

// A count rounded to the thousandth as a length is shown: half up, on the
// magnitude ("-0.0005" shows as -0.001). Figures worked out from lengths
// shown (a difference of two) are worked out from these, so they add up.
TenThousandths shownToTheThousandth(TenThousandths count);

// A count of things (rows, shims) as a message writes it, its digits in
// groups of three with the format's thousands separator: "10,000".
std::u16string wholeNumberText(std::uint64_t number, const NumberFormat &format);

// The longest length read from a plain text: 99,999,999,999.999 of the
// unit. Whatever is worked out from lengths up to it (a packing is at most
// twice the longest, a swing three times) stays well inside a count and is
// written as a plain number.
inline constexpr TenThousandths kLongestPlainLength = 999'999'999'999'990;
inline constexpr std::string_view kLongestPlainLengthText = "99999999999.999";

// A length as the command line and the stored shim stock write it: digits
// with at most one '.' and nothing else (no sign, exponent, blank or
// thousands separator), taken to three decimals as an entry takes a paste.
struct PlainLength {
    enum class Status { Read, NotPlain, TooLong };
    Status status = Status::NotPlain;
    TenThousandths count = 0;
};
PlainLength readPlainLength(std::u16string_view text);

} // namespace kestrova::calc
