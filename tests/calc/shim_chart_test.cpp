#include "calc_errors.h"
#include "length_text.h"
#include "packing.h"
#include "shim_chart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace kestrova::calc {
namespace {

// Expected offsets are the continuous inverse worked out independently to
// 60 digits and rounded to a count, ties to even.
struct InverseCase {
    const char *name;
    TenThousandths dia, width, packing;
    std::optional<TenThousandths> offset; // nothing: falls through
};
void PrintTo(const InverseCase &row, std::ostream *os) { *os << row.name; }

class OffsetForPacking : public ::testing::TestWithParam<InverseCase> { };

TEST_P(OffsetForPacking, IsTheInverseOfThePackingCalculation)
{
    const InverseCase &row = GetParam();
    EXPECT_EQ(offsetFor({row.dia, row.width}, row.packing), row.offset);
}

const InverseCase kInverseCases[] = {
    {"FlatFaces", 20000, 5000, 1500, 1000},
    {"Edges", 20000, 1000, 1493, 1000},       // exact inverse 999.796
    {"MmEdges", 500000, 50000, 74329, 50000}, // 49999.842
    {"MmEdgesLargeOffset", 500000, 50000, 142291, 100000},
    {"JustBeforeTheRegimesMeet", 1000000, 100000, 86602, 57735}, // 57734.667 on the flat faces
    {"JustAfterTheRegimesMeet", 1000000, 100000, 86603, 57735},  // 57735.333 on the edges
    {"ThinnestPacking", 20000, 1000, 1, 1},
    {"NoPacking", 100000, 0, 0, 0},
    {"AllZero", 0, 0, 0, 0},
    {"AtTheFallThroughLimit", 10000, 2500, 5825, 4330},
    {"JustPastTheFallThroughLimit", 10000, 2500, 5826, std::nullopt},
    {"NoPartAndAPacking", 0, 0, 1, std::nullopt},
    // Where the part is a point, the limit's packing rounded to a count lies
    // a little past what the exact inverse can reach: the answer is the limit.
    {"NoPartAtTheLimitsPacking", 0, 300, 260, 173},
    {"OneCountPartAtTheLimitsPacking", 1, 300, 260, 173},
};
INSTANTIATE_TEST_SUITE_P(Cases, OffsetForPacking, ::testing::ValuesIn(kInverseCases),
    [](const ::testing::TestParamInfo<InverseCase> &row) { return std::string(row.param.name); });

struct LimitCase {
    const char *name;
    TenThousandths dia, width;
    FallThroughLimit limit;
};
void PrintTo(const LimitCase &row, std::ostream *os) { *os << row.name; }

class FallThroughLimits : public ::testing::TestWithParam<LimitCase> { };

TEST_P(FallThroughLimits, AreTheLastThousandthsThatHoldThePart)
{
    const LimitCase &row = GetParam();
    const FallThroughLimit limit = fallThroughLimit({row.dia, row.width});
    EXPECT_EQ(limit.offset, row.limit.offset);
    EXPECT_EQ(limit.packing, row.limit.packing);
    EXPECT_EQ(limit.thickestPacking, row.limit.thickestPacking);
}

const LimitCase kLimitCases[] = {
    // (R + W) / sqrt(3) = 4330.127 counts: the calculation warns from 4331
    // on; 4330 needs 5825.191.
    {"Inch", 10000, 2500, {4330, 5825, 5820}},
    // 207846.097 counts: 20.785 to the nearest thousandth would fall through.
    // 207840 needs 278269.399; the last count, 207846, needs 278275.399.
    {"NearestThousandthWouldFallThrough", 500000, 110000, {207840, 278269, 278270}},
    {"NoPartNoJaws", 0, 0, {0, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, FallThroughLimits, ::testing::ValuesIn(kLimitCases),
    [](const ::testing::TestParamInfo<LimitCase> &row) { return std::string(row.param.name); });

// What the limit says must hold when the user acts on it: the offset and
// the thickest packing it reports compute, and one thousandth more of
// either falls through.
TEST(FallThroughLimits, HoldWhenTheUserEntersThem)
{
    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<TenThousandths> diameters(0, 20'000'000), widths(0, 2'000'000);
    for (int i = 0; i < 100'000; ++i) {
        const PartInJaws part{diameters(random), widths(random)};
        const FallThroughLimit limit = fallThroughLimit(part);
        SCOPED_TRACE(::testing::Message() << "D " << part.diameter << " W " << part.width);
        ASSERT_EQ(limit.offset % 10, 0);
        ASSERT_EQ(limit.thickestPacking % 10, 0);
        ASSERT_EQ(packingFor(part, limit.offset), limit.packing);
        ASSERT_FALSE(packingFor(part, limit.offset + 10).has_value());
        ASSERT_TRUE(offsetFor(part, limit.thickestPacking).has_value());
        ASSERT_FALSE(offsetFor(part, limit.thickestPacking + 10).has_value());
    }
}

TEST(SwingDiameter, IsTheDiameterAndTwiceTheOffset)
{
    EXPECT_EQ(swingDiameter(20000, 1000), 22000);
    EXPECT_EQ(swingDiameter(500000, 0), 500000);
    EXPECT_THROW(swingDiameter(INT64_MAX, INT64_MAX / 2 + 1), InvalidOperationError);
}

// The offset found is the exact inverse rounded to a count, so it lies
// within half a count of the offset that gives the packing exactly. The
// packing grows by 1.5 counts per count of offset on the flat faces and by
// between 1 and 1.5 on the edges, so that half count moves the packing by
// at most 0.75, and the calculation rounds its result by at most 0.5 more:
// the packing of the offset found is within 1.25, that is within one count,
// of the packing asked for. It never lies past the fall-through limit.
TEST(OffsetForPacking, RoundTripsWithinOneCount)
{
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<TenThousandths> diameters(0, 20'000'000), widths(0, 2'000'000);
    for (int i = 0; i < 200'000; ++i) {
        const TenThousandths dia = diameters(random), width = widths(random);
        const PartInJaws part{dia, width};
        const TenThousandths lastOffset = largestHoldingOffset(part);
        const TenThousandths packing =
            std::uniform_int_distribution<TenThousandths>(0, *packingFor(part, lastOffset))(random);

        const std::optional<TenThousandths> offset = offsetFor(part, packing);
        ASSERT_TRUE(offset.has_value()) << dia << " " << width << " " << packing;
        ASSERT_LE(*offset, lastOffset);
        const std::optional<TenThousandths> again = packingFor(part, *offset);
        ASSERT_TRUE(again.has_value());
        ASSERT_LE(std::llabs(*again - packing), 1) << "D " << dia << " W " << width << " P " << packing;
    }
}

TEST(ShimCharts, OffsetRowsStopGivingPackingsAtTheLimit)
{
    // D 1.000", W 0.250": the limit is 0.4330".
    const std::vector<ChartRow> rows = offsetChart({10000, 2500}, {0, 5000, 1000});
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].given, 0);
    ASSERT_TRUE(rows[0].found.has_value());
    EXPECT_EQ(rows[0].found->length, 0);
    EXPECT_EQ(rows[0].found->swing, 10000);
    ASSERT_TRUE(rows[1].found.has_value());
    EXPECT_EQ(rows[1].found->length, 1500);
    EXPECT_EQ(rows[1].found->swing, 12000);
    EXPECT_EQ(rows[4].given, 4000);
    EXPECT_TRUE(rows[4].found.has_value());
    EXPECT_EQ(rows[5].given, 5000);
    EXPECT_FALSE(rows[5].found.has_value());
}

TEST(ShimCharts, PackingRowsFollowTheListGiven)
{
    const std::vector<TenThousandths> stock{1500, 5826, 0};
    const std::vector<ChartRow> rows = packingChart({10000, 2500}, stock);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].given, 1500);
    ASSERT_TRUE(rows[0].found.has_value());
    EXPECT_EQ(rows[0].found->length, 1000);
    EXPECT_EQ(rows[0].found->swing, 12000);
    EXPECT_FALSE(rows[1].found.has_value());
    ASSERT_TRUE(rows[2].found.has_value());
    EXPECT_EQ(rows[2].found->length, 0);
}

