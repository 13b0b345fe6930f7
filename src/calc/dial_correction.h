#pragma once

#include "chuck.h"
#include "length_text.h"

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
    // The figures a message shows, each to the thousandth, so that they add
    // up: the offset the part runs at and the offset the shim used packs
    // for, each rounded half up as every length is shown; the chuck's error
    // as the first less the second; and the offset packed for as the offset
    // wanted (rounded so too) less that error. The exact error can round
    // the other way from the running offset (a swing of 3.999 for 2 wanted:
    // 1.9995 less 2 shows as 2.000 and -0.001), so it is not rounded on its
    // own. The shim to use comes from the exact values.
    struct Shown {
        TenThousandths runsAt = 0;
        TenThousandths shimPacksFor = 0;
        TenThousandths chuckError = 0;
        TenThousandths packedFor = 0;
    };
    Shown shown; // all but ShimUsedFallsThrough, which has only `runsAt`
    // NoShimGivesIt: with this jaw's shim taken out, the shims under jaws
    // 2 and 3 (jaw 1 being this one) that give the offset, the reading's
    // high spot taken in line with this jaw, opposite it; nothing where
    // those would not hold the part either.
    std::optional<JawShims> onTheOtherJaws;
    // The reading cannot be as the set-up is given: with a shim in, the
    // part runs at less than half the offset that shim gives, or at twice
    // it or more (a 3 mm shim in and a reading of 0; a chuck's error
    // larger than the shim itself). A chuck and a shim are never that far
    // out; a dial off the part's axis, another shim or another jaw packed
    // are. The answer stands, worked out as for any reading, but the
    // set-up is worth checking before anything is cut.
    bool readingCannotBe = false;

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

} // namespace kestrova::calc
