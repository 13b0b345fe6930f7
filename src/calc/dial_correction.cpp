#include "dial_correction.h"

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

AnyJawShims shimsOnAnyJaw(
    const PartInJaws &part, TenThousandths offset, AngleCount toward, const std::optional<AnyJawReading> &dial)
{
    using Outcome = AnyJawShims::Outcome;
    AnyJawShims result;
    const Point wanted = offsetToward(offset, toward);
    std::optional<JawShims> shims;
    if (!dial) {
        result.target = wanted;
        shims = shimsToward(part, offset, toward); // jaw by jaw, so exactly symmetric
    } else {
        const std::optional<Point> placed = centreFor(part, dial->shimsInUse);
        if (!placed) {
            result.outcome = Outcome::ShimsInUseFallThrough;
            return result;
        }
        // Half the reading is exact in extended; only what is shown is rounded.
        const Point runs = directionOf(dial->highSpot);
        const Extended half = ext::mul(0.5L, static_cast<Extended>(dial->reading));
        const Point measured{ext::mul(runs.x, half), ext::mul(runs.y, half)};
        result.chuckError = {ext::sub(measured.x, placed->x), ext::sub(measured.y, placed->y)};
        result.target = {ext::sub(wanted.x, result.chuckError.x), ext::sub(wanted.y, result.chuckError.y)};
        shims = shimsFor(part, result.target);
    }
    if (!shims) {
        result.outcome = Outcome::FallsThrough;
        result.fallsThroughToward = dial ? angleOf(result.target) : toward;
        result.largestOffset = largestHoldingOffsetToward(part, directionOf(result.fallsThroughToward)).value_or(0);
        return result;
    }
    result.shims = *shims;
    return result;
}

} // namespace kestrova::calc
