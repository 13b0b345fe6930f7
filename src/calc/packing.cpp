#include "packing.h"

#include "decimal_text.h"
#include "extended.h"

namespace kestrova::calc {

namespace {
constexpr std::u16string_view kZeroEntry = u"0.000";
constexpr std::u16string_view kInchMark = u"\"";
constexpr std::u16string_view kMillimetreMark = u"mm";
constexpr Extended kSquareCountsPerSquareUnit = 1e8L;

Extended sqrt3() { return ext::sqrt(3); }
} // namespace

TenThousandths radiusOf(TenThousandths diameter)
{
    return ext::roundToCount(ext::mul(0.5L, static_cast<Extended>(diameter)));
}

std::optional<TenThousandths> packingFor(TenThousandths radius, TenThousandths offset, TenThousandths width)
{
    const auto R = static_cast<Extended>(radius);
    const auto O = static_cast<Extended>(offset);
    const auto W = static_cast<Extended>(width);

    if (O > ext::div(ext::add(R, W), sqrt3()))
        return std::nullopt;

    if (W > ext::mul(sqrt3(), O)) {
        // The part still bears on the flat faces of the unpacked jaws.
        return ext::roundToCount(ext::mul(1.5L, O));
    }
    // The part bears on the edges of those faces.
    const Extended a = ext::mul(sqrt3(), ext::mul(ext::mul(2, O), W));
    const Extended b = ext::sub(ext::mul(ext::mul(4, R), R), ext::mul(ext::mul(3, O), O));
    const Extended q = ext::div(ext::sub(ext::add(a, b), ext::mul(W, W)), kSquareCountsPerSquareUnit);
    const Extended s = ext::sqrt(q);
    return ext::roundToCount(ext::add(ext::mul(ext::mul(s, 0.5L), kCountsPerUnit), ext::sub(ext::mul(1.5L, O), R)));
}

std::optional<std::u16string> resultText(TenThousandths count, int unitIndex, const NumberFormat &format)
{
    std::u16string_view mark;
    if (unitIndex == static_cast<int>(Unit::Inch))
        mark = kInchMark;
    else if (unitIndex == static_cast<int>(Unit::Millimetre))
        mark = kMillimetreMark;
    else
        return std::nullopt;
    return lengthText(count, format) + std::u16string(mark);
}

std::u16string lengthText(TenThousandths count, const NumberFormat &format)
{
    return FormatFixed(ext::div(static_cast<Extended>(count), kCountsPerUnit), 8, 3, format);
}

PackingOutcome calculatePacking(
    StoredLengths &values, const EntryTexts &entries, int unitIndex, const NumberFormat &format)
{
    // Fixed text on purpose: with another decimal separator the entries never
    // read like this and a set of zeros is calculated.
    if (entries.diameter == kZeroEntry && entries.offset == kZeroEntry && entries.width == kZeroEntry)
        return {};

    values.RadiusValue = radiusOf(values.DiaValue);
    const std::optional<TenThousandths> packing = packingFor(values.RadiusValue, values.OffsetValue, values.WidthValue);
    if (!packing)
        return {true, FormatGeneral(0, format)};
    values.PackingValue = *packing;
    return {false, resultText(*packing, unitIndex, format)};
}

} // namespace kestrova::calc
