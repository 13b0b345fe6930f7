/*
 * Turns lengths, held as integer counts of ten-thousandths, into text and back. One writer divides
 * in extended arithmetic and keeps eight significant digits; the other works in integers alone and
 * writes every digit. Reading checks the characters and the size first, converts, then bounds the
 * count. No state is kept between calls.
 */
#include "length_text.h"

#include "decimal_text.h"
#include "extended.h"

#include <algorithm>
#include <cstdint>

namespace kestrova::calc {

namespace {
constexpr std::u16string_view kInchMark = u"\"";
constexpr std::u16string_view kMillimetreMark = u"mm";
// unitNamed matches these names exactly, case included, so changing one leaves texts stored under
// the old name unreadable.
constexpr std::u16string_view kInchName = u"inch";
constexpr std::u16string_view kMillimetreName = u"mm";
// A plain text with more integer digits than this is far past the longest length.
constexpr std::size_t kMostIntegerDigits = 12;

std::u16string_view unitMark(Unit unit) { return unit == Unit::Inch ? kInchMark : kMillimetreMark; }
} // namespace

std::u16string_view unitName(Unit unit) { return unit == Unit::Inch ? kInchName : kMillimetreName; }

std::optional<Unit> unitNamed(std::u16string_view name)
{
    if (name == kInchName)
        return Unit::Inch;
    if (name == kMillimetreName)
        return Unit::Millimetre;
    return std::nullopt;
}

std::u16string lengthText(TenThousandths count, const NumberFormat &format)
{
    return FormatFixed(ext::div(static_cast<Extended>(count), kCountsPerUnit), 8, 3, format);
}

std::optional<std::u16string> resultText(TenThousandths count, int unitIndex, const NumberFormat &format)
{
    // Checked before the cast, since unitMark would give mm for any value other than Inch.
    if (unitIndex != static_cast<int>(Unit::Inch) && unitIndex != static_cast<int>(Unit::Millimetre))
        return std::nullopt;
    return lengthText(count, format) + std::u16string(unitMark(static_cast<Unit>(unitIndex)));
}

std::u16string plainLengthText(TenThousandths count, const NumberFormat &format)
{
    // In whole thousandths, on the magnitude, so the most negative count is no exception.
    const bool negative = count < 0;
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    // Rounds half up without adding to the magnitude first: 20005 gives 2000 + 1, written as
    // 2.001.
    const std::uint64_t thousandths = magnitude / 10 + (magnitude % 10 >= 5 ? 1 : 0);
    std::u16string digits;
    // Padding to four digits leaves one before the separator, which goes in three from the end: a
    // count of 50 gives 0005, then 0.005.
    for (std::uint64_t rest = thousandths; rest > 0 || digits.size() < 4; rest /= 10)
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + rest % 10));
    digits.insert(digits.end() - 3, format.decimalSeparator);
    // A count of -4 rounds to zero thousandths and is written without a minus.
    if (negative && thousandths != 0)
        digits.insert(digits.begin(), u'-');
    return digits;
}

std::u16string plainLengthWithMark(TenThousandths count, Unit unit, const NumberFormat &format)
{
    return plainLengthText(count, format) + std::u16string(unitMark(unit));
}

TenThousandths shownToTheThousandth(TenThousandths count)
{
    constexpr TenThousandths kCountsPerThousandth = 10;
    // For -20005 the rest is -5 and down is -20000, so the result is -20010.
    const TenThousandths rest = count % kCountsPerThousandth; // as negative as the count
    const TenThousandths down = count - rest;
    if (rest >= kCountsPerThousandth / 2)
        return down + kCountsPerThousandth;
    if (rest <= -kCountsPerThousandth / 2)
        return down - kCountsPerThousandth;
    return down;
}

PlainLength readPlainLength(std::u16string_view text)
{
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    const auto digits = std::count_if(text.begin(), text.end(), isDigit);
    const auto points = std::count(text.begin(), text.end(), u'.');
    // Digits and points must account for the whole text; an empty text or a lone point has no
    // digit and is refused, while "5." and ".5" pass.
    if (digits == 0 || points > 1 || static_cast<std::size_t>(digits + points) != text.size())
        return {PlainLength::Status::NotPlain, 0};

    std::u16string_view integer = text.substr(0, text.find(u'.'));
    // Leading zeros do not count towards the limit; for all zeros the search gives npos, which min
    // cuts to the size.
    integer.remove_prefix(std::min(integer.find_first_not_of(u'0'), integer.size()));
    if (integer.size() > kMostIntegerDigits)
        return {PlainLength::Status::TooLong, 0};
    const TenThousandths count = countOfEntryText(text, kPointFormat);
    if (count > kLongestPlainLength)
        return {PlainLength::Status::TooLong, 0};
    return {PlainLength::Status::Read, count};
}

std::u16string wholeNumberText(std::uint64_t number, const NumberFormat &format)
{
    const std::string digits = std::to_string(number);
    std::u16string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: in 10000 before the
        // third digit, and never before the first.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += format.thousandSeparator;
        text += static_cast<char16_t>(digits[i]);
    }
    return text;
}

} // namespace kestrova::calc
