#pragma once

// The parts of the stack search (shim_stack.h) the searches share; not for
// use outside the core's stack files.

#include "stored_lengths.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace kestrova::calc::stack_search {

// The number of blades at a total: none reaches it where it is kNoStack,
// and one more than that still fits.
using BladeCount = std::uint16_t;
inline constexpr BladeCount kNoStack = std::numeric_limits<BladeCount>::max() / 2;

inline std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

// One blade of the drawer, in the grid: a stock entry held n times is n
// pieces. The drawer's pieces are kept thinnest first, the same length in
// both units in one order always (the unit's), so a piece's place in the
// drawer orders it among equals: the later, the thicker.
struct Piece {
    std::int64_t grid = 0;
    Unit unit = Unit::Millimetre;
    std::size_t entry = 0; // in the stock
};

// What is asked, in the grid.
struct Wanted {
    std::int64_t thickness = 0;
    std::optional<std::int64_t> within;
};

// Which of two totals the rules prefer; each given as (total, blades).
class Preference {
public:
    explicit Preference(const Wanted &wanted) : m_wanted(wanted) { }

    bool isWithin(std::int64_t total) const { return m_wanted.within && distance(total) <= *m_wanted.within; }

    bool better(std::int64_t total, int blades, std::int64_t bestTotal, int bestBlades) const
    {
        const bool in = isWithin(total), bestIn = isWithin(bestTotal);
        if (in != bestIn)
            return in;
        const std::int64_t d = distance(total), bestD = distance(bestTotal);
        if (in && blades != bestBlades)
            return blades < bestBlades;
        if (d != bestD)
            return d < bestD;
        if (blades != bestBlades)
            return blades < bestBlades;
        return total < bestTotal;
    }

private:
    std::int64_t distance(std::int64_t total) const { return std::abs(total - m_wanted.thickness); }
    const Wanted &m_wanted;
};

// A stack found: its total and its pieces (places in the drawer), thickest
// first.
struct Found {
    std::int64_t total = 0;
    std::vector<std::size_t> pieces;
};

// Of two stacks of one total and as many blades, whether `a` has the
// thicker blades: compared thickest first, one by one.
bool thickerBlades(
    const std::vector<std::size_t> &a, const std::vector<std::size_t> &b, const std::vector<Piece> &drawer);

// What a search costs before it is run: its steps (a step being about a
// nanosecond's work, an addition and a comparison) and the bytes it holds.
struct Cost {
    std::uint64_t steps = 0;
    std::uint64_t bytes = 0;
};
inline constexpr Cost kPastAnyBound{
    std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::uint64_t>::max()};

// The search over totals (stack_totals.cpp). The drawer's pieces in two
// groups (the second may be empty), each group's totals worked out on the
// coarsest grid its own blades share, up to `upper`; then, for each total
// the smaller group makes, the totals of the other nearest what is left of
// the thickness. A drawer of both units, each group one unit, is so worked
// on two coarse grids rather than the fine grid they share.
struct Groups {
    std::vector<std::size_t> first, second; // places in the drawer, thinnest first
};
Cost totalsCost(const std::vector<Piece> &drawer, const Groups &groups, std::int64_t upper);
Found searchTotals(const std::vector<Piece> &drawer, const Groups &groups, std::int64_t upper, const Wanted &wanted);

// Every combination (stack_combinations.cpp): the cheaper search for a few
// blades far apart on a fine grid.
Cost combinationsCost(const std::vector<Piece> &drawer);
Found searchCombinations(const std::vector<Piece> &drawer, const Wanted &wanted);

} // namespace kestrova::calc::stack_search
