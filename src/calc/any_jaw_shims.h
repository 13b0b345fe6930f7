#pragma once

#include "chuck.h"
#include "tenthousandths.h"

#include <optional>

namespace kestrova::calc {

// Shims on any jaw, the answer the window and the command line give, on
// the chuck's geometry (chuck.h). With no reading, the shims for an offset
// toward an angle. With one, read where the dial swings highest: the part
// runs at half the reading toward that high spot, the chuck's error is
// that less where the shims in use put the centre by the calculation, and
// the shims to use put the centre at the offset wanted less that error.
// With no offset wanted that trues the part up.
struct AnyJawReading {
    JawShims shimsInUse{};
    TenThousandths reading = 0; // total swing of the needle
    AngleCount highSpot = 0;    // where the dial reads highest
};

struct AnyJawShims {
    enum class Outcome {
        Shims,                 // `shims` put the part where it is wanted
        FallsThrough,          // the part would not be held at `target`
        ShimsInUseFallThrough, // the shims in use would not hold the part at all
    };
    Outcome outcome = Outcome::Shims;
    Point chuckError; // with a reading: where the part runs less where the shims in use put it
    Point target;     // the centre packed for
    JawShims shims{};
    // FallsThrough: where the part would have to be packed, and how far it
    // can be. Without a reading that is the offset and the angle asked for;
    // with one it is the centre packed for, the offset wanted less the
    // chuck's error: the direction the part must go, and how far, for it
    // to run where wanted, which the user never typed. The direction to
    // the thousandth of a degree, its offset to a count, and the largest
    // offset in that direction that still holds the part.
    AngleCount fallsThroughToward = 0;
    TenThousandths offsetPackedFor = 0;
    TenThousandths largestOffset = 0;
    // What gives way one thousandth past the largest offset: the part
    // falls out between the jaws, or the shims under two jaws meet.
    NotHeld limit;
};

AnyJawShims shimsOnAnyJaw(
    const PartInJaws &part, TenThousandths offset, AngleCount toward, const std::optional<AnyJawReading> &dial);

} // namespace kestrova::calc
