#pragma once

#include "number_format.h"
#include "stored_lengths.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::calc {

// The texts the three entries show; an all-"0.000" set means nothing to do.
struct EntryTexts {
    std::u16string_view diameter;
    std::u16string_view offset;
    std::u16string_view width;
};

// What the Calculate handler has to show after a calculation.
struct PackingOutcome {
    bool warnFallThrough = false;             // show the warning box first
    std::optional<std::u16string> resultText; // the result label's new text, if it changes
};

// The radius the calculation works with: half the diameter count, rounded
// to a count, ties to even.
TenThousandths radiusOf(TenThousandths diameter);

// The packing thickness for radius R, offset and jaw width (counts), or
// nothing when the part would fall out between the unpacked jaws.
std::optional<TenThousandths> packingFor(TenThousandths radius, TenThousandths offset, TenThousandths width);

// A length count as the result label writes its number: three decimals
// within eight significant digits.
std::u16string lengthText(TenThousandths count, const NumberFormat &format);

// A length as the result label writes it: three decimals and the unit
// mark (index 0 inch, 1 mm); nothing for any other index.
std::optional<std::u16string> resultText(TenThousandths count, int unitIndex, const NumberFormat &format);

// The packing thickness from the stored diameter, offset and jaw width:
//   a warning when e > (R + w) / sqrt(3),
//   1.5 e when w > sqrt(3) e,
//   otherwise 1.5 e - R + sqrt(4 R^2 - (sqrt(3) e - w)^2) / 2,
// with R the radius, e the offset and w the jaw width. Writes RadiusValue
// and, when a number results, PackingValue. Raises InvalidOperationError
// (and its siblings) when the arithmetic fails; what was stored stays.
PackingOutcome calculatePacking(
    StoredLengths &values, const EntryTexts &entries, int unitIndex, const NumberFormat &format);

} // namespace kestrova::calc
