#include "shim_stack.h"

#include "calc_errors.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>

namespace kestrova::calc {

namespace {

constexpr std::int64_t kGridPerMillimetreCount = 5;
constexpr std::int64_t kGridPerInchCount = 127;

// The number of blades at a total: none reaches it where it is kNoStack,
// and one more than that still fits.
using BladeCount = std::uint16_t;
constexpr BladeCount kNoStack = std::numeric_limits<BladeCount>::max() / 2;

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

// One blade of the drawer: a stock entry held n times is n pieces.
struct Piece {
    std::int64_t grid = 0;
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

// The dynamic programme: pieces thinnest first, for each piece and each
// total it reaches whether taking it is among the fewest-blade ways to
// that total (kept as bits, for finding the blades afterwards).
class Search {
public:
    Search(std::vector<Piece> pieces, std::int64_t step, std::size_t totals)
        : m_pieces(std::move(pieces)), m_step(step), m_fewest(totals, kNoStack)
    {
        m_fewest[0] = 0;
    }

    void run()
    {
        std::size_t reach = 0; // the largest total the pieces so far can make, in steps
        m_takes.resize(m_pieces.size());
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            const auto v = static_cast<std::size_t>(m_pieces[i].grid / m_step);
            reach = std::min(reach + v, m_fewest.size() - 1);
            Takes &takes = m_takes[i];
            takes.from = v;
            if (reach < v)
                continue;
            takes.bits.assign((reach - v) / 64 + 1, 0);
            // A word of totals at a time, the highest first: a piece of 64
            // steps or more reads only totals below the word, not yet
            // changed by it, so the word is worked out in one sweep.
            for (std::size_t word = takes.bits.size(); word-- > 0;) {
                const std::size_t low = v + word * 64;
                const std::size_t count = std::min<std::size_t>(64, reach - low + 1);
                takes.bits[word] = v >= 64 ? sweep(m_fewest.data() + low, m_fewest.data() + low - v, count)
                                           : stepByStep(m_fewest.data() + low, v, count);
            }
        }
    }

    const std::vector<BladeCount> &fewest() const { return m_fewest; }

    // The pieces of the chosen stack at `total` steps, thickest first.
    std::vector<std::size_t> blades(std::size_t total) const
    {
        std::vector<std::size_t> taken;
        for (std::size_t i = m_pieces.size(); i-- > 0;) {
            const Takes &takes = m_takes[i];
            if (total < takes.from)
                continue;
            const std::size_t bit = total - takes.from;
            if (bit / 64 < takes.bits.size() && (takes.bits[bit / 64] >> (bit % 64) & 1)) {
                taken.push_back(i);
                total -= takes.from;
            }
        }
        return taken;
    }

    static std::uint64_t cells(const std::vector<Piece> &pieces, std::int64_t step, std::size_t totals)
    {
        std::uint64_t cells = 0;
        std::size_t reach = 0;
        for (const Piece &piece : pieces) {
            const auto v = static_cast<std::size_t>(piece.grid / step);
            reach = std::min(reach + v, totals - 1);
            if (reach >= v)
                cells += reach - v + 1;
        }
        return cells;
    }

private:
    // The word's totals from `count` totals at `to` and those a piece below
    // at `from`, apart: one bit for each total that takes the piece.
    static std::uint64_t sweep(BladeCount *__restrict to, const BladeCount *__restrict from, std::size_t count)
    {
        std::array<std::uint8_t, 64> take{};
        for (std::size_t k = 0; k < count; ++k) {
            const auto taking = static_cast<BladeCount>(from[k] + 1); // kNoStack + 1 is more than any count
            take[k] = taking <= to[k];
            to[k] = std::min(to[k], taking);
        }
        // Eight flags of a byte each to eight bits: the multiplier moves
        // byte i's low bit to bit 56 + i, no two products meeting.
        std::uint64_t takes = 0;
        for (std::size_t byte = 0; byte < 64; byte += 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, take.data() + byte, 8);
            takes |= ((eight * 0x0102040810204080u) >> 56) << byte;
        }
        return takes;
    }

    // The same for a thin piece, whose totals overlap: the highest first.
    static std::uint64_t stepByStep(BladeCount *to, std::size_t v, std::size_t count)
    {
        std::uint64_t takes = 0;
        for (std::size_t k = count; k-- > 0;) {
            const unsigned taking = to[static_cast<std::ptrdiff_t>(k) - static_cast<std::ptrdiff_t>(v)] + 1u;
            if (taking <= to[k]) {
                to[k] = static_cast<BladeCount>(taking);
                takes |= std::uint64_t{1} << k;
            }
        }
        return takes;
    }

