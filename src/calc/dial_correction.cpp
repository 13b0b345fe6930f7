#include "dial_correction.h"

#include "extended.h"
#include "chuck.h"

namespace kestrova::calc {

DialCorrection correctFromDial(const PartInJaws &part, const DialReading &dial)
{
    using Outcome = DialCorrection::Outcome;
    DialCorrection result;
    // Half the reading is exact in extended; only what is shown is rounded.
    const Extended measured = ext::mul(0.5L, static_cast<Extended>(dial.reading));
    result.measuredOffset = ext::roundToCount(measured);

    const std::optional<TenThousandths> offsetOfShimUsed = offsetFor(part, dial.shimUsed);
    if (!offsetOfShimUsed) {
        result.outcome = Outcome::ShimUsedFallsThrough;
        return result;
    }
    const Extended error = ext::sub(measured, static_cast<Extended>(*offsetOfShimUsed));
    result.chuckError = ext::roundToCount(error);
    const Extended corrected = ext::sub(static_cast<Extended>(dial.wantedOffset), error);
    result.correctedOffset = ext::roundToCount(corrected);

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
