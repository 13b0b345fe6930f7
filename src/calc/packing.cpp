#include "packing.h"

#include "decimal_text.h"
#include "extended.h"
#include "length_text.h"

#include <cmath>

namespace kestrova::calc {

namespace {
constexpr std::u16string_view kZeroEntry = u"0.000";
} // namespace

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
