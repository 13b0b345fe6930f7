#include "chuck.h"

#include "extended.h"

#include <algorithm>
#include <cmath>

namespace kestrova::calc {

namespace {
constexpr Extended kSquareCountsPerSquareUnit = 1e8L;
constexpr TenThousandths kCountsPerThousandth = 10;

// Beyond this offset, (R + W) / sqrt(3), the part falls out between the
// unpacked jaws: the one threshold of the warning and of the limit.
Extended fallThroughOffset(TenThousandths radius, TenThousandths width)
{
    return ext::div(ext::add(static_cast<Extended>(radius), static_cast<Extended>(width)), ext::sqrt3());
}

// The count rounded down to a whole thousandth, as a user enters lengths.
TenThousandths downToThousandth(TenThousandths count)
{
    const TenThousandths rest = count % kCountsPerThousandth;
    return count - (rest < 0 ? rest + kCountsPerThousandth : rest);
}
} // namespace

TenThousandths radiusOf(TenThousandths diameter)
{
    return ext::roundToCount(ext::mul(0.5L, static_cast<Extended>(diameter)));
}

std::optional<TenThousandths> packingFor(const PartInJaws &part, TenThousandths offset)
{
    const TenThousandths radius = radiusOf(part.diameter);
    const auto R = static_cast<Extended>(radius);
    const auto O = static_cast<Extended>(offset);
    const auto W = static_cast<Extended>(part.width);

    if (O > fallThroughOffset(radius, part.width))
        return std::nullopt;

    if (W > ext::mul(ext::sqrt3(), O)) {
        // The part still bears on the flat faces of the unpacked jaws.
        return ext::roundToCount(ext::mul(1.5L, O));
    }
    // The part bears on the edges of those faces.
    const Extended a = ext::mul(ext::sqrt3(), ext::mul(ext::mul(2, O), W));
    const Extended b = ext::sub(ext::mul(ext::mul(4, R), R), ext::mul(ext::mul(3, O), O));
    const Extended q = ext::div(ext::sub(ext::add(a, b), ext::mul(W, W)), kSquareCountsPerSquareUnit);
    const Extended s = ext::sqrt(q);
    return ext::roundToCount(ext::add(ext::mul(ext::mul(s, 0.5L), kCountsPerUnit), ext::sub(ext::mul(1.5L, O), R)));
}

TenThousandths largestHoldingOffset(const PartInJaws &part)
{
    return ext::roundToCount(ext::floor(fallThroughOffset(radiusOf(part.diameter), part.width)));
}

FallThroughLimit fallThroughLimit(const PartInJaws &part)
{
    const TenThousandths lastCount = largestHoldingOffset(part);
    const TenThousandths offset = downToThousandth(lastCount);
    return {offset, *packingFor(part, offset), downToThousandth(*packingFor(part, lastCount))};
}

// With R the radius, e the offset, w the jaw width and P the packing:
//
//   Flat faces, while w > sqrt(3) e:  P = 1.5 e, so e = P / 1.5.
//
//   Edges, otherwise:  P = 1.5 e - R + sqrt(4R^2 - (sqrt(3) e - w)^2) / 2.
//   Put u = sqrt(3) e - w (from 0 where the regimes meet to R at the
//   fall-through limit) and c = 2(P + R) - sqrt(3) w. Then
//   c - sqrt(3) u = sqrt(4R^2 - u^2); squared, 4u^2 - 2 sqrt(3) c u + c^2 - 4R^2 = 0,
//   whose root in [0, R] is u = (sqrt(3) c - sqrt(16R^2 - c^2)) / 4
//   (the other root is sqrt(3) R or more), and e = (u + w) / sqrt(3).
//   For an exact P, 16R^2 - c^2 is positive: c is at most 2 sqrt(3) R. A
//   packing rounded to a count can carry c a little past 4R where R is 0
//   or 1 count; the root is then taken as 0, its value at the limit.
//
//   The regimes meet at e = w / sqrt(3), where both give P = sqrt(3) w / 2
//   (u = 0, c = 2R); a packing below that thickness is on the flat faces.
std::optional<TenThousandths> offsetFor(const PartInJaws &part, TenThousandths packing)
{
    const TenThousandths lastOffset = largestHoldingOffset(part);
    if (packing > *packingFor(part, lastOffset))
        return std::nullopt;

    const auto R = static_cast<Extended>(radiusOf(part.diameter));
    const auto P = static_cast<Extended>(packing);
    const auto W = static_cast<Extended>(part.width);
    const Extended sqrt3 = ext::sqrt3();

    const Extended flat = ext::div(P, 1.5L);
    Extended offset = 0;
    if (W > ext::mul(sqrt3, flat)) {
        offset = flat;
    } else {
        const Extended c = ext::sub(ext::mul(2, ext::add(P, R)), ext::mul(sqrt3, W));
        const Extended root = ext::sqrt(std::max<Extended>(ext::sub(ext::mul(ext::mul(16, R), R), ext::mul(c, c)), 0));
        const Extended u = ext::div(ext::sub(ext::mul(sqrt3, c), root), 4);
        offset = ext::div(ext::add(u, W), sqrt3);
    }
    // Rounding can carry a packing just under the limit's one past the limit.
    return std::min(ext::roundToCount(offset), lastOffset);
}

} // namespace kestrova::calc
