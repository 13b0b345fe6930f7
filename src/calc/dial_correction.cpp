#include "dial_correction.h"

#include "any_jaw_shims.h"
#include "chuck.h"
#include "extended.h"

namespace kestrova::calc {

namespace {

// A shim under jaw 1 sets the part toward 180 degrees, where this reading
// is taken to swing highest.
constexpr AngleCount kAwayFromJaw1 = kFullTurn / 2;

std::optional<JawShims> shimsOnTheOtherJaws(const PartInJaws &part, const DialReading &dial)
{
    const AnyJawShims found = shimsOnAnyJaw(
        part, dial.wantedOffset, kAwayFromJaw1, AnyJawReading{{dial.shimUsed, 0, 0}, dial.reading, kAwayFromJaw1});
    if (found.outcome != AnyJawShims::Outcome::Shims)
        return std::nullopt;
    return found.shims;
}

} // namespace

DialCorrection correctFromDial(const PartInJaws &part, const DialReading &dial)
{
    using Outcome = DialCorrection::Outcome;
    DialCorrection result;
    // Half the reading is exact in extended; only what is shown is rounded.
    const Extended measured = ext::mul(0.5L, static_cast<Extended>(dial.reading));
    result.measuredOffset = ext::roundToCount(measured);
    result.shown.runsAt = shownToTheThousandth(result.measuredOffset);

    const std::optional<TenThousandths> offsetOfShimUsed = offsetFor(part, dial.shimUsed);
    if (!offsetOfShimUsed) {
        result.outcome = Outcome::ShimUsedFallsThrough;
        return result;
    }
    result.shown.shimPacksFor = shownToTheThousandth(*offsetOfShimUsed);
    result.shown.chuckError = result.shown.runsAt - result.shown.shimPacksFor;
    result.shown.packedFor = shownToTheThousandth(dial.wantedOffset) - result.shown.chuckError;
    const Extended error = ext::sub(measured, static_cast<Extended>(*offsetOfShimUsed));
    result.chuckError = ext::roundToCount(error);
    const Extended corrected = ext::sub(static_cast<Extended>(dial.wantedOffset), error);
    result.correctedOffset = ext::roundToCount(corrected);
    // The reading is twice the offset the part runs at.
    result.readingCannotBe =
        *offsetOfShimUsed > 0 && (dial.reading < *offsetOfShimUsed || dial.reading / 4 >= *offsetOfShimUsed);

    const Extended readingWanted = ext::mul(2, static_cast<Extended>(dial.wantedOffset));
    if (ext::sub(static_cast<Extended>(dial.reading), readingWanted) <= kReadingThatGivesTheOffset
        && ext::sub(readingWanted, static_cast<Extended>(dial.reading)) <= kReadingThatGivesTheOffset) {
        result.outcome = Outcome::KeepShim;
        result.shim = dial.shimUsed;
        return result;
    }
    // Past the offset wanted by less than the dial can tell, the chuck's
    // error alone gives it: no shim, rather than no answer.
    if (corrected <= 0) {
        result.outcome = corrected >= -kOffsetThatGivesTheOffset ? Outcome::NoShimNeeded : Outcome::NoShimGivesIt;
        if (result.outcome == Outcome::NoShimGivesIt)
            result.onTheOtherJaws = shimsOnTheOtherJaws(part, dial);
        return result;
    }
    const std::optional<TenThousandths> shim = packingFor(part, result.correctedOffset);
    if (!shim) {
        result.outcome = Outcome::FallsThrough;
        return result;
    }
    result.outcome = Outcome::UseShim;
    result.shim = *shim;
    return result;
}

} // namespace kestrova::calc