    struct Takes {
        std::size_t from = 0; // the piece's length in steps: bit 0 is this total
        std::vector<std::uint64_t> bits;
    };
    std::vector<Piece> m_pieces;
    std::int64_t m_step;
    std::vector<BladeCount> m_fewest;
    std::vector<Takes> m_takes;
};

Stack stackOf(const std::vector<StockShim> &blades, std::int64_t total, const Wanted &wanted, Unit unit)
{
    Stack stack;
    stack.blades = blades;
    stack.total = countOfGrid(total, unit);
    stack.fromWanted = countOfGrid(total - wanted.thickness, unit);
    stack.exact = total == wanted.thickness;
    stack.over = total > wanted.thickness;
    stack.within = Preference(wanted).isWithin(total);
    return stack;
}

// Every combination, one blade length at a time: the cheaper search for a
// few blades far apart on a fine grid. The same rules and the same choice
// among equals: the most of the thickest blade, then of the next.
constexpr std::uint64_t kMostCombinations = std::uint64_t{1} << 20;

struct Kind {
    std::int64_t grid = 0;
    std::size_t entry = 0;
    int held = 0;
};

// The pieces as kinds of blade, thinnest first.
std::vector<Kind> kindsOf(const std::vector<Piece> &pieces, std::span<const StockShim> stock)
{
    std::vector<Kind> kinds;
    for (const Piece &piece : pieces) {
        if (kinds.empty() || kinds.back().grid != piece.grid
            || stock[kinds.back().entry].unit != stock[piece.entry].unit)
            kinds.push_back({piece.grid, piece.entry, 0});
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

Stack everyCombination(
    const std::vector<Kind> &kinds, std::span<const StockShim> stock, const Wanted &wanted, Unit unit)
{
    const Preference preference(wanted);
    std::vector<int> taken(kinds.size(), 0), best = taken;
    std::int64_t bestTotal = 0;
    int bestBlades = 0;
    const auto thickerBlades = [&kinds](const std::vector<int> &a, const std::vector<int> &b) {
        for (std::size_t k = kinds.size(); k-- > 0;) {
            if (a[k] != b[k])
                return a[k] > b[k];
        }
        return false;
    };
    for (;;) {
        std::size_t k = 0;
        while (k < kinds.size() && taken[k] == kinds[k].held)
            taken[k++] = 0;
        if (k == kinds.size())
            break;
        ++taken[k];
        std::int64_t total = 0;
        int blades = 0;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            std::int64_t length = 0;
            if (__builtin_mul_overflow(taken[i], kinds[i].grid, &length))
                length = std::numeric_limits<std::int64_t>::max();
            total = saturatingAdd(total, length);
            blades += taken[i];
        }
        if (preference.better(total, blades, bestTotal, bestBlades)
            || (total == bestTotal && blades == bestBlades && thickerBlades(taken, best))) {
            best = taken;
            bestTotal = total;
            bestBlades = blades;
        }
    }
    std::vector<StockShim> blades;
    for (std::size_t k = kinds.size(); k-- > 0;) {
        for (int n = 0; n < best[k]; ++n)
            blades.push_back({stock[kinds[k].entry].unit, stock[kinds[k].entry].count, 1});
    }
    return stackOf(blades, bestTotal, wanted, unit);
}

} // namespace

std::int64_t gridLength(TenThousandths count, Unit unit)
{
    std::int64_t grid = 0;
    if (__builtin_mul_overflow(count, unit == Unit::Inch ? kGridPerInchCount : kGridPerMillimetreCount, &grid))
        throw OverflowError();
    return grid;
}

TenThousandths countOfGrid(std::int64_t grid, Unit unit)
{
    const std::int64_t per = unit == Unit::Inch ? kGridPerInchCount : kGridPerMillimetreCount;
    std::int64_t quotient = grid / per;
    const std::int64_t remainder = grid % per; // its sign is the grid's
    const std::int64_t twice = 2 * std::abs(remainder);
    if (twice > per || (twice == per && quotient % 2 != 0))
        quotient += grid < 0 ? -1 : 1;
    return quotient;
}

namespace {

// A tolerance in the grid, exactly, whatever its unit.
std::optional<std::int64_t> gridTolerance(const std::optional<LengthInUnit> &within)
{
    if (!within)
        return std::nullopt;
    return gridLength(std::max<TenThousandths>(within->count, 0), within->unit);
}

std::optional<LengthInUnit> toleranceIn(Unit unit, std::optional<TenThousandths> within)
{
    return within ? std::optional(LengthInUnit{unit, *within}) : std::nullopt;
}

std::optional<Stack> stackWithin(StackSearch method, TenThousandths wanted, Unit unit, std::span<const StockShim> stock,
    const std::optional<LengthInUnit> &within)
{
    Wanted asked{gridLength(std::max<TenThousandths>(wanted, 0), unit), gridTolerance(within)};

    // A stack over twice the thickness is further off than no stack, and
    // within a tolerance is no further over than that.
    const std::int64_t most = asked.thickness == 0 ? 0 : saturatingAdd(asked.thickness, asked.thickness);

    std::vector<Piece> pieces;
    std::int64_t drawer = 0; // what all the useful pieces make together
    for (std::size_t e = 0; e < stock.size(); ++e) {
        const StockShim &shim = stock[e];
        if (shim.count <= 0 || shim.held < 1)
            continue;
        const std::int64_t grid = gridLength(shim.count, shim.unit);
        if (grid > most)
            continue;
        // No more of a blade than fit in the largest total looked at.
        const std::int64_t useful = std::min<std::int64_t>(shim.held, most / grid);
        if (useful >= static_cast<std::int64_t>(kNoStack - pieces.size()))
            return std::nullopt; // more blades than a stack counts
        for (std::int64_t n = 0; n < useful; ++n) {
            pieces.push_back({grid, e});
            drawer = saturatingAdd(drawer, grid);
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [&stock](const Piece &a, const Piece &b) {
        if (a.grid != b.grid)
            return a.grid < b.grid;
        return stock[a.entry].unit < stock[b.entry].unit; // the same length in both units: one order always
    });

    std::int64_t step = 0;
    for (const Piece &piece : pieces)
        step = std::gcd(step, piece.grid);
    if (pieces.empty())
        return stackOf({}, 0, asked, unit);

    // The cheaper of the two searches, each within its bounds.
    const std::int64_t top = std::min(most, drawer) / step;
    const auto totals = static_cast<std::size_t>(std::min<std::int64_t>(top, kMostStackTotals)) + 1;
    const std::uint64_t cells = top < kMostStackTotals ? Search::cells(pieces, step, totals) : UINT64_MAX;
    const std::vector<Kind> kinds = kindsOf(pieces, stock);
    const std::uint64_t combinations = combinationsOf(kinds);
    if (method == StackSearch::Cheaper)
        method = combinations <= kMostCombinations && combinations * kinds.size() <= cells ? StackSearch::Combinations
                                                                                           : StackSearch::Totals;
    if (method == StackSearch::Combinations)
        return combinations <= kMostCombinations ? std::optional(everyCombination(kinds, stock, asked, unit))
                                                 : std::nullopt;
    if (cells > kMostStackCells)
        return std::nullopt;

    Search search(pieces, step, totals);
    search.run();
    const Preference preference(asked);
    std::size_t best = 0;
    for (std::size_t t = 1; t < totals; ++t) {
        const BladeCount blades = search.fewest()[t];
        if (blades != kNoStack
            && preference.better(static_cast<std::int64_t>(t) * step, blades, static_cast<std::int64_t>(best) * step,
                search.fewest()[best]))
            best = t;
    }
    std::vector<StockShim> blades;
    for (const std::size_t i : search.blades(best))
        blades.push_back({stock[pieces[i].entry].unit, stock[pieces[i].entry].count, 1});
    return stackOf(blades, static_cast<std::int64_t>(best) * step, asked, unit);
}

std::vector<std::optional<Stack>> fromOneDrawerWithin(std::span<const TenThousandths> wanted, Unit unit,
    std::span<const StockShim> stock, const std::optional<LengthInUnit> &within)
{
    std::vector<std::size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(
        order.begin(), order.end(), [&wanted](std::size_t a, std::size_t b) { return wanted[a] > wanted[b]; });

    std::vector<StockShim> left(stock.begin(), stock.end());
    std::vector<std::optional<Stack>> stacks(wanted.size());
    for (const std::size_t i : order) {
        std::optional<Stack> stack = stackWithin(StackSearch::Cheaper, wanted[i], unit, left, within);
        if (!stack)
            break;
        for (const StockShim &blade : stack->blades) {
            const auto entry = std::find_if(left.begin(), left.end(), [&blade](const StockShim &shim) {
                return shim.unit == blade.unit && shim.count == blade.count && shim.held > 0;
            });
            --entry->held;
        }
        stacks[i] = std::move(stack);
    }
    return stacks;
}

} // namespace

std::optional<Stack> stackFor(
    TenThousandths wanted, Unit unit, std::span<const StockShim> stock, std::optional<TenThousandths> within)
{
    return stackBy(StackSearch::Cheaper, wanted, unit, stock, within);
}

std::optional<Stack> stackFor(
    TenThousandths wanted, Unit unit, std::span<const StockShim> stock, const LengthInUnit &within)
{
    return stackWithin(StackSearch::Cheaper, wanted, unit, stock, within);
}

std::optional<Stack> stackBy(StackSearch method, TenThousandths wanted, Unit unit, std::span<const StockShim> stock,
    std::optional<TenThousandths> within)
{
    return stackWithin(method, wanted, unit, stock, toleranceIn(unit, within));
}

std::vector<std::optional<Stack>> stacksFromOneDrawer(std::span<const TenThousandths> wanted, Unit unit,
    std::span<const StockShim> stock, std::optional<TenThousandths> within)
{
    return fromOneDrawerWithin(wanted, unit, stock, toleranceIn(unit, within));
}

std::vector<std::optional<Stack>> stacksFromOneDrawer(
    std::span<const TenThousandths> wanted, Unit unit, std::span<const StockShim> stock, const LengthInUnit &within)
{
    return fromOneDrawerWithin(wanted, unit, stock, within);
}

} // namespace kestrova::calc
