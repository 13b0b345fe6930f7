#include "shim_stock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

namespace kestrova::calc {
namespace {

constexpr Unit mm = Unit::Millimetre;
constexpr Unit inch = Unit::Inch;

struct StockCase {
    const char *name;
    std::u16string stored;
    std::optional<std::vector<StockShim>> read;
    std::u16string writtenBack;
};
void PrintTo(const StockCase &row, std::ostream *os) { *os << row.name; }

class StoredStocks : public ::testing::TestWithParam<StockCase> { };

TEST_P(StoredStocks, ReadAsWrittenAndWriteBackInTheirOwnUnits)
{
    const StockCase &row = GetParam();
    const auto read = readShimStock(row.stored, 10'000);
    ASSERT_EQ(read.has_value(), row.read.has_value());
    if (!read)
        return;
    EXPECT_EQ(*read, *row.read);
    EXPECT_EQ(shimStockText(*read, mm), row.writtenBack);
}

const StockCase kStocks[] = {
    {"OneUnitAsAlways", u"mm:0.500;1.000;2.000", std::vector<StockShim>{{mm, 5000}, {mm, 10000}, {mm, 20000}},
        u"mm:0.500;1.000;2.000"},
    {"InchAlone", u"inch:0.020;0.394", std::vector<StockShim>{{inch, 200}, {inch, 3940}}, u"inch:0.020;0.394"},
    {"BothUnits", u"mm:0.500;inch:0.020;0.050;mm:3",
        std::vector<StockShim>{{mm, 5000}, {inch, 200}, {inch, 500}, {mm, 30000}},
        u"mm:0.500;inch:0.020;0.050;mm:3.000"},
    // The same thickness in two units is two shims; the same one twice is one.
    {"SameNumberInEachUnit", u"mm:1;1.000;inch:1", std::vector<StockShim>{{mm, 10000}, {inch, 10000}},
        u"mm:1.000;inch:1.000"},
    {"HandEditedEntriesLeftOut", u"mm:abc;0,5;2.5; 3;-1;1e2;0;0.0001;;12.7;furlong:4",
        std::vector<StockShim>{{mm, 25000}, {mm, 127000}}, u"mm:2.500;12.700"},
    {"EmptyStockOfAUnit", u"inch:", std::vector<StockShim>{}, u"mm:"},
    // A count after its blade; a blade held once is written as always.
    {"Counts", u"mm:0.050;x2;0.100;inch:0.020;x12;0.030",
        std::vector<StockShim>{{mm, 500, 2}, {mm, 1000}, {inch, 200, 12}, {inch, 300}},
        u"mm:0.050;x2;0.100;inch:0.020;x12;0.030"},
    {"CountAtMost999", u"mm:1;x999", std::vector<StockShim>{{mm, 10000, 999}}, u"mm:1.000;x999"},
    // A count that is no count, or not straight after a blade read, is left
    // out and the blade held once.
    {"CountsThatAreNoneLeftOut", u"mm:0.050;x0;0.100;x1000;x;0.200;x2.5;0.300;x3;x4;abc;x5;0.400;X2;0.500; x2",
        std::vector<StockShim>{{mm, 500}, {mm, 1000}, {mm, 2000}, {mm, 3000, 3}, {mm, 4000}, {mm, 5000}},
        u"mm:0.050;0.100;0.200;0.300;x3;0.400;0.500"},
    // A blade there already is left out, and so is its count.
    {"CountOfABladeThereAlready", u"mm:1;x2;1.000;x3", std::vector<StockShim>{{mm, 10000, 2}}, u"mm:1.000;x2"},
    {"CountFirstIsNotOurs", u"x2;mm:1", std::nullopt, u""},
    {"NotOurs", u"furlong:1", std::nullopt, u""},
    {"NoUnit", u"0.500;1.000", std::nullopt, u""},
    {"Nothing", u"", std::nullopt, u""},
};
INSTANTIATE_TEST_SUITE_P(Cases, StoredStocks, ::testing::ValuesIn(kStocks),
    [](const ::testing::TestParamInfo<StockCase> &row) { return std::string(row.param.name); });

TEST(ShimStock, ReadsNoMoreThanAskedFor)
{
    const auto read = readShimStock(u"mm:1;2;3;4", 3);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 3u);
    // The last blade read keeps its count.
    EXPECT_EQ(readShimStock(u"mm:1;2;x3;4", 2), (std::vector<StockShim>{{mm, 10000}, {mm, 20000, 3}}));
}

// Every stock the chart writes without counts (each shim once, thinnest
// first in the chart's unit, any mix of units) reads back and is written
// again byte for byte, as the stored text it was: nothing the user stored
// changes by being read.
TEST(ShimStock, StocksWrittenWithoutCountsRoundTripByteForByte)
{
    std::mt19937 random(26);
    for (int round = 0; round < 500; ++round) {
        std::vector<StockShim> stock;
        const int shims = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < shims; ++i) {
            const StockShim shim{
                random() % 2 ? mm : inch, std::uniform_int_distribution<TenThousandths>(1, 999999)(random) * 10};
            if (std::find(stock.begin(), stock.end(), shim) == stock.end())
                stock.push_back(shim);
        }
        const std::u16string stored = shimStockText(stock, random() % 2 ? mm : inch);
        const auto read = readShimStock(stored, 10'000);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, stock);
        EXPECT_EQ(shimStockText(*read, mm), stock.empty() ? u"mm:" : stored);
    }
    for (const char16_t *stored :
        {u"mm:0.500;1.000;2.000;3.000;5.000;10.000", u"inch:0.020;0.050;0.100;0.200;0.300;0.500",
            u"mm:0.050;0.100;0.200;0.300;0.500;1.000;inch:0.025", u"inch:0.002;mm:0.100;inch:0.010;mm:12.700"})
        EXPECT_EQ(shimStockText(*readShimStock(stored, 10'000), mm), stored);
}

TEST(ShimStock, CommonSets)
{
    // The chart's first stock, in each unit.
    EXPECT_EQ(
        shimStockText(commonStock(CommonStock::StartingFeelers, mm), mm), u"mm:0.050;0.100;0.200;0.300;0.500;1.000");
    EXPECT_EQ(shimStockText(commonStock(CommonStock::StartingFeelers, inch), inch),
        u"inch:0.002;0.005;0.010;0.020;0.030;0.050");
    for (const auto &[set, size, unit] : {std::tuple{CommonStock::MetricFeelers, 32u, mm},
             std::tuple{CommonStock::InchFeelers, 32u, inch}, std::tuple{CommonStock::GaugeBlocks, 103u, mm}}) {
        const std::vector<StockShim> stock = commonStock(set, mm);
        EXPECT_EQ(stock.size(), size);
        // Thinnest first, each once, each of the set's unit.
        EXPECT_TRUE(std::is_sorted(
            stock.begin(), stock.end(), [](const StockShim &a, const StockShim &b) { return a.count <= b.count; }));
        EXPECT_TRUE(std::all_of(
            stock.begin(), stock.end(), [unit = unit](const StockShim &s) { return s.unit == unit && s.held == 1; }));
        // Stored and read back whole.
        EXPECT_EQ(readShimStock(shimStockText(stock, mm), 10'000), stock);
    }
    const std::vector<StockShim> blocks = commonStock(CommonStock::GaugeBlocks, mm);
    EXPECT_EQ(blocks[2], (StockShim{mm, 10050}));       // 1.005
    EXPECT_EQ(blocks.back(), (StockShim{mm, 1000000})); // 100
}

// A chart lists the stock in its own unit, converted as the calculator
// converts its entries, thinnest first, each thickness once.
TEST(ShimStock, ListedInTheChartsUnit)
{
    const std::vector<StockShim> stock{{mm, 10000}, {inch, 200}, {mm, 5000}, {inch, 394}, {mm, 10}};
    EXPECT_EQ(thicknessesIn(stock, mm), (std::vector<TenThousandths>{10, 5000, 5080, 10000, 10010}));
    // 0.001 mm is 0.000 inch and is not listed; 0.5 mm and 0.020 inch are both 0.020 inch.
    EXPECT_EQ(thicknessesIn(stock, inch), (std::vector<TenThousandths>{200, 390, 394}));
}

// The stock of one unit survives any number of trips through the other:
// nothing is converted but what is shown.
TEST(ShimStock, AMillimetreSetKeepsItsDigitsThroughAnInchChart)
{
    const std::u16string stored = u"mm:0.500;1.000;2.000;3.000;5.000;10.000";
    auto stock = *readShimStock(stored, 10'000);
    EXPECT_EQ(thicknessesIn(stock, inch), (std::vector<TenThousandths>{200, 390, 790, 1180, 1970, 3940}));
    stock.push_back({inch, 250});
    EXPECT_EQ(shimStockText(stock, inch), stored + u";inch:0.025");
    stock.pop_back();
    EXPECT_EQ(shimStockText(stock, inch), stored);
}

} // namespace
} // namespace kestrova::calc
