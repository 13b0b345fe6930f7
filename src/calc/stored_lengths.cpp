/*
 * Converts between entry text, lengths in extended precision and stored counts of 1/10000. Text is
 * parsed in the caller's number format, scaled and rounded to a count; a unit switch goes the
 * other way, from a count to text in the new unit.
 */
#include "stored_lengths.h"

#include "calc_errors.h"
#include "decimal_text.h"
#include "extended.h"

#include <algorithm>

namespace kestrova::calc {

namespace {
const Extended kMillimetresPerInch = 0xc.b33333333333333p+1L; // 25.4
constexpr Extended kCountsPerInchInMillimetres = 254000;      // 25.4 x 10000

void storeText(TenThousandths &value, std::u16string_view text, const NumberFormat &format)
{
    // An exception from parsing or rounding leaves before the assignment, so the old count stays.
    value = countOfLength(ParseDecimalText(text, format));
}
} // namespace

TenThousandths countOfLength(Extended length) { return ext::roundToCount(ext::mul(length, kCountsPerUnit)); }

void storeDiameterText(StoredLengths &values, std::u16string_view text, const NumberFormat &format)
{
    if (text.empty())
        return;
    storeText(values.DiaValue, text, format);
}

void storeOffsetText(StoredLengths &values, std::u16string_view text, const NumberFormat &format)
{
    storeText(values.OffsetValue, text, format);
}

void storeWidthText(StoredLengths &values, std::u16string_view text, const NumberFormat &format)
{
    storeText(values.WidthValue, text, format);
}

std::u16string unitSwitchText(TenThousandths count, int newUnitIndex, const NumberFormat &format)
{
    const auto x = static_cast<Extended>(count); // exact: 64-bit significand
    // 10000 counts of an inch give 10000 x 25.4 / 10000 = 25.4 mm. Back to inches, one division by
    // 254000 does both steps, so 254000 counts of a millimetre give 1.
    const Extended length = newUnitIndex == static_cast<int>(Unit::Millimetre)
        ? ext::div(ext::mul(x, kMillimetresPerInch), kCountsPerUnit)
        : ext::div(x, kCountsPerInchInMillimetres);
    return FormatGeneral(length, format);
}

std::u16string renderEntryText(std::u16string_view text, const NumberFormat &format)
{
    std::u16string cleaned = text.empty() ? std::u16string(u"0") : std::u16string(text);
    std::erase(cleaned, format.thousandSeparator);
    Extended value = 0;
    try {
        value = ParseDecimalText(cleaned, format);
    } catch (const ConversionError &) {
        value = 0;
    }
    return FormatFixed(value, 18, 3, format);
}

TenThousandths countOfEntryText(std::u16string_view text, const NumberFormat &format)
{
    // Rendering first limits the count to thousandths: 1.23456 becomes 1.235 and is stored as
    // 12350, not 12346.
    return countOfLength(ParseDecimalText(renderEntryText(text, format), format));
}

} // namespace kestrova::calc
