/*
 * Checks how a typed blade count is read and how a blade is added to a stock or has its count set.
 * The stock tests start from the same two-blade drawer, change it in place and compare the
 * returned outcome and count, and mostly the stock left behind as well. The last argument of both
 * changing calls limits how many different blades are listed, not how many are held.
 */
#include "stock_counts.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrova::calc {
namespace {

constexpr Unit mm = Unit::Millimetre;
constexpr Unit inch = Unit::Inch;
using Outcome = StockChange::Outcome;
using Status = BladeCount::Status;

struct CountCase {
    std::u16string typed;
    BladeCount::Status status;
    // Compared only when the status is Read, so the 0 in the other rows is never checked.
    int held;
};
// Narrows character by character, which keeps the text readable because every row is plain ASCII.
void PrintTo(const CountCase &row, std::ostream *os) { *os << std::string(row.typed.begin(), row.typed.end()); }

class BladeCounts : public ::testing::TestWithParam<CountCase> { };

TEST_P(BladeCounts, AreWholeNumbersUpToTheMostNeverRoundedOrClamped)
{
    const CountCase &row = GetParam();
    const BladeCount read = readBladeCount(row.typed);
    EXPECT_EQ(read.status, row.status);
    if (row.status == Status::Read) {
        EXPECT_EQ(read.held, row.held);
    }
}

// 999 is the greatest count read and 1000 is already too many. A number too long for 64 bits is
// still TooMany, so it must neither wrap nor turn into NotACount.
INSTANTIATE_TEST_SUITE_P(Typed, BladeCounts,
    ::testing::Values(CountCase{u"1", Status::Read, 1}, CountCase{u" 3 ", Status::Read, 3},
        CountCase{u"999", Status::Read, 999}, CountCase{u"007", Status::Read, 7},
        CountCase{u"1000", Status::TooMany, 0}, CountCase{u"1500", Status::TooMany, 0},
        CountCase{u"99999999999999999999999", Status::TooMany, 0}, CountCase{u"2.5", Status::NotACount, 0},
        CountCase{u"2,5", Status::NotACount, 0}, CountCase{u"0", Status::NotACount, 0},
        CountCase{u"-1", Status::NotACount, 0}, CountCase{u"", Status::NotACount, 0},
        CountCase{u"1e3", Status::NotACount, 0}, CountCase{u"x2", Status::NotACount, 0}));

// 0.050 mm held three times, 0.100 mm once.
std::vector<StockShim> drawer() { return {{mm, 500, 3}, {mm, 1000, 1}}; }

TEST(StockCounts, AddingAddsToTheCountHeld)
{
    std::vector<StockShim> stock = drawer();
    EXPECT_EQ(addToStock(stock, {mm, 500, 1}, 10), (StockChange{Outcome::Done, 4}));
    EXPECT_EQ(stock, (std::vector<StockShim>{{mm, 500, 4}, {mm, 1000, 1}}));
    // Another unit's blade is another blade, listed at the end.
    EXPECT_EQ(addToStock(stock, {inch, 20, 2}, 10), (StockChange{Outcome::Done, 2}));
    EXPECT_EQ(stock.back(), (StockShim{inch, 20, 2}));
}

TEST(StockCounts, AddingPastTheMostOfABladeIsRefusedAndChangesNothing)
{
    std::vector<StockShim> stock = drawer();
    EXPECT_EQ(addToStock(stock, {mm, 500, 996}, 10), (StockChange{Outcome::Done, 999}));
    // The count returned with a refusal is the total asked for, 999 + 1 = 1000, while the stock
    // stays at 999.
    EXPECT_EQ(addToStock(stock, {mm, 500, 1}, 10), (StockChange{Outcome::TooMany, 1000}));
    EXPECT_EQ(stock.front().held, 999);
}

TEST(StockCounts, SettingTheCountSetsItOnceAndSaysWhenNothingChanges)
{
    std::vector<StockShim> stock = drawer();
    EXPECT_EQ(setHeldInStock(stock, {mm, 500, 1}, 10), (StockChange{Outcome::Done, 1}));
    EXPECT_EQ(stock, (std::vector<StockShim>{{mm, 500, 1}, {mm, 1000, 1}}));
    EXPECT_EQ(setHeldInStock(stock, {mm, 500, 1}, 10), (StockChange{Outcome::HeldAlready, 1}));
    EXPECT_EQ(setHeldInStock(stock, {mm, 2000, 5}, 10), (StockChange{Outcome::Done, 5}));
    EXPECT_EQ(stock.back(), (StockShim{mm, 2000, 5}));
}

TEST(StockCounts, AFullStockTakesNoNewBladeButMoreOfOneListed)
{
    for (const auto change : {addToStock, setHeldInStock}) {
        std::vector<StockShim> stock = drawer();
        EXPECT_EQ(change(stock, {mm, 2000, 1}, 2), (StockChange{Outcome::Full, 1}));
        EXPECT_EQ(stock, drawer());
        // Only the outcome is compared, because adding leaves 1 + 2 = 3 blades and setting leaves
        // 2.
        EXPECT_EQ(change(stock, {mm, 1000, 2}, 2).outcome, Outcome::Done);
    }
}

} // namespace
} // namespace kestrova::calc
