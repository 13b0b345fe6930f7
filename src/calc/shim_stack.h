#pragma once

#include "length_in_unit.h"
#include "shim_stock.h"
#include "stored_lengths.h"
#include "tenthousandths.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kestrova::calc {

// A shim made of blades from the user's drawer (shim_stock.h): the stack
// whose total is nearest the thickness wanted, the best over every
// combination the drawer allows, each blade used at most as many times as
// it is held.
//
// The rules, in order:
//   - the total nearest the thickness wanted; among those the fewest
//     blades; then the thinner total (an over and an under stack equally
//     near: the under one);
//   - with a tolerance: of the stacks within it (the distance at most the
//     tolerance), the fewest blades, then the nearest, then the thinner;
//     when none is within it, as without. Taking nothing is a stack too: a
//     tolerance of the thickness wanted or more is met by no blade at all.
// Among stacks equal by these rules the one with the thickest blades is
// taken (its blades, thickest first, compared one by one), so the answer
// does not depend on the order of the stock.
//
// The arithmetic is exact: blades and the thickness are worked in a grid
// of 0.00002 mm, in which a count of 0.0001 mm is 5 and a count of
// 0.0001 inch (0.00254 mm exactly) is 127, so an inch blade in a mm stack
// is exactly 25.4 times its value and a stock of both units is compared
// with no rounding. Only what is shown is rounded: the total and the
// distance to the nearest count of the unit asked for, ties to even.
//
// The search is a dynamic programme over the totals the drawer can make up
// to twice the thickness wanted (a stack further over is further off than
// taking nothing), on the coarsest grid all the blades share: a 103-piece
// gauge-block set toward 300 mm takes a few milliseconds. A few blades far
// apart on a fine grid (two 1000 mm blocks and a 0.001 inch blade) are
// searched instead by trying every combination, whichever is the less work.
// A drawer too fine and too deep for both (more than kMostStackTotals
// totals or kMostStackCells steps, and more than about a million
// combinations) gives nothing.
inline constexpr std::int64_t kMostStackTotals = std::int64_t{1} << 24;
inline constexpr std::uint64_t kMostStackCells = std::uint64_t{1} << 28;

// A stack chosen: the blades, thickest first, one entry for each blade
// taken (`held` 1), each in its own unit as the stock keeps it.
struct Stack {
    std::vector<StockShim> blades;
    TenThousandths total = 0;      // the blades' total in the unit asked for, to a count
    TenThousandths fromWanted = 0; // the total less the thickness wanted, to a count (signed)
    bool exact = false;            // the total is exactly the thickness wanted, to the grid
    bool over = false;             // the total is more than the thickness wanted, to the grid
    bool within = false;           // a tolerance was given and the total is within it
};

// The stack for `wanted` (a count in `unit`, not negative) from `stock`;
// `within`, when given, the tolerance (a count in `unit`, not negative).
// Blades of no thickness or held less than once are not in the drawer.
// Nothing when the search is too large (see above).
std::optional<Stack> stackFor(
    TenThousandths wanted, Unit unit, std::span<const StockShim> stock, std::optional<TenThousandths> within);
// The same with a tolerance kept in a unit of its own (0.010 mm in an
// inch window), taken exactly rather than rounded to a count of `unit`.
std::optional<Stack> stackFor(
    TenThousandths wanted, Unit unit, std::span<const StockShim> stock, const LengthInUnit &within);

// The same by one search or the other, for tests and measurements: the
// cheaper as stackFor chooses, or by totals or by combinations alone
// (nothing where that one is past its bounds).
enum class StackSearch { Cheaper, Totals, Combinations };
std::optional<Stack> stackBy(StackSearch method, TenThousandths wanted, Unit unit, std::span<const StockShim> stock,
    std::optional<TenThousandths> within);

// Stacks for several shims from one drawer: the thickest shim's stack
// first, the next thickest from the blades left, and so on (equal shims in
// the order given). The answers come back in the order of `wanted`; a shim
// of 0 takes no blade. Nothing for a shim (and every one after it in that
// order) whose search is too large.
std::vector<std::optional<Stack>> stacksFromOneDrawer(std::span<const TenThousandths> wanted, Unit unit,
    std::span<const StockShim> stock, std::optional<TenThousandths> within);
std::vector<std::optional<Stack>> stacksFromOneDrawer(
    std::span<const TenThousandths> wanted, Unit unit, std::span<const StockShim> stock, const LengthInUnit &within);

// The exact length of a blade, or of counts in a unit, in the 0.00002 mm
// grid; and a grid length as the nearest count of `unit`, ties to even.
std::int64_t gridLength(TenThousandths count, Unit unit);
TenThousandths countOfGrid(std::int64_t grid, Unit unit);

} // namespace kestrova::calc
