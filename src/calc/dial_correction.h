#pragma once

#include "chuck.h"

#include "tenthousandths.h"
#include <optional>

namespace kestrova::calc {

// The last step at the lathe: the shim is in, the chuck is turned by hand
// with a dial indicator on the part, and the needle's total swing (the
// total indicator reading, TIR) is read. The part runs off centre by half
// that reading. What the chuck itself adds (its jaws and scroll, a shim
// not quite its nominal thickness) is the measured offset less the offset
// the shim used gives by the calculation; the shim to use instead is the
// packing for the offset wanted less that error.
//
// The error is taken as constant, and along the shim's direction: the
// dial is read where it swings most, in line with the packed jaw.

struct DialReading {
    TenThousandths wantedOffset = 0;
    TenThousandths shimUsed = 0;
    TenThousandths reading = 0; // total swing of the needle: twice the offset the part runs at
};

struct DialCorrection {
    enum class Outcome {
        UseShim,              // a shim of `shim` gives the offset wanted
        KeepShim,             // the reading already gives it: `shim` is the shim used
        NoShimNeeded,         // the chuck's error alone gives it, within the reading's tolerance: `shim` is 0
        NoShimGivesIt,        // the chuck's error alone exceeds the offset wanted
        FallsThrough,         // the shim needed lets the part fall through
        ShimUsedFallsThrough, // the shim used is too thick for the part to be held at all
    };
    Outcome outcome = Outcome::UseShim;
    TenThousandths measuredOffset = 0;  // the reading halved, to a count
    TenThousandths chuckError = 0;      // the measured offset less the offset the shim used gives
    TenThousandths correctedOffset = 0; // the offset wanted less the chuck's error: what to pack for
    TenThousandths shim = 0;            // UseShim, KeepShim and NoShimNeeded
    // NoShimGivesIt: with this jaw's shim taken out, the shims under jaws
    // 2 and 3 (jaw 1 being this one) that give the offset, the reading's
    // high spot taken in line with this jaw, opposite it; nothing where
    // those would not hold the part either.
    std::optional<JawShims> onTheOtherJaws;

    // The outcomes that answer with a shim.
    bool givesShim() const
    {
        return outcome == Outcome::UseShim || outcome == Outcome::KeepShim || outcome == Outcome::NoShimNeeded;
    }
};

// A reading within this of twice the offset wanted (one thousandth of the
// unit on the dial, so the part runs within half a thousandth of the
// offset, finer than an entry shows) already gives the offset.
inline constexpr TenThousandths kReadingThatGivesTheOffset = 10;
// The same tolerance on the offset itself: where the chuck's error alone
// puts the part within this of the offset wanted, no shim is needed.
inline constexpr TenThousandths kOffsetThatGivesTheOffset = kReadingThatGivesTheOffset / 2;

// Worked out in the core's checked extended arithmetic, lengths in counts;
// raises the core's floating-point errors where the arithmetic fails.
DialCorrection correctFromDial(const PartInJaws &part, const DialReading &dial);

// Shims on any jaw. With no reading, the shims for an offset toward an
// angle. With one, read where the dial swings highest: the part runs at
// half the reading toward that high spot, the chuck's error is that less
// where the shims in use put the centre by the calculation, and the shims
// to use put the centre at the offset wanted less that error. With no
// offset wanted that trues the part up.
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
    // FallsThrough: the direction of the centre packed for (the angle asked
    // for, or with a reading where its correction points), to the
    // thousandth of a degree, and the largest offset there that holds.
    AngleCount fallsThroughToward = 0;
    TenThousandths largestOffset = 0;
};

AnyJawShims shimsOnAnyJaw(
    const PartInJaws &part, TenThousandths offset, AngleCount toward, const std::optional<AnyJawReading> &dial);

} // namespace kestrova::calc
