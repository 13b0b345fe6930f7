/*
 * Pins how numbers are read from text and written back, mostly by tables whose rows each run with
 * a decimal point and with a decimal comma. Rows are written with '.', and localized() turns them
 * into the format under test before they are parsed or compared. Text that does not read, or whose
 * value is too large, must raise ConversionError, while a value too small reads as zero. Separate
 * tests hold what such a table can't: the other locale's separator, the cut-off of exponent digits
 * and very long inputs. The limits tested need Extended to have the range of 80-bit extended, up
 * to about 1.19E4932.
 */
#include "calc_errors.h"
#include "decimal_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>

namespace kestrova::calc {
namespace {

// ---- ParseDecimalText: texts that read, in both separators -------------

struct ParseCase {
    const char *text; // written with '.', localized per format
    // Compared for exact equality. Fractions are therefore written as a quotient of two exact
    // numbers, such as 1234565 / 100000, which rounds only once.
    Extended expected;
};
void PrintTo(const ParseCase &row, std::ostream *os) { *os << '"' << row.text << '"'; }

class ParseValid : public ::testing::TestWithParam<std::tuple<ParseCase, NumberFormat>> { };

TEST_P(ParseValid, ReadsTheNumberDenoted)
{
    const auto &[row, format] = GetParam();
    const Extended value = ParseDecimalText(localized(row.text, format), format);
    EXPECT_EQ(value, row.expected) << row.text;
    // Equality takes -0 and 0 for the same number, so the sign is checked apart; without this the
    // rows "-." and "-0" would pass with a lost minus.
    EXPECT_EQ(std::signbit(value), std::signbit(row.expected)) << row.text;
}

// Spaces at the ends are skipped, digits may be absent on either side of the separator or on both,
// and an exponent without digits counts as 0: "1E+" is 1.
const ParseCase kValidTexts[] = {
    {"1.5", 1.5L},
    {"   1.5   ", 1.5L},
    {"+2", 2.0L},
    {"-1.5", -1.5L},
    {"1e-1", 1.0L / 10},
    {"1E", 1.0L},
    {"1E+", 1.0L},
    {"2e-", 2.0L},
    {".", 0.0L},
    {"-.", -0.0L},
    {"5.", 5.0L},
    {".25", 0.25L},
    {"0012.50", 12.5L},
    {"12.34565", 1234565.0L / 100000},
    {"0.1495", 1495.0L / 10000},
    {"0E4999", 0.0L},
    {"1E-4999", 0.0L},
    {"123456789012345678", 123456789012345678.0L},
    {"-0", -0.0L},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseValid,
    ::testing::Combine(::testing::ValuesIn(kValidTexts), ::testing::Values(kPointFormat, kCommaFormat)));

// ---- ParseDecimalText: texts that do not read ---------------------------

class ParseInvalid : public ::testing::TestWithParam<std::tuple<const char *, NumberFormat>> { };

TEST_P(ParseInvalid, RaisesTheConversionErrorWithTheWholeText)
{
    const auto &[text, format] = GetParam();
    const std::u16string input = localized(text, format);
    try {
        ParseDecimalText(input, format);
        // Without this a text wrongly accepted would pass, since the only other check sits in the
        // catch block.
        FAIL() << "accepted: " << text;
    } catch (const ConversionError &error) {
        // The message quotes the input as it was given, its spaces and its own separator included.
        EXPECT_EQ(error.message(), u"'" + input + u"' is not a valid floating point value");
    }
}

// Only the plain space is skipped at the ends: tabs, line breaks and the no-break space (C2 A0)
// are refused. That literal is split before the "1" because a hex escape would take the digit in
// as its own; the two halves are still one row. "1E10000" fails on a leftover digit: the exponent
// grows 1, 10, 100, 1000, and the fifth digit stays unread.
const char *const kInvalidTexts[] = {
    "",
    " ",
    "-",
    "+",
    "--1",
    "+-1",
    "1.2.3",
    "abc",
    "1 2",
    "\t1",
    "1\t",
    "1\n",
    "E5",
    "E",
    "1e+-2",
    "1_000",
    "1E5000",
    "1E10000",
    "1E4933",
    "1e-5000",
    "5 .",
    "\xC2\xA0"
    "1",
    "1"
    "\xC2\xA0",
    "0x10",
    "1.5x",
    "1e2.5",
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseInvalid,
    ::testing::Combine(::testing::ValuesIn(kInvalidTexts), ::testing::Values(kPointFormat, kCommaFormat)));

// These texts skip localized(), which would turn the separator into the right one for the format.
// A thousand separator is refused too, as "1,000.5" shows.
TEST(ParseDecimalText, OnlyTheLocaleSeparatorIsADecimalSeparator)
{
    EXPECT_THROW(ParseDecimalText(u"1,5", kPointFormat), ConversionError);
    EXPECT_THROW(ParseDecimalText(u"1.5", kCommaFormat), ConversionError);
    EXPECT_THROW(ParseDecimalText(u"1,000.5", kPointFormat), ConversionError);
    EXPECT_EQ(ParseDecimalText(u"1,5", kCommaFormat), 1.5L);
}

TEST(ParseDecimalText, ExponentDigitsStopAtFiveHundred)
{
    // 499 is below 500, so the next digit is read: 4999.
    EXPECT_EQ(ParseDecimalText(u"1E-4999", kPointFormat), 0.0L);
    // 500 is reached after three digits; the fourth stays unread.
    EXPECT_THROW(ParseDecimalText(u"1E5000", kPointFormat), ConversionError);
    // Zero times any power is zero, so this can't fail by overflow; it is the unread fourth digit
    // that makes the text invalid.
    EXPECT_THROW(ParseDecimalText(u"0E5000", kPointFormat), ConversionError);
    // Reaching 500 is no error in itself: here no digit is left over after it.
    EXPECT_LT(std::fabs(ParseDecimalText(u"1E500", kPointFormat) / 1e500L - 1), 1e-17L);
}

TEST(ParseDecimalText, LargeAndTinyExponentsKeepTheirValue)
{
    // Powers beyond 10^27 are not exact in extended, so only closeness counts.
    for (const auto &[text, expected] : {std::pair{u"1E1000", 1e1000L}, std::pair{u"-2.5e-300", -2.5e-300L},
             std::pair{u"1E0499", 1e499L}, std::pair{u"1.18E4932", 1.18e4932L}}) {
        const Extended value = ParseDecimalText(text, kPointFormat);
        // The error is taken relative to the expected value, since an absolute one would mean
        // nothing between 1E-300 and 1E4932.
        EXPECT_LT(std::fabs(value / expected - 1), 1e-17L) << toUtf8(text);
    }
    // This lies below the smallest normal value, about 3.4E-4932. It must stay a denormal rather
    // than become 0, and having fewer bits it gets a wider tolerance.
    const Extended denormal = ParseDecimalText(u"1e-4940", kPointFormat);
    EXPECT_EQ(std::fpclassify(denormal), FP_SUBNORMAL);
    EXPECT_LT(std::fabs(denormal / 1e-4940L - 1), 1e-3L);
    // A lone separator is enough of a number for an exponent to follow, while "E5" without one is
    // refused above.
    EXPECT_EQ(ParseDecimalText(u".E5", kPointFormat), 0.0L);
}

// Taken as a whole number, 6000 digits would pass the largest Extended, yet the value is only 1/9
// and must come out so. With 5000 nines the value itself is too large, and that must raise the
// error instead of giving infinity.
TEST(ParseDecimalText, LongDigitStringsStayFinite)
{
    std::u16string smallNumber = u"0.";
    smallNumber.append(6000, u'1');
    const Extended value = ParseDecimalText(smallNumber, kPointFormat);
    EXPECT_NEAR(static_cast<double>(value), 1.0 / 9, 1e-15);

    std::u16string hugeNumber(5000, u'9');
    EXPECT_THROW(ParseDecimalText(hugeNumber, kPointFormat), ConversionError);
}

// ---- FormatFixed and FormatGeneral --------------------------------------

struct FormatCase {
    Extended value;
    // Significant digits, applied before the decimals are cut.
    int precision; // 0 marks FormatGeneral
    // Decimals after the separator; the FormatGeneral rows leave it unused.
    int digits;
    const char *expected; // written with '.', localized per format
};
void PrintTo(const FormatCase &row, std::ostream *os)
{
    *os << row.expected << " p" << row.precision << " d" << row.digits;
}

class Formats : public ::testing::TestWithParam<std::tuple<FormatCase, NumberFormat>> { };

TEST_P(Formats, WritesTheExpectedText)
{
    const auto &[row, format] = GetParam();
    const std::u16string text = row.precision == 0 ? FormatGeneral(row.value, format)
                                                   : FormatFixed(row.value, row.precision, row.digits, format);
    // Both sides are turned to UTF-8 so that a failure prints readable text.
    EXPECT_EQ(toUtf8(text), toUtf8(localized(row.expected, format)))
        << "precision " << row.precision << " digits " << row.digits;
}

// A value is rounded to its precision first and then to its decimals, halves away from zero:
// 123456.7891 at precision 8 is 123456.79, written "123456.790". More whole digits than the
// precision bring the exponent form, judged after rounding: 99999999.5 becomes 1E8, while 12345678
// stays plain. A negative that rounds to zero loses its minus. FormatGeneral also changes to an
// exponent below 0.0001, again after rounding.
const FormatCase kFormatCases[] = {
    // Entry fields: precision 18, three decimals.
    {0.0L, 18, 3, "0.000"},
    {-0.0L, 18, 3, "0.000"},
    {635.0L / 10000, 18, 3, "0.064"},
    {9.99998L, 18, 3, "10.000"},
    {-0.0004L, 18, 3, "0.000"},
    {-0.0005L, 18, 3, "-0.001"},
    {1495.0L / 10000, 18, 3, "0.150"},
    {25.4L, 18, 3, "25.400"},
    {1234567.0L, 18, 3, "1234567.000"},
    {123456789012345678.0L, 18, 3, "123456789012345678.000"},
    {1e18L, 18, 3, "1E18"},
    {-2.5e20L, 18, 3, "-2.5E20"},
    {0.0004999L, 18, 3, "0.000"},
    {0.0005L, 18, 3, "0.001"},
    {1e-4940L, 18, 3, "0.000"}, // a denormal has no digits
    // Result label: precision 8, three decimals.
    {1495.0L / 10000, 8, 3, "0.150"},
    {1494.0L / 10000, 8, 3, "0.149"},
    {74329.0L / 10000, 8, 3, "7.433"},
    {1234567891.0L / 10000, 8, 3, "123456.790"},
    {9999999999999.0L / 10000, 8, 3, "1E9"},
    {999999995.0L / 10, 8, 3, "1E8"},
    {99999994.0L / 10, 8, 3, "9999999.400"},
    {-1500.0L / 10000, 8, 3, "-0.150"},
    {-4.0L / 10000, 8, 3, "0.000"},
    {12345678.0L, 8, 3, "12345678.000"},
    {123456789.0L, 8, 3, "1.2345679E8"},
    // Precision and digits are held to their ranges.
    {1.23456L, 1, 3, "1.200"},
    {2.5L, 18, 0, "3"},
    {1.0L / 3, 18, 25, "0.333333333333333333"},
    // FormatGeneral: 15 significant digits.
    {0.0L, 0, 0, "0"},
    {25.4L, 0, 0, "25.4"},
    {1.0L, 0, 0, "1"},
    {-1.5L, 0, 0, "-1.5"},
    {100000.0L / 254000, 0, 0, "0.393700787401575"},
    {3940.0L * 25.4L / 10000, 0, 0, "10.0076"},
    {1.0L / 254000, 0, 0, "3.93700787401575E-6"},
    {0.0001L, 0, 0, "0.0001"},
    {0.00001L, 0, 0, "1E-5"},
    {0.000099999999999999999L, 0, 0, "0.0001"},
    {999999999999999.0L, 0, 0, "999999999999999"},
    {1e15L, 0, 0, "1E15"},
    {1234567890123456.0L, 0, 0, "1.23456789012346E15"},
    {9999999999999999.0L, 0, 0, "1E16"},
    {-123e-300L, 0, 0, "-1.23E-298"},
    {1e300L, 0, 0, "1E300"},
};

INSTANTIATE_TEST_SUITE_P(Examples, Formats,
    ::testing::Combine(::testing::ValuesIn(kFormatCases), ::testing::Values(kPointFormat, kCommaFormat)));

// Both formats are spelled out here in full, so this check doesn't depend on localized().
TEST(FormatFixed, NeverWritesAThousandSeparator)
{
    EXPECT_EQ(FormatFixed(1234567.5L, 18, 3, kPointFormat), u"1234567.500");
    EXPECT_EQ(FormatFixed(1234567.5L, 18, 3, kCommaFormat), u"1234567,500");
}

} // namespace
} // namespace kestrova::calc
