/*
 * Works out the shims by treating the wanted centre, the measured run-out and the chuck's error as
 * vectors from the spindle axis. A set-up that cannot hold the part comes back as an outcome, with
 * the limit in that direction worked out for the message.
 */
#include "any_jaw_shims.h"

#include "extended.h"

namespace kestrova::calc {

namespace {
Extended fromAxis(Point point) { return ext::sqrt(ext::add(ext::mul(point.x, point.x), ext::mul(point.y, point.y))); }
} // namespace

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
        // With no shims in use and a reading of 200, the part runs 100 toward the high spot and
        // all of that is the chuck's error; with no offset wanted, the target is then 100 the
        // opposite way.
        result.chuckError = {ext::sub(measured.x, placed->x), ext::sub(measured.y, placed->y)};
        result.target = {ext::sub(wanted.x, result.chuckError.x), ext::sub(wanted.y, result.chuckError.y)};
        shims = shimsFor(part, result.target);
    }
    if (!shims) {
        result.outcome = Outcome::FallsThrough;
        if (dial) { // where the correction points
            result.fallsThroughToward = angleOf(result.target);
            result.offsetPackedFor = ext::roundToCount(fromAxis(result.target));
        } else {
            result.fallsThroughToward = toward;
            result.offsetPackedFor = offset;
        }
        const Point direction = directionOf(result.fallsThroughToward);
        result.largestOffset = largestHoldingOffsetToward(part, direction).value_or(0);
        constexpr TenThousandths kThousandth = 10;
        // The limit is tested one step beyond the last offset that holds: for a largest offset of
        // 1230 counts, at 1240. At the largest offset itself there would be no reason to give.
        const Extended past = static_cast<Extended>(result.largestOffset + kThousandth);
        result.limit = whyNotHeld(part, {ext::mul(direction.x, past), ext::mul(direction.y, past)}).value_or(NotHeld{});
        return result;
    }
    result.shims = *shims;
    return result;
}

} // namespace kestrova::calc
