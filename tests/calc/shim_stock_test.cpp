#include "shim_stock.h"

#include <gtest/gtest.h>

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
