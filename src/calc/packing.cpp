#include "packing.h"

#include "decimal_text.h"
#include "extended.h"
#include "length_text.h"

#include <cmath>

namespace kestrova::calc {

namespace {
constexpr std::u16string_view kZeroEntry = u"0.000";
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
    return ext::roundToCount(std::floor(fallThroughOffset(radiusOf(part.diameter), part.width)));
}

FallThroughLimit fallThroughLimit(const PartInJaws &part)
{
    const TenThousandths lastCount = largestHoldingOffset(part);
    const TenThousandths offset = downToThousandth(lastCount);
    return {offset, *packingFor(part, offset), downToThousandth(*packingFor(part, lastCount))};
}

PackingOutcome calculatePacking(
    StoredLengths &values, const EntryTexts &entries, int unitIndex, const NumberFormat &format)
{
    // Fixed text on purpose: with another decimal separator the entries never
    // read like this and a set of zeros is calculated.
    if (entries.diameter == kZeroEntry && entries.offset == kZeroEntry && entries.width == kZeroEntry)
        return {};

    values.RadiusValue = radiusOf(values.DiaValue);
    const std::optional<TenThousandths> packing = packingFor({values.DiaValue, values.WidthValue}, values.OffsetValue);
    if (!packing)
        return {true, FormatGeneral(0, format)};
    values.PackingValue = *packing;
    return {false, resultText(*packing, unitIndex, format)};
}

} // namespace kestrova::calc
