// Every combination, one kind of blade at a time: the cheaper search for a
// few blades far apart on a fine grid. The same rules and the same choice
// among equals: the most of the thickest blade, then of the next.

#include "stack_search.h"

namespace kestrova::calc::stack_search {

namespace {

constexpr std::uint64_t kMostCombinations = std::uint64_t{1} << 20;

// A total past 64 bits, as the odometer turns: a few kinds of very long
// blades may make one.
__extension__ using WideTotal = __int128;

// The pieces of one length and unit.
struct Kind {
    std::int64_t grid = 0;
    std::size_t last = 0; // the place in the drawer of its last piece
    int held = 0;
};

// The drawer's pieces as kinds, thinnest first.
std::vector<Kind> kindsOf(const std::vector<Piece> &drawer)
{
    std::vector<Kind> kinds;
    for (std::size_t p = 0; p < drawer.size(); ++p) {
        if (kinds.empty() || kinds.back().grid != drawer[p].grid || drawer[kinds.back().last].unit != drawer[p].unit)
            kinds.push_back({drawer[p].grid, p, 0});
        kinds.back().last = p;
        ++kinds.back().held;
    }
    return kinds;
}

// How many combinations there are, or kMostCombinations + 1 for more.
std::uint64_t combinationsOf(const std::vector<Kind> &kinds)
{
    std::uint64_t combinations = 1;
    for (const Kind &kind : kinds) {
        combinations *= static_cast<std::uint64_t>(kind.held) + 1;
        if (combinations > kMostCombinations)
            return kMostCombinations + 1;
    }
    return combinations;
}

std::int64_t saturated(WideTotal total)
{
    return total > std::numeric_limits<std::int64_t>::max() ? std::numeric_limits<std::int64_t>::max()
                                                            : static_cast<std::int64_t>(total);
}

} // namespace

Cost combinationsCost(const std::vector<Piece> &drawer)
{
    const std::vector<Kind> kinds = kindsOf(drawer);
    const std::uint64_t combinations = combinationsOf(kinds);
    if (combinations > kMostCombinations)
        return kPastAnyBound;
    return {4 * combinations, kinds.size() * 2 * (sizeof(Kind) + sizeof(int))};
}

Found searchCombinations(const std::vector<Piece> &drawer, const Wanted &wanted)
{
    const std::vector<Kind> kinds = kindsOf(drawer);
    const Preference preference(wanted);
    std::vector<int> taken(kinds.size(), 0), best = taken;
    WideTotal total = 0; // of those taken, counted as the odometer turns
    int blades = 0;
    std::int64_t bestTotal = 0;
    int bestBlades = 0;
    const auto thickerTaken = [&kinds](const std::vector<int> &a, const std::vector<int> &b) {
        for (std::size_t k = kinds.size(); k-- > 0;) {
            if (a[k] != b[k])
                return a[k] > b[k];
        }
        return false;
    };
    for (;;) {
        std::size_t k = 0;
        for (; k < kinds.size() && taken[k] == kinds[k].held; ++k) {
            total -= static_cast<WideTotal>(kinds[k].grid) * taken[k];
            blades -= taken[k];
            taken[k] = 0;
        }
        if (k == kinds.size())
            break;
        ++taken[k];
        total += kinds[k].grid;
        ++blades;
        const std::int64_t sum = saturated(total);
        if (preference.better(sum, blades, bestTotal, bestBlades)
            || (sum == bestTotal && blades == bestBlades && thickerTaken(taken, best))) {
            best = taken;
            bestTotal = sum;
            bestBlades = blades;
        }
    }
    Found found{bestTotal, {}};
    for (std::size_t k = kinds.size(); k-- > 0;) {
        for (int n = 0; n < best[k]; ++n)
            found.pieces.push_back(kinds[k].last - static_cast<std::size_t>(n));
    }
    return found;
}

} // namespace kestrova::calc::stack_search
