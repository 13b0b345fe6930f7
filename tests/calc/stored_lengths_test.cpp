/*
 * Follows a length from entry text to stored count and back. The store functions turn a text into
 * a whole number of ten-thousandths, renderEntryText gives the text an entry shows, and
 * unitSwitchText writes a count converted to the other unit. The unit switch tests chain the
 * three, so the count finally stored comes from the rounded text shown and not from the exact
 * conversion. Table rows are written once with a decimal point and run in both the point and the
 * comma format. The error tests also check that a failed store leaves the old count alone.
 */
#include "calc_errors.h"
#include "decimal_text.h"
#include "stored_lengths.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kestrova::calc {
namespace {

// ---- Entry texts and the counts their change handlers store --------------

struct CountCase {
    const char *text;
    TenThousandths count;
};
void PrintTo(const CountCase &row, std::ostream *os) { *os << '"' << row.text << '"'; }

class EntryTextCounts : public ::testing::TestWithParam<std::tuple<CountCase, NumberFormat>> { };

TEST_P(EntryTextCounts, EveryEntryStoresTheRoundedCount)
{
    const auto &[row, format] = GetParam();
    const std::u16string text = localized(row.text, format);
    StoredLengths values;
    storeDiameterText(values, text, format);
    storeOffsetText(values, text, format);
    storeWidthText(values, text, format);
    EXPECT_EQ(values.DiaValue, row.count) << row.text;
    EXPECT_EQ(values.OffsetValue, row.count) << row.text;
    EXPECT_EQ(values.WidthValue, row.count) << row.text;
    // No text is stored for these two, so a store function that wrote to the wrong field would
    // show up here.
    EXPECT_EQ(values.RadiusValue, 0);
    EXPECT_EQ(values.PackingValue, 0);
}

// A count is the length times 10000, rounded once: 0.00025 is 2.5 counts and goes to 2, while
// 0.00035 is 3.5 and goes to 4. An unfinished exponent such as 1E reads as 1, and a lone separator
// as 0. The least count is spelled as a subtraction because its magnitude does not fit a signed
// 64-bit literal.
const CountCase kCountCases[] = {
    {"1.5", 15000},
    {"  1.5  ", 15000},
    {"+2", 20000},
    {"1e-1", 1000},
    {"1E", 10000},
    {".", 0},
    {"-1.5", -15000},
    {"25.400", 254000},
    // Ties go to the even count.
    {"0.00005", 0},
    {"0.00015", 2},
    {"0.00025", 2},
    {"0.00035", 4},
    {"12.34565", 123456},
    {"-0.00015", -2},
    {"0.00004999", 0},
    // The largest lengths that still fit in 64 bits.
    {"922337203685477.5807", 9223372036854775807},
    {"-922337203685477.5808", -9223372036854775807 - 1},
};

INSTANTIATE_TEST_SUITE_P(Texts, EntryTextCounts,
    ::testing::Combine(::testing::ValuesIn(kCountCases), ::testing::Values(kPointFormat, kCommaFormat)));

TEST(EntryChange, AnEmptyDiameterKeepsItsCount)
{
    StoredLengths values;
    // Starts away from zero so that storing 0 for the empty text would be noticed.
    values.DiaValue = 12345;
    EXPECT_NO_THROW(storeDiameterText(values, u"", kPointFormat));
    EXPECT_EQ(values.DiaValue, 12345);
}

TEST(EntryChange, AnEmptyOffsetOrWidthIsAConversionErrorAndStoresNothing)
{
    StoredLengths values;
    values.OffsetValue = 11;
    values.WidthValue = 22;
    // Caught by hand rather than with EXPECT_THROW because the message is checked too; FAIL ends
    // the test if nothing is thrown.
    try {
        storeOffsetText(values, u"", kPointFormat);
        FAIL();
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.message(), u"'' is not a valid floating point value");
    }
    EXPECT_THROW(storeWidthText(values, u"", kPointFormat), ConversionError);
    EXPECT_EQ(values.OffsetValue, 11);
    EXPECT_EQ(values.WidthValue, 22);
}

TEST(EntryChange, ABadDiameterTextIsAConversionError)
{
    StoredLengths values;
    values.DiaValue = 7;
    EXPECT_THROW(storeDiameterText(values, u"1.2.3", kPointFormat), ConversionError);
    EXPECT_EQ(values.DiaValue, 7);
}

TEST(EntryChange, ACountBeyondSixtyFourBitsIsAnInvalidOperationAndKeepsTheOldCount)
{
    StoredLengths values;
    values.OffsetValue = 5;
    // The first two texts are one count past either end of the 64-bit range: 922337203685477.5808
    // would be 9223372036854775808, one more than the largest.
    for (const char16_t *text : {u"922337203685477.5808", u"-922337203685477.5809", u"1E20"}) {
        try {
            storeOffsetText(values, text, kPointFormat);
            FAIL() << toUtf8(text);
        } catch (const InvalidOperationError &error) {
            EXPECT_EQ(error.message(), u"Invalid floating point operation");
        }
        EXPECT_EQ(values.OffsetValue, 5);
    }
}

