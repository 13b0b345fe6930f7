#include "packing.h"

#include "decimal_text.h"
#include "extended.h"

namespace kestrova::calc {

namespace {
constexpr std::u16string_view kZeroEntry = u"0.000";
constexpr std::u16string_view kInchMark = u"\"";
constexpr std::u16string_view kMillimetreMark = u"mm";
constexpr Extended kCountsPerUnit = 10000;
constexpr Extended kSquareCountsPerSquareUnit = 1e8L;

Extended sqrt3() { return ext::sqrt(3); }
} // namespace

PackingOutcome calculatePacking(StoredLengths &values, const EntryTexts &entries, int unitIndex,
                                const NumberFormat &format)
{
    // Fixed text on purpose: with another decimal separator the entries never
    // read like this and a set of zeros is calculated.
    if (entries.diameter == kZeroEntry && entries.offset == kZeroEntry && entries.width == kZeroEntry)
        return {};

    const auto D = static_cast<Extended>(values.DiaValue);
    const auto O = static_cast<Extended>(values.OffsetValue);
    const auto W = static_cast<Extended>(values.WidthValue);

    values.RadiusValue = ext::roundToCount(ext::mul(0.5L, D));
    const auto R = static_cast<Extended>(values.RadiusValue);

    if (O > ext::div(ext::add(R, W), sqrt3()))
        return {true, FormatGeneral(0, format)};

    TenThousandths packing = 0;
    if (W > ext::mul(sqrt3(), O)) {
        // The part still bears on the flat faces of the unpacked jaws.
        packing = ext::roundToCount(ext::mul(1.5L, O));
    } else {
        // The part bears on the edges of those faces.
        const Extended a = ext::mul(sqrt3(), ext::mul(ext::mul(2, O), W));
        const Extended b = ext::sub(ext::mul(ext::mul(4, R), R), ext::mul(ext::mul(3, O), O));
        const Extended q = ext::div(ext::sub(ext::add(a, b), ext::mul(W, W)), kSquareCountsPerSquareUnit);
        const Extended s = ext::sqrt(q);
        packing = ext::roundToCount(
            ext::add(ext::mul(ext::mul(s, 0.5L), kCountsPerUnit), ext::sub(ext::mul(1.5L, O), R)));
    }
    values.PackingValue = packing;

    std::u16string_view mark;
    if (unitIndex == static_cast<int>(Unit::Inch))
        mark = kInchMark;
    else if (unitIndex == static_cast<int>(Unit::Millimetre))
        mark = kMillimetreMark;
    else
        return {};
    const auto thickness = ext::div(static_cast<Extended>(packing), kCountsPerUnit);
    return {false, FormatFixed(thickness, 8, 3, format) + std::u16string(mark)};
}

} // namespace kestrova::calc