TEST(ShimCharts, RowCountCoversEveryRangeWithoutOverflow)
{
    EXPECT_EQ(rowCount({0, 0, 1}), 1u);
    EXPECT_EQ(rowCount({0, 10, 3}), 4u); // 0, 3, 6, 9
    EXPECT_EQ(rowCount({0, 9, 3}), 4u);
    EXPECT_EQ(rowCount({INT64_MIN, INT64_MAX, 1}), UINT64_MAX);
    EXPECT_EQ(rowCount({INT64_MIN, INT64_MAX, INT64_MAX}), 3u);
    const std::vector<ChartRow> rows = offsetChart({0, 0}, {INT64_MAX - 10, INT64_MAX, 4});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].given, INT64_MAX - 2);
    EXPECT_FALSE(rows[2].found.has_value());
}

struct WholeNumberCase {
    std::uint64_t number;
    char16_t separator;
    std::u16string text;
};

class WholeNumbers : public ::testing::TestWithParam<WholeNumberCase> { };

TEST_P(WholeNumbers, AreGroupedByThreeWithTheLocalesSeparator)
{
    const WholeNumberCase &row = GetParam();
    EXPECT_TRUE(wholeNumberText(row.number, {u'.', row.separator}) == row.text) << row.number;
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeNumbers,
    ::testing::Values(WholeNumberCase{0, u',', u"0"}, WholeNumberCase{999, u',', u"999"},
        WholeNumberCase{1000, u',', u"1,000"}, WholeNumberCase{kMostChartRows, u'.', u"10.000"},
        WholeNumberCase{1234567, u'\u00a0', u"1\u00a0234\u00a0567"},
        WholeNumberCase{18446744073709551615u, u',', u"18,446,744,073,709,551,615"}));

} // namespace
} // namespace kestrova::calc
