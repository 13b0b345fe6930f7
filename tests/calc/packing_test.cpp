/*
 * Runs calculatePacking on lengths held as whole counts and checks both what it returns, a warning
 * flag and an optional label text, and what it writes back into the StoredLengths passed to it. A
 * table of worked examples covers the arithmetic and the label. The single tests after it cover
 * what the table cannot: the all-zero stop, the comma locale, no unit selected, repeated calls on
 * the same values, and overflow.
 */
#include "calc_errors.h"
#include "packing.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <optional>

namespace kestrova::calc {
namespace {

// Entry texts that are not the all-zero set, so the calculation runs.
constexpr EntryTexts kSomeEntries{u"1.000", u"0.000", u"0.000"};

struct WorkedExample {
    const char *name;
    // 0 is inch and 1 is millimetre; a count of 10000 is one whole unit.
    int unit;
    TenThousandths dia, offset, width;
    TenThousandths radius;
    bool warns;
    TenThousandths packing; // ignored when it warns
    const char *label;
};
// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name instead of
// its raw bytes.
void PrintTo(const WorkedExample &row, std::ostream *os) { *os << row.name; }

class PackingExamples : public ::testing::TestWithParam<WorkedExample> { };

TEST_P(PackingExamples, GiveTheWorkedResult)
{
    const WorkedExample &row = GetParam();
    // A non-zero marker: a warning must leave it in PackingValue, yet still return a label, "0".
    constexpr TenThousandths previous = 4242;
    StoredLengths values{row.dia, row.offset, row.width, 0, previous};

    const PackingOutcome outcome = calculatePacking(values, kSomeEntries, row.unit, kPointFormat);

    EXPECT_EQ(values.RadiusValue, row.radius);
    EXPECT_EQ(outcome.warnFallThrough, row.warns);
    EXPECT_EQ(values.PackingValue, row.warns ? previous : row.packing);
    ASSERT_TRUE(outcome.resultText.has_value());
    EXPECT_EQ(toUtf8(*outcome.resultText), row.label);
}

// With W the width, the packing is 1.5 times the offset up to W / sqrt(3): 57730 gives 86595 for a
// width of 100000. The warning starts past (radius + W) / sqrt(3), here 7500 / 1.732 = 4330.127,
// hence 4330 and 4340. Halves round to even: 12345 / 2 gives 6172, 12355 / 2 gives 6178. The last
// label ends in .180, although its stored count is 185185.1836 mm.
const WorkedExample kWorkedExamples[] = {
    {"InchFlatFaces", 0, 20000, 1000, 5000, 10000, false, 1500, "0.150\""},
    {"InchEdges", 0, 20000, 1000, 1000, 10000, false, 1493, "0.149\""},
    {"MmEdges", 1, 500000, 50000, 50000, 250000, false, 74329, "7.433mm"},
    {"MmEdgesLargeOffset", 1, 500000, 100000, 50000, 250000, false, 142291, "14.229mm"},
    {"MmJustBelowTheEdgeLimit", 1, 1000000, 57730, 100000, 500000, false, 86595, "8.660mm"},
    {"MmJustAboveTheEdgeLimit", 1, 1000000, 57740, 100000, 500000, false, 86610, "8.661mm"},
    {"InchJustInsideTheWarningLimit", 0, 10000, 4330, 2500, 5000, false, 5825, "0.583\""},
    {"InchJustBeyondTheWarningLimit", 0, 10000, 4340, 2500, 5000, true, 0, "0"},
    {"MmNoOffset", 1, 100000, 0, 0, 50000, false, 0, "0.000mm"},
    {"MmNoDiameter", 1, 0, 10000, 0, 0, true, 0, "0"},
    {"InchNegativeOffset", 0, 20000, -1000, 0, 10000, false, -1500, "-0.150\""},
    {"RadiusTieDown", 1, 12345, 0, 0, 6172, false, 0, "0.000mm"},
    {"RadiusTieUp", 1, 12355, 0, 0, 6178, false, 0, "0.000mm"},
    {"ResultBeyondOneHundredThousand", 1, 5000000000, 1234567891, 3000000000, 2500000000, false, 1851851836,
        "185185.180mm"},
};

// Row names become test names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Table, PackingExamples, ::testing::ValuesIn(kWorkedExamples),
    [](const ::testing::TestParamInfo<WorkedExample> &example) { return std::string(example.param.name); });

TEST(Packing, AllZeroEntriesStopBeforeAnythingIsStored)
{
    // The lengths are deliberately non-zero: the entry texts alone decide the stop, and 77 and 88
    // show that nothing was written.
    StoredLengths values{20000, 1000, 5000, 77, 88};
    const PackingOutcome outcome = calculatePacking(values, {u"0.000", u"0.000", u"0.000"}, 1, kPointFormat);
    EXPECT_FALSE(outcome.warnFallThrough);
    EXPECT_FALSE(outcome.resultText.has_value());
    EXPECT_EQ(values.RadiusValue, 77);
    EXPECT_EQ(values.PackingValue, 88);
}

TEST(Packing, TheStartTestComparesFixedTextSoACommaLocaleCalculatesZeros)
{
    StoredLengths values;
    const PackingOutcome outcome = calculatePacking(values, {u"0,000", u"0,000", u"0,000"}, 1, kCommaFormat);
    ASSERT_TRUE(outcome.resultText.has_value());
    EXPECT_EQ(*outcome.resultText, u"0,000mm");
}

TEST(Packing, ACommaLocaleWritesItsSeparator)
{
    StoredLengths values{500000, 50000, 50000, 0, 0};
    EXPECT_EQ(*calculatePacking(values, kSomeEntries, 1, kCommaFormat).resultText, u"7,433mm");
}

TEST(Packing, WithNoUnitSelectedTheResultIsStoredButTheLabelKept)
{
    StoredLengths values{20000, 1000, 5000, 0, 0};
    const PackingOutcome outcome = calculatePacking(values, kSomeEntries, -1, kPointFormat);
    EXPECT_FALSE(outcome.resultText.has_value());
    EXPECT_EQ(values.RadiusValue, 10000);
    EXPECT_EQ(values.PackingValue, 1500);
}

TEST(Packing, AWarningKeepsThePreviousResultUntilTheNextNumber)
{
    StoredLengths values{10000, 4340, 2500, 0, 0};
    EXPECT_TRUE(calculatePacking(values, kSomeEntries, 0, kPointFormat).warnFallThrough);
    EXPECT_EQ(values.PackingValue, 0);
    values.OffsetValue = 4330;
    EXPECT_FALSE(calculatePacking(values, kSomeEntries, 0, kPointFormat).warnFallThrough);
    EXPECT_EQ(values.PackingValue, 5825);
    values.OffsetValue = 4340;
    EXPECT_TRUE(calculatePacking(values, kSomeEntries, 0, kPointFormat).warnFallThrough);
    EXPECT_EQ(values.PackingValue, 5825);
}

TEST(Packing, AResultCountBeyondSixtyFourBitsIsAnInvalidOperationAndKeepsTheResult)
{
    // The packing count exceeds 64 bits while every input count fits.
    StoredLengths values{9000000000000000000, 7000000000000000000, 9223372036854775807, 0, 321};
    // Here 1.5 times the offset, less the radius, plus the edge term is about 1.03e19, past the
    // 9.22e18 a signed count holds.
    try {
        calculatePacking(values, kSomeEntries, 1, kPointFormat);
        // FAIL returns from the test rather than throwing, so the handler below cannot hide a
        // missing exception.
        FAIL();
    } catch (const InvalidOperationError &error) {
        EXPECT_EQ(error.message(), u"Invalid floating point operation");
    }
    EXPECT_EQ(values.PackingValue, 321);
}

} // namespace
} // namespace kestrova::calc
