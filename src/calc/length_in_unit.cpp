/*
 * Writes a length and its unit as text, reads that back, and converts between units; all three use
 * kPointFormat, so stored text does not vary with the display format.
 */
#include "length_in_unit.h"

#include "length_text.h"

namespace kestrova::calc {

std::u16string storedLengthText(const LengthInUnit &length)
{
    return std::u16string(unitName(length.unit)) + u':' + plainLengthText(length.count, kPointFormat);
}

std::optional<LengthInUnit> readStoredLength(std::u16string_view stored)
{
    const std::size_t colon = stored.find(u':');
    if (colon == std::u16string_view::npos)
        return std::nullopt;
    const std::optional<Unit> unit = unitNamed(stored.substr(0, colon));
    const std::u16string_view number = stored.substr(colon + 1);
    const PlainLength length = readPlainLength(number);
    if (!unit || number.empty() || length.status != PlainLength::Status::Read)
        return std::nullopt;
    return LengthInUnit{*unit, length.count};
}

TenThousandths countIn(const LengthInUnit &length, Unit unit)
{
    // The same unit skips the trip through text, so the count comes back untouched, its fourth
    // decimal included.
    if (length.unit == unit)
        return length.count;
    return countOfEntryText(unitSwitchText(length.count, static_cast<int>(unit), kPointFormat), kPointFormat);
}

} // namespace kestrova::calc
