#pragma once

#include "stored_lengths.h"
#include "tenthousandths.h"

#include <optional>

namespace kestrova::calc {

// The geometry of a three-jaw chuck with packing under its jaws: the
// packing under one jaw for an offset and its inverse (chuck_one_jaw.cpp),
// and shims under any of the jaws for an offset in any direction, the
// centre that given shims put the part at, and where the part falls
// through (further down). All lengths are counts in the selected unit.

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

// The offset whose packing, by the packing calculation, is `packing`; the
// exact inverse rounded to a count. Nothing when a packing that thick lets
// the part fall through.
std::optional<TenThousandths> offsetFor(const PartInJaws &part, TenThousandths packing);

} // namespace kestrova::calc
