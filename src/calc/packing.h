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

// The part and the jaws a calculation is about, as counts in the selected
// unit. Every calculation of the chuck's geometry takes the two together,
// so a diameter cannot be passed where the jaw width belongs.
struct PartInJaws {
    TenThousandths diameter = 0;
    TenThousandths width = 0; // of the jaw faces
};

// The radius the calculation works with: half the diameter count, rounded
// to a count, ties to even.
TenThousandths radiusOf(TenThousandths diameter);

// The packing thickness that sets the part off centre by `offset`, or
// nothing when the part would fall out between the unpacked jaws.
std::optional<TenThousandths> packingFor(const PartInJaws &part, TenThousandths offset);

// The largest offset count that still holds the part: the packing
// calculation warns from one count more.
TenThousandths largestHoldingOffset(const PartInJaws &part);

// How far the part can be packed out before it falls between the unpacked
// jaws, in lengths a user enters (three decimals): the largest offset that
// still holds the part and the packing it needs, and the thickest packing
// that still holds it. One thousandth more of either falls through.
struct FallThroughLimit {
    TenThousandths offset = 0;
    TenThousandths packing = 0;
    TenThousandths thickestPacking = 0;
};
FallThroughLimit fallThroughLimit(const PartInJaws &part);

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
