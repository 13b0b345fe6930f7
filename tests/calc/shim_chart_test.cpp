#include "calc_errors.h"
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
    EXPECT_EQ(offsetFor(row.dia, row.packing, row.width), row.offset);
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
};
INSTANTIATE_TEST_SUITE_P(Cases, OffsetForPacking, ::testing::ValuesIn(kInverseCases),
    [](const ::testing::TestParamInfo<InverseCase> &row) { return std::string(row.param.name); });

TEST(FallThroughLimit, IsTheLargestOffsetThatDoesNotWarnAndItsPacking)
{
    // (R + W) / sqrt(3) = 4330.127...: the calculation warns from 4331 on.
    const FallThroughLimit limit = fallThroughLimit(10000, 2500);
    EXPECT_EQ(limit.offset, 4330);
    EXPECT_EQ(limit.packing, 5825);
    EXPECT_TRUE(packingFor(radiusOf(10000), 4330, 2500).has_value());
    EXPECT_FALSE(packingFor(radiusOf(10000), 4331, 2500).has_value());

    EXPECT_EQ(fallThroughLimit(0, 0).offset, 0);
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
        const TenThousandths radius = radiusOf(dia);
        const FallThroughLimit limit = fallThroughLimit(dia, width);
        const TenThousandths packing = std::uniform_int_distribution<TenThousandths>(0, limit.packing)(random);

        const std::optional<TenThousandths> offset = offsetFor(dia, packing, width);
        ASSERT_TRUE(offset.has_value()) << dia << " " << width << " " << packing;
        ASSERT_LE(*offset, limit.offset);
        const std::optional<TenThousandths> again = packingFor(radius, *offset, width);
        ASSERT_TRUE(again.has_value());
        ASSERT_LE(std::llabs(*again - packing), 1) << "D " << dia << " W " << width << " P " << packing;
    }
}

TEST(ShimCharts, OffsetRowsStopGivingPackingsAtTheLimit)
{
    // D 1.000", W 0.250": the limit is 0.4330".
    const std::vector<ChartRow> rows = offsetChart(10000, 2500, {0, 5000, 1000});
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].given, 0);
    EXPECT_EQ(rows[0].found, 0);
    EXPECT_EQ(rows[0].swing, 10000);
    EXPECT_EQ(rows[1].found, 1500);
    EXPECT_EQ(rows[1].swing, 12000);
    EXPECT_EQ(rows[4].given, 4000);
    EXPECT_TRUE(rows[4].found.has_value());
    EXPECT_EQ(rows[5].given, 5000);
    EXPECT_FALSE(rows[5].found.has_value());
    EXPECT_FALSE(rows[5].swing.has_value());
}

TEST(ShimCharts, PackingRowsFollowTheListGiven)
{
    const std::vector<TenThousandths> stock{1500, 5826, 0};
    const std::vector<ChartRow> rows = packingChart(10000, 2500, stock);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].given, 1500);
    EXPECT_EQ(rows[0].found, 1000);
    EXPECT_EQ(rows[0].swing, 12000);
    EXPECT_FALSE(rows[1].found.has_value());
    EXPECT_EQ(rows[2].found, 0);
}

TEST(ShimCharts, RowCountCoversEveryRangeWithoutOverflow)
{
    EXPECT_EQ(rowCount({0, 0, 1}), 1u);
    EXPECT_EQ(rowCount({0, 10, 3}), 4u); // 0, 3, 6, 9
    EXPECT_EQ(rowCount({0, 9, 3}), 4u);
    EXPECT_EQ(rowCount({INT64_MIN, INT64_MAX, 1}), UINT64_MAX);
    EXPECT_EQ(rowCount({INT64_MIN, INT64_MAX, INT64_MAX}), 3u);
    const std::vector<ChartRow> rows = offsetChart(0, 0, {INT64_MAX - 10, INT64_MAX, 4});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].given, INT64_MAX - 2);
    EXPECT_FALSE(rows[2].found.has_value());
}

} // namespace
} // namespace kestrova::calc