TEST(EntryChange, ALengthBeyondTheExtendedRangeOverflows)
{
    StoredLengths values;
    try {
        // 1E4930 itself is within the extended range, which ends near 1.19E4932, but as a count it
        // would be 1E4934. That is why this is an overflow and not the invalid operation of a
        // count that is merely too large for 64 bits.
        storeWidthText(values, u"1E4930", kPointFormat);
        FAIL();
    } catch (const OverflowError &error) {
        EXPECT_EQ(error.message(), u"Floating point overflow");
    }
}

// ---- How an entry re-renders a text -------------------------------------

struct RenderCase {
    const char *given;
    const char *shown;
};
void PrintTo(const RenderCase &row, std::ostream *os) { *os << '"' << row.given << '"'; }

class EntryRendering : public ::testing::TestWithParam<std::tuple<RenderCase, NumberFormat>> { };

TEST_P(EntryRendering, ShowsExactlyThreeDecimals)
{
    const auto &[row, format] = GetParam();
    // In these rows ',' stands for the thousand separator of the format.
    std::u16string given = localized(row.given, format);
    // The commas are looked up in the row and not in the localized text, where the decimal
    // separator is a comma as well. Writing to the same index relies on localized keeping one
    // character for each character of the row.
    if (format.decimalSeparator == u',') {
        for (std::size_t i = 0; row.given[i] != '\0'; ++i) {
            if (row.given[i] == ',')
                given[i] = format.thousandSeparator;
        }
    }
    EXPECT_EQ(toUtf8(renderEntryText(given, format)), toUtf8(localized(row.shown, format))) << row.given;
}

// Thousand separators are dropped wherever they stand, so 1,5 shows as 15.000. A text that is no
// number shows as 0.000 here, although storing 1.2.3 throws. A negative value that rounds to zero
// loses its sign, and 1E18 is shown as given, without decimals.
const RenderCase kRenderCases[] = {
    {"", "0.000"},
    {"5", "5.000"},
    {"12.5", "12.500"},
    {"1,5", "15.000"},
    {"1,234.5678", "1234.568"},
    {"0.0635", "0.064"},
    {"-0.0004", "0.000"},
    {"-2", "-2.000"},
    {"abc", "0.000"},
    {"1.2.3", "0.000"},
    {",", "0.000"},
    {"25.4", "25.400"},
    {"0.393700787401575", "0.394"},
    {"3.93700787401575E-6", "0.000"},
    {"1E18", "1E18"},
    {"  7  ", "7.000"},
};

INSTANTIATE_TEST_SUITE_P(Texts, EntryRendering,
    ::testing::Combine(::testing::ValuesIn(kRenderCases), ::testing::Values(kPointFormat, kCommaFormat)));

// ---- The unit switch ----------------------------------------------------

struct SwitchCase {
    TenThousandths before;
    // 1 switches to millimetres and 0 to inches; before is in the unit being left and after in the
    // new one.
    int newUnit;
    const char *givenText;
    const char *shownText;
    TenThousandths after;
};
void PrintTo(const SwitchCase &row, std::ostream *os)
{
    *os << row.before << (row.newUnit == 1 ? " to mm" : " to inch");
}

class UnitSwitch : public ::testing::TestWithParam<std::tuple<SwitchCase, NumberFormat>> { };

TEST_P(UnitSwitch, ConvertsTheCountThroughTheEntryText)
{
    const auto &[row, format] = GetParam();
    const std::u16string given = unitSwitchText(row.before, row.newUnit, format);
    EXPECT_EQ(toUtf8(given), toUtf8(localized(row.givenText, format)));
    const std::u16string shown = renderEntryText(given, format);
    EXPECT_EQ(toUtf8(shown), toUtf8(localized(row.shownText, format)));
    StoredLengths values;
    storeOffsetText(values, shown, format);
    EXPECT_EQ(values.OffsetValue, row.after);
}

const SwitchCase kSwitchCases[] = {
    {10000, 1, "25.4", "25.400", 254000},
    {254000, 0, "1", "1.000", 10000},
    {100000, 0, "0.393700787401575", "0.394", 3940},
    {3940, 1, "10.0076", "10.008", 100080},
    {1, 0, "3.93700787401575E-6", "0.000", 0},
    {0, 0, "0", "0.000", 0},
    {0, 1, "0", "0.000", 0},
    {-10000, 1, "-25.4", "-25.400", -254000},
    {9223372036854775807, 0, "36312488334073.9", "36312488334073.900", 363124883340739000},
};

INSTANTIATE_TEST_SUITE_P(Table, UnitSwitch,
    ::testing::Combine(::testing::ValuesIn(kSwitchCases), ::testing::Values(kPointFormat, kCommaFormat)));

TEST(UnitSwitch, AConvertedCountBeyondSixtyFourBitsIsAnInvalidOperation)
{
    // The largest count in inch is too large a count once written in mm.
    const std::u16string shown = renderEntryText(unitSwitchText(9223372036854775807, 1, kPointFormat), kPointFormat);
    StoredLengths values;
    // The converted length is about 2.34E16 mm, or 2.34E20 counts, against a limit near 9.22E18.
    // Converting and rendering work on text and accept it; the error comes only when the count is
    // stored.
    EXPECT_THROW(storeDiameterText(values, shown, kPointFormat), InvalidOperationError);
    EXPECT_EQ(values.DiaValue, 0);
}

} // namespace
} // namespace kestrova::calc
