/*
 * Checks that lengths stored as text are read strictly and written back unchanged, and that a
 * length converts between units. A length is held as its unit and a count of ten-thousandths of
 * that unit, so mm:0.200 is 2000.
 */
#include "length_in_unit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrova::calc {
namespace {

struct StoredLengthCase {
    const char *name;
    std::u16string stored;
    // nullopt where the text must be refused.
    std::optional<LengthInUnit> read;
};
void PrintTo(const StoredLengthCase &row, std::ostream *os) { *os << row.name; }

class StoredLengths : public ::testing::TestWithParam<StoredLengthCase> { };

TEST_P(StoredLengths, ReadStrictlyAndWrittenBackDigitForDigit)
{
    const StoredLengthCase &row = GetParam();
    const std::optional<LengthInUnit> read = readStoredLength(row.stored);
    ASSERT_EQ(read, row.read);
    if (read) {
        EXPECT_EQ(storedLengthText(*read), row.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(LengthInUnit, StoredLengths,
    ::testing::Values(StoredLengthCase{"mm", u"mm:0.200", LengthInUnit{Unit::Millimetre, 2000}},
        StoredLengthCase{"inch", u"inch:0.100", LengthInUnit{Unit::Inch, 1000}},
        StoredLengthCase{"zero", u"mm:0.000", LengthInUnit{Unit::Millimetre, 0}},
        StoredLengthCase{"no unit", u"0.200", std::nullopt}, StoredLengthCase{"no number", u"mm:", std::nullopt},
        StoredLengthCase{"another unit", u"cm:1.000", std::nullopt},
        StoredLengthCase{"a comma", u"mm:0,200", std::nullopt}, StoredLengthCase{"a sign", u"mm:-1.000", std::nullopt}),
    [](const auto &row) {
        std::string name = row.param.name;
        // GoogleTest allows only letters, digits and underscores in these names.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The result is rounded to a whole thousandth: 2000 / 25.4 is 78.7, which becomes 80, not 79.
// Converting 80 back would give 2032, shown as 0.203.
TEST(LengthInUnit, ShownInTheOtherUnitAsTheCalculatorConvertsItsEntries)
{
    // 0.200 mm is 0.008" shown; kept as mm it never becomes 0.203 mm.
    EXPECT_EQ(countIn({Unit::Millimetre, 2000}, Unit::Inch), 80);
    EXPECT_EQ(countIn({Unit::Inch, 1000}, Unit::Millimetre), 25400);
    EXPECT_EQ(countIn({Unit::Inch, 1000}, Unit::Inch), 1000);
}

} // namespace
} // namespace kestrova::calc
