#include "shim_stack.h"

#include "calc_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <tuple>

namespace kestrova::calc {
namespace {

constexpr Unit mm = Unit::Millimetre;
constexpr Unit inch = Unit::Inch;

} // namespace

void PrintTo(const StockShim &shim, std::ostream *os)
{
    *os << shim.count << (shim.unit == Unit::Inch ? " inch" : " mm") << (shim.held > 1 ? " x" : "")
        << (shim.held > 1 ? std::to_string(shim.held) : "");
}

namespace {

struct StackCase {
    const char *name;
    std::vector<StockShim> stock;
    TenThousandths wanted;
    Unit unit;
    std::optional<TenThousandths> within;
    std::vector<StockShim> blades; // thickest first
    TenThousandths total;
    TenThousandths fromWanted;
    bool exact;
};
void PrintTo(const StackCase &row, std::ostream *os) { *os << row.name; }

class Stacks : public ::testing::TestWithParam<StackCase> { };

TEST_P(Stacks, FollowTheRules)
{
    const StackCase &row = GetParam();
    const std::optional<Stack> stack = stackFor(row.wanted, row.unit, row.stock, row.within);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->blades, row.blades);
    EXPECT_EQ(stack->total, row.total);
    EXPECT_EQ(stack->fromWanted, row.fromWanted);
    EXPECT_EQ(stack->exact, row.exact);
    if (row.within) {
        EXPECT_EQ(stack->within, std::llabs(stack->fromWanted) <= *row.within);
    }
}

const StackCase kStacks[] = {
    {"ExactFromFourOfFive", {{mm, 10000}, {mm, 9000}, {mm, 8500}, {mm, 1300}, {mm, 300}}, 28800, mm, std::nullopt,
        {{mm, 10000}, {mm, 9000}, {mm, 8500}, {mm, 1300}}, 28800, 0, true},
    {"NearestOverBeatsFartherUnder", {{mm, 10000}, {mm, 9000}, {mm, 8500}, {mm, 1300}, {mm, 300}}, 28790, mm,
        std::nullopt, {{mm, 10000}, {mm, 9000}, {mm, 8500}, {mm, 1300}}, 28800, 10, false},
    // An over and an under stack equally near, one blade each: the thinner.
    {"TieOfOneBladeEachTakesTheThinner", {{mm, 10000}, {mm, 6000}}, 8000, mm, std::nullopt, {{mm, 6000}}, 6000, -2000,
        false},
    // Equally near, the over stack with fewer blades.
    {"TieTakesTheFewerBlades", {{mm, 10000}, {mm, 3000, 2}}, 8000, mm, std::nullopt, {{mm, 10000}}, 10000, 2000, false},
    {"NearestTakesTheFewestBlades", {{mm, 2000}, {mm, 3000}, {mm, 5000}}, 5000, mm, std::nullopt, {{mm, 5000}}, 5000, 0,
        true},
    {"ABladeHeldThreeTimes", {{mm, 1000, 3}}, 3000, mm, std::nullopt, {{mm, 1000}, {mm, 1000}, {mm, 1000}}, 3000, 0,
        true},
    {"NoMoreThanTheDrawerHolds", {{mm, 1000, 3}}, 5000, mm, std::nullopt, {{mm, 1000}, {mm, 1000}, {mm, 1000}}, 3000,
        -2000, false},
    {"ADrawerThatCannotReach", {{mm, 500}, {mm, 1000}}, 100000, mm, std::nullopt, {{mm, 1000}, {mm, 500}}, 1500, -98500,
        false},
    {"OnlyTooThickBladesGiveNone", {{mm, 50000}}, 10000, mm, std::nullopt, {}, 0, -10000, false},
    // Halfway to the one blade: taking nothing is as near, with no blade.
    {"HalfwayToTheOnlyBladeGivesNone", {{mm, 50000}}, 25000, mm, std::nullopt, {}, 0, -25000, false},
    {"NothingWantedTakesNothing", {{mm, 500}}, 0, mm, std::nullopt, {}, 0, 0, true},
    {"ThickestBladesAmongEquals", {{mm, 3000}, {mm, 2000}, {mm, 1000}, {mm, 4000}}, 5000, mm, std::nullopt,
        {{mm, 4000}, {mm, 1000}}, 5000, 0, true},
    // One inch is exactly 25.4 mm: one blade beats two that also make it.
    {"AnInchBladeInAMillimetreStack", {{mm, 250000}, {mm, 4000}, {inch, 10000}}, 254000, mm, std::nullopt,
        {{inch, 10000}}, 254000, 0, true},
    // 1 mm is 0.0393700... inch: shown as 0.0394 and not exactly it.
    {"AMillimetreBladeInAnInchStack", {{mm, 10000}}, 394, inch, std::nullopt, {{mm, 10000}}, 394, 0, false},
    // 0.020 inch (0.508 mm) and 0.500 mm toward 1.008 mm: exact only in the grid.
    {"MixedUnitsExactly", {{inch, 200}, {mm, 5000}, {mm, 5100}}, 10080, mm, std::nullopt, {{inch, 200}, {mm, 5000}},
        10080, 0, true},
    // 0.010 inch is 0.254 mm: it and 0.250 mm are 0.002 mm either side of 0.252; the thinner.
    {"MixedUnitsTieTakesTheThinner", {{inch, 100}, {mm, 2500}}, 2520, mm, std::nullopt, {{mm, 2500}}, 2500, -20, false},
    // Within 0.05 mm of 1.52: two blades (1.5) rather than the exact three.
    {"WithinTakesTheFewestBlades", {{mm, 10000}, {mm, 5000}, {mm, 3000}, {mm, 2000}, {mm, 200}}, 15200, mm, 500,
        {{mm, 10000}, {mm, 5000}}, 15000, -200, false},
    {"WithinThenTheNearest", {{mm, 10000}, {mm, 5000}, {mm, 4800}}, 4950, mm, 200, {{mm, 5000}}, 5000, 50, false},
    {"WithinTieTakesTheThinner", {{mm, 6000}, {mm, 10000}}, 8000, mm, 2000, {{mm, 6000}}, 6000, -2000, false},
    {"WithinTheEdgeCounts", {{mm, 10000}, {mm, 500}, {mm, 200}}, 10700, mm, 200, {{mm, 10000}, {mm, 500}}, 10500, -200,
        false},
    {"NoneWithinIsAsWithout", {{mm, 10000}}, 6000, mm, 1000, {{mm, 10000}}, 10000, 4000, false},
    // A few blades far apart on a fine grid: past the dynamic programme,
    // every combination, by the same rules.
    {"FewBladesFarApart", {{mm, 999999990, 2}, {inch, 10, 3}, {mm, 499999990}}, 1499999980 + 254 + 100, mm,
        std::nullopt, {{mm, 999999990}, {mm, 499999990}, {inch, 10}}, 1499999980 + 254, -100, false},
    {"FewBladesFarApartThickestAmongEquals", {{mm, 999999990}, {mm, 499999990, 2}}, 999999990, mm, std::nullopt,
        {{mm, 999999990}}, 999999990, 0, true},
    {"FewBladesFarApartWithin", {{mm, 999999990, 3}, {inch, 10, 3}}, 1999999990, mm, 10000,
        {{mm, 999999990}, {mm, 999999990}}, 1999999980, -10, false},
    // A tolerance of the whole thickness is met by taking nothing.
    {"WithinTheWholeThicknessTakesNothing", {{mm, 1000}}, 1000, mm, 1000, {}, 0, -1000, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, Stacks, ::testing::ValuesIn(kStacks),
    [](const ::testing::TestParamInfo<StackCase> &row) { return std::string(row.param.name); });

// Every combination the drawer allows, for the property test: the best by
// the rules and, among equals, the thickest blades first.
struct Exhaustive {
    std::int64_t total = 0;
    std::vector<std::int64_t> blades; // grid lengths, thickest first
};

Exhaustive searchEverything(
    const std::vector<StockShim> &stock, std::int64_t wanted, std::optional<std::int64_t> within)
{
    // The key the rules sort by, least best.
    const auto key = [&](std::int64_t total, std::size_t blades) {
        const std::int64_t d = std::llabs(total - wanted);
        const bool in = within && d <= *within;
        return in ? std::make_tuple(0, static_cast<std::int64_t>(blades), d, total)
                  : std::make_tuple(1, d, static_cast<std::int64_t>(blades), total);
    };
    std::optional<Exhaustive> best;
    std::vector<int> taken(stock.size(), 0);
    for (;;) {
        Exhaustive here;
        for (std::size_t i = 0; i < stock.size(); ++i) {
            for (int n = 0; n < taken[i]; ++n) {
                here.blades.push_back(gridLength(stock[i].count, stock[i].unit));
                here.total += here.blades.back();
            }
        }
        std::sort(here.blades.rbegin(), here.blades.rend());
        if (!best || key(here.total, here.blades.size()) < key(best->total, best->blades.size())
            || (key(here.total, here.blades.size()) == key(best->total, best->blades.size())
                && here.blades > best->blades))
            best = here;
        std::size_t i = 0;
        while (i < stock.size() && taken[i] == stock[i].held)
            taken[i++] = 0;
        if (i == stock.size())
            return *best;
        ++taken[i];
    }
}

// Small random drawers of both units, some blades held more than once,
// against every combination: the same total, the same blades.
TEST(Stacks, AreTheBestOfEveryCombination)
{
    std::mt19937_64 random(2026);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (int round = 0; round < 2000; ++round) {
        std::vector<StockShim> stock;
        const int entries = pick(0, 6);
        for (int i = 0; i < entries; ++i)
            stock.push_back({pick(0, 3) == 0 ? inch : mm, pick(1, 60) * 10 * (pick(0, 4) == 0 ? 10 : 1), pick(1, 3)});
        // Now and then a blade off the thousandths: a fine grid, on which
        // the thicker blades are many steps long.
        if (pick(0, 2) == 0)
            stock.push_back({mm, pick(1, 99), 1});
        const Unit unit = pick(0, 2) == 0 ? inch : mm;
        const TenThousandths wanted = pick(0, 3000) * (pick(0, 1) == 0 ? 10 : 1);
        std::optional<TenThousandths> within;
        if (pick(0, 1) == 1)
            within = pick(0, 300);

        const Exhaustive expected = searchEverything(
            stock, gridLength(wanted, unit), within ? std::optional(gridLength(*within, unit)) : std::nullopt);
        for (const StackSearch method :
            {StackSearch::Totals, StackSearch::TotalsByUnit, StackSearch::Combinations, StackSearch::Cheaper}) {
            const std::optional<Stack> stack = stackBy(method, wanted, unit, stock, within);
            ASSERT_TRUE(stack);
            std::vector<std::int64_t> blades;
            std::int64_t total = 0;
            for (const StockShim &blade : stack->blades) {
                blades.push_back(gridLength(blade.count, blade.unit));
                total += blades.back();
            }
            ASSERT_EQ(blades, expected.blades) << "round " << round << ", search " << static_cast<int>(method);
            EXPECT_EQ(stack->total, countOfGrid(total, unit));
            EXPECT_EQ(stack->exact, total == gridLength(wanted, unit));
            EXPECT_EQ(stack->over, total > gridLength(wanted, unit));
            // Each blade is one the drawer holds, no more often than it holds it.
            for (const StockShim &shim : stock) {
                const auto same = [&shim](const StockShim &b) { return b.unit == shim.unit && b.count == shim.count; };
                if (std::count_if(stock.begin(), stock.end(), same) == 1) {
                    EXPECT_LE(std::count_if(stack->blades.begin(), stack->blades.end(), same), shim.held);
                }
            }
        }
    }
}

TEST(Stacks, GridLengthsAreExact)
{
    EXPECT_EQ(gridLength(10000, inch), gridLength(254000, mm)); // 1 inch = 25.4 mm
    EXPECT_EQ(gridLength(1, inch), 127);
    EXPECT_EQ(gridLength(1, mm), 5);
    EXPECT_EQ(countOfGrid(63, inch), 0); // under half a count
    EXPECT_EQ(countOfGrid(64, inch), 1);
    EXPECT_EQ(countOfGrid(-64, inch), -1);
    EXPECT_EQ(countOfGrid(-7, mm), -1);
    EXPECT_THROW(gridLength(INT64_MAX / 100, inch), OverflowError);
}

// One drawer for several shims: the thickest shim first, the next from what
// is left; the answers in the order asked.
TEST(Stacks, SeveralShimsFromOneDrawer)
{
    const std::vector<StockShim> stock{{mm, 10000, 2}, {mm, 5000}, {mm, 2000}};
    const std::vector<TenThousandths> wanted{15000, 0, 20000};
    const auto stacks = stacksFromOneDrawer(wanted, mm, stock, std::nullopt);
    ASSERT_EQ(stacks.size(), 3u);
    ASSERT_TRUE(stacks[0] && stacks[1] && stacks[2]);
    EXPECT_EQ(stacks[2]->blades, (std::vector<StockShim>{{mm, 10000}, {mm, 10000}}));
    EXPECT_EQ(stacks[0]->blades, (std::vector<StockShim>{{mm, 5000}, {mm, 2000}}));
    EXPECT_TRUE(stacks[1]->blades.empty());
    // Equal shims in the order given: the first takes the only blade.
    const std::vector<TenThousandths> equal{5000, 5000};
    const auto two = stacksFromOneDrawer(equal, mm, std::vector<StockShim>{{mm, 5000}}, std::nullopt);
    EXPECT_EQ(two[0]->total, 5000);
    EXPECT_EQ(two[1]->total, 0);
    // A length given twice, as the command line gives it, is two blades.
    const std::vector<TenThousandths> both{10000, 25000};
    const auto twice =
        stacksFromOneDrawer(both, mm, std::vector<StockShim>{{mm, 10000}, {mm, 5000, 2}, {mm, 10000}}, std::nullopt);
    EXPECT_EQ(twice[1]->blades, (std::vector<StockShim>{{mm, 10000}, {mm, 10000}, {mm, 5000}}));
    EXPECT_EQ(twice[0]->blades, (std::vector<StockShim>{{mm, 5000}}));
}

// The gauge-block set makes lengths in steps of 0.005 mm exactly.
TEST(Stacks, GaugeBlocksMakeUpThicknessesExactly)
{
    const std::vector<StockShim> blocks = commonStock(CommonStock::GaugeBlocks, mm);
    for (const TenThousandths wanted : {28800, 2879650, 3000000, 1234550, 10050}) {
        const auto stack = stackFor(wanted, mm, blocks, std::nullopt);
        ASSERT_TRUE(stack);
        EXPECT_TRUE(stack->exact) << wanted;
        EXPECT_EQ(stack->total, wanted);
    }
    // 300 mm: 100, 75, 50 and 25 and then three of the 0.5 mm series.
    EXPECT_EQ(stackFor(3000000, mm, blocks, std::nullopt)->blades.size(), 7u);
}

// A tolerance kept in a unit of its own is taken exactly: 0.010 mm in an
// inch search is 0.010 mm, not a count of inch (0.0003" or 0.0004"). For
// 0.0100" (0.254 mm): 0.244 mm alone is 0.010 mm under, 0.2641 mm alone
// 0.0101 mm over, 0.200 + 0.054 mm exact in two blades.
TEST(Stacks, AToleranceInTheOtherUnitIsTakenExactly)
{
    const std::vector<StockShim> twoExact{{mm, 2000}, {mm, 540}};
    const std::vector<StockShim> under{{mm, 2440}, {mm, 2000}, {mm, 540}};
    const std::vector<StockShim> over{{mm, 2641}, {mm, 2000}, {mm, 540}};
    const struct {
        const char *name;
        const std::vector<StockShim> &stock;
        LengthInUnit within;
        std::vector<StockShim> blades;
    } cases[] = {
        {"at the tolerance exactly", under, {mm, 100}, {{mm, 2440}}},
        {"a ten-thousandth short of it", under, {mm, 99}, twoExact},
        {"0.0003 inch, 0.00762 mm", under, {inch, 3}, twoExact},
        {"0.0004 inch, 0.01016 mm", under, {inch, 4}, {{mm, 2440}}},
        {"past 0.010 mm", over, {mm, 100}, twoExact},
        {"within 0.0004 inch", over, {inch, 4}, {{mm, 2641}}},
    };
    for (const auto &row : cases) {
        const std::optional<Stack> stack = stackFor(100, inch, row.stock, row.within);
        ASSERT_TRUE(stack) << row.name;
        EXPECT_EQ(stack->blades, row.blades) << row.name;
        EXPECT_TRUE(stack->within) << row.name;
    }
    // The same from one drawer.
    const std::vector<TenThousandths> wanted{100};
    EXPECT_EQ(stacksFromOneDrawer(wanted, inch, over, LengthInUnit{mm, 100})[0]->blades, twoExact);
    EXPECT_EQ(stacksFromOneDrawer(wanted, inch, over, LengthInUnit{inch, 4})[0]->blades,
        (std::vector<StockShim>{{mm, 2641}}));
}

// A drawer of both units at full size, the gauge-block set and an inch
// feeler set, parts of it, toward thicknesses the chart lists: each unit's
// blades on their own grid give what the grid they share gives, equal
// lengths in both units (1.27 mm and 0.050 inch) and all.
TEST(Stacks, ADrawerOfBothUnitsByUnitAsOnTheSharedGrid)
{
    std::vector<StockShim> drawer = commonStock(CommonStock::GaugeBlocks, mm);
    for (const StockShim &blade : commonStock(CommonStock::InchFeelers, mm))
        drawer.push_back(blade);
    std::mt19937_64 random(254);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (int round = 0; round < 24; ++round) {
        std::vector<StockShim> stock;
        for (const StockShim &blade : drawer) {
            if (pick(0, 2) != 0)
                stock.push_back({blade.unit, blade.count, pick(1, 2)});
        }
        const TenThousandths wanted = pick(1, 120'000) + (round % 3 == 0 ? 1 : 0) * 37;
        std::optional<TenThousandths> within;
        if (pick(0, 2) == 0)
            within = pick(0, 200);
        const std::optional<Stack> shared = stackBy(StackSearch::Totals, wanted, mm, stock, within);
        const std::optional<Stack> byUnit = stackBy(StackSearch::TotalsByUnit, wanted, mm, stock, within);
        const std::optional<Stack> cheapest = stackFor(wanted, mm, stock, within);
        ASSERT_TRUE(shared && byUnit && cheapest) << "round " << round;
        EXPECT_EQ(byUnit->blades, shared->blades) << "round " << round;
        EXPECT_EQ(cheapest->blades, shared->blades) << "round " << round;
        EXPECT_EQ(byUnit->total, shared->total);
        EXPECT_EQ(byUnit->within, shared->within);
    }
}

// The distance given is the total shown less the thickness shown, each to
// the thousandth, so the three figures shown add up.
TEST(Stacks, TheDistanceIsTheTotalShownLessTheThicknessShown)
{
    struct Row {
        TenThousandths wanted;
        std::vector<StockShim> stock;
        TenThousandths total, fromWanted;
    };
    for (const Row &row : {
             Row{28875, {{mm, 20000}, {mm, 9000}}, 29000, 120},  // 2.900 - 2.888, not 0.0125 shown alone
             Row{28875, {{mm, 20000}, {mm, 8900}}, 28900, 20},   // 2.890 - 2.888, not 0.0025 shown alone
             Row{28874, {{mm, 20000}, {mm, 8800}}, 28800, -70},  // 2.880 - 2.887
             Row{28640, {{mm, 20000}, {inch, 340}}, 28636, 0},   // 2.8636 mm: shown as the 2.864 wanted
             Row{28806, {{mm, 20000}, {mm, 8000}}, 28000, -810}, // 2.800 - 2.881
         }) {
        const std::optional<Stack> stack = stackFor(row.wanted, mm, row.stock, std::nullopt);
        ASSERT_TRUE(stack) << row.wanted;
        EXPECT_EQ(stack->total, row.total) << row.wanted;
        EXPECT_EQ(stack->fromWanted, row.fromWanted) << row.wanted;
    }
}

TEST(Stacks, ADrawerTooDeepToSearchGivesNothing)
{
    // Three lengths 0.001 mm apart, 999 of each, toward 1500 mm: a million
    // and a half totals of 0.001 mm for each of 2,997 blades, and a billion
    // combinations.
    const std::vector<StockShim> stock{{mm, 10010, 999}, {mm, 10020, 999}, {mm, 10030, 999}};
    EXPECT_FALSE(stackFor(15'000'000, mm, stock, std::nullopt));
    EXPECT_FALSE(stackFor(15'000'000, mm, stock, 10));
}

// 0.001 mm blades and inch blades, 999 of each, on the 0.0002 mm grid
// they share.
const std::vector<StockShim> kFineAndDeep{
    {mm, 10, 999}, {inch, 10, 999}, {inch, 20, 999}, {inch, 30, 999}, {inch, 40, 999}, {inch, 50, 999}};

// A drawer that makes no more than the thickness all together is answered
// by every blade at once, however deep: no search is needed.
TEST(Stacks, ADeepDrawerUnderTheThicknessGivesEveryBlade)
{
    std::int64_t all = 0;
    for (const StockShim &blade : kFineAndDeep)
        all += gridLength(blade.count, blade.unit) * blade.held;
    for (const std::optional<TenThousandths> within :
        {std::optional<TenThousandths>(), std::optional(TenThousandths{10})}) {
        const std::optional<Stack> stack = stackFor(999'999'999'999'990, mm, kFineAndDeep, within);
        ASSERT_TRUE(stack);
        ASSERT_EQ(stack->blades.size(), 6u * 999);
        EXPECT_EQ(stack->blades.front(), (StockShim{inch, 50}));
        EXPECT_EQ(stack->blades.back(), (StockShim{mm, 10}));
        EXPECT_TRUE(
            std::is_sorted(stack->blades.rbegin(), stack->blades.rend(), [](const StockShim &a, const StockShim &b) {
                return gridLength(a.count, a.unit) < gridLength(b.count, b.unit);
            }));
        EXPECT_EQ(stack->total, countOfGrid(all, mm));
        EXPECT_FALSE(stack->over);
        EXPECT_FALSE(stack->within);
    }
    // More blades than a stack counts (32,766), under the thickness.
    const std::vector<StockShim> many{{mm, 10, 999}, {mm, 20, 999}, {mm, 30, 999}, {mm, 40, 999}, {mm, 50, 999},
        {mm, 60, 999}, {mm, 70, 999}, {mm, 80, 999}, {mm, 90, 999}, {mm, 100, 999}, {mm, 110, 999}, {mm, 120, 999},
        {mm, 130, 999}, {mm, 140, 999}, {mm, 150, 999}, {mm, 160, 999}, {mm, 170, 999}, {mm, 180, 999}, {mm, 190, 999},
        {mm, 200, 999}, {mm, 210, 999}, {mm, 220, 999}, {mm, 230, 999}, {mm, 240, 999}, {mm, 250, 999}, {mm, 260, 999},
        {mm, 270, 999}, {mm, 280, 999}, {mm, 290, 999}, {mm, 300, 999}, {mm, 310, 999}, {mm, 320, 999}, {mm, 330, 999}};
    const std::optional<Stack> stack = stackFor(10'000'000, mm, many, std::nullopt);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->blades.size(), 33u * 999);
    EXPECT_EQ(stack->total, 999 * 5610);
    // Within a tolerance the whole drawer meets, fewer blades may too: that
    // is a search, and this one is too deep.
    EXPECT_FALSE(stackFor(999 * 5610 + 10, mm, many, 20));
}

} // namespace
} // namespace kestrova::calc
