#include "shim_stack.h"

#include "calc_errors.h"
#include "length_text.h"
#include "stack_search.h"

#include <algorithm>
#include <numeric>

namespace kestrova::calc {

namespace {

using namespace stack_search;

constexpr std::int64_t kGridPerMillimetreCount = 5;
constexpr std::int64_t kGridPerInchCount = 127;

// A blade of the stock in the grid, with how many the drawer holds.
struct Entry {
    std::int64_t grid = 0;
    Unit unit = Unit::Millimetre;
    std::size_t entry = 0;
    int held = 0;
};

// The stock's blades, thinnest first, the same length in both units in
// the unit's order; blades of no thickness or held less than once left out.
std::vector<Entry> entriesOf(std::span<const StockShim> stock)
{
    std::vector<Entry> entries;
    for (std::size_t e = 0; e < stock.size(); ++e) {
        if (stock[e].count > 0 && stock[e].held >= 1)
            entries.push_back({gridLength(stock[e].count, stock[e].unit), stock[e].unit, e, stock[e].held});
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry &a, const Entry &b) { return a.grid != b.grid ? a.grid < b.grid : a.unit < b.unit; });
    return entries;
}

Stack stackOf(std::span<const StockShim> stock, const std::vector<Piece> &drawer, const Found &found,
    const Wanted &wanted, Unit unit)
{
    Stack stack;
    for (const std::size_t p : found.pieces)
        stack.blades.push_back({stock[drawer[p].entry].unit, stock[drawer[p].entry].count, 1});
    stack.total = countOfGrid(found.total, unit);
    stack.fromWanted = shownToTheThousandth(stack.total) - shownToTheThousandth(countOfGrid(wanted.thickness, unit));
    stack.exact = found.total == wanted.thickness;
    stack.over = found.total > wanted.thickness;
    stack.within = Preference(wanted).isWithin(found.total);
    return stack;
}

// Every blade, for a drawer whose blades all together make no more than
// the thickness: thickest first.
Found everyBlade(const std::vector<Entry> &entries, std::int64_t all, std::vector<Piece> &drawer)
{
    for (const Entry &entry : entries)
        drawer.insert(drawer.end(), static_cast<std::size_t>(entry.held), {entry.grid, entry.unit, entry.entry});
    Found found{all, {}};
    for (std::size_t p = drawer.size(); p-- > 0;)
        found.pieces.push_back(p);
    return found;
}

// How many blades the stock holds, no more than the most a stack lists and one.
std::uint64_t bladesIn(const std::vector<Entry> &entries)
{
    std::uint64_t blades = 0;
    for (const Entry &entry : entries)
        blades = std::min(blades + static_cast<std::uint64_t>(entry.held), kMostStackBlades + 1);
    return blades;
}

// What all the blades make together, no more than the largest length.
std::int64_t drawerTotal(const std::vector<Entry> &entries)
{
    std::int64_t total = 0;
    for (const Entry &entry : entries) {
        std::int64_t all = 0;
        if (__builtin_mul_overflow(entry.grid, static_cast<std::int64_t>(entry.held), &all))
            return std::numeric_limits<std::int64_t>::max();
        total = saturatingAdd(total, all);
    }
    return total;
}

// A first guess, the thickest blades that fit, thickest first: the best
// stack is no further off than its total, which is at most the thickness.
std::int64_t firstGuess(const std::vector<Entry> &entries, std::int64_t thickness)
{
    std::int64_t total = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::int64_t fit = std::min<std::int64_t>(entry->held, (thickness - total) / entry->grid);
        total += fit * entry->grid;
    }
    return total;
}

// The pieces a stack up to `upper` can take: no blade longer, no more of
// one than fit in it. Nothing for more than a stack counts.
std::optional<std::vector<Piece>> piecesUpTo(const std::vector<Entry> &entries, std::int64_t upper)
{
    std::size_t count = 0;
    for (const Entry &entry : entries) {
        if (entry.grid <= upper)
            count += static_cast<std::size_t>(std::min<std::int64_t>(entry.held, upper / entry.grid));
        if (count >= kNoStack)
            return std::nullopt;
    }
    std::vector<Piece> drawer;
    drawer.reserve(count);
    for (const Entry &entry : entries) {
        if (entry.grid > upper)
            break;
        const std::int64_t useful = std::min<std::int64_t>(entry.held, upper / entry.grid);
        drawer.insert(drawer.end(), static_cast<std::size_t>(useful), {entry.grid, entry.unit, entry.entry});
    }
    return drawer;
}

Groups allInOne(const std::vector<Piece> &drawer)
{
    Groups groups;
    groups.first.resize(drawer.size());
    std::iota(groups.first.begin(), groups.first.end(), std::size_t{0});
    return groups;
}

Groups byUnit(const std::vector<Piece> &drawer)
{
    Groups groups;
    for (std::size_t p = 0; p < drawer.size(); ++p)
        (drawer[p].unit == Unit::Millimetre ? groups.first : groups.second).push_back(p);
    return groups;
}

bool withinBounds(const Cost &cost) { return cost.steps <= kMostStackSteps && cost.bytes <= kMostStackBytes; }

// The search asked for, or the cheapest; nothing past the bounds.
std::optional<Found> search(
    StackSearch method, const std::vector<Piece> &drawer, std::int64_t upper, const Wanted &wanted)
{
    const Groups one = allInOne(drawer);
    const Groups two = byUnit(drawer);
    const bool twoUnits = !two.first.empty() && !two.second.empty();
    const Cost byTotals = method == StackSearch::Cheaper || method == StackSearch::Totals
            || (method == StackSearch::TotalsByUnit && !twoUnits)
        ? totalsCost(drawer, one, upper)
        : kPastAnyBound;
    const Cost byTotalsByUnit = twoUnits && (method == StackSearch::Cheaper || method == StackSearch::TotalsByUnit)
        ? totalsCost(drawer, two, upper)
        : kPastAnyBound;
    const Cost byCombinations = method == StackSearch::Cheaper || method == StackSearch::Combinations
        ? combinationsCost(drawer)
        : kPastAnyBound;
    const std::uint64_t least = std::min({byTotals.steps, byTotalsByUnit.steps, byCombinations.steps});
    if (least == byCombinations.steps && withinBounds(byCombinations))
        return searchCombinations(drawer, wanted);
    if (least == byTotalsByUnit.steps && withinBounds(byTotalsByUnit))
        return searchTotals(drawer, two, upper, wanted);
    if (least == byTotals.steps && withinBounds(byTotals))
        return searchTotals(drawer, one, upper, wanted);
    return std::nullopt;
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
    const std::vector<Entry> entries = entriesOf(stock);
    std::vector<Piece> drawer;

    // The answers that need no search: taking nothing is within a
    // tolerance of the whole thickness, and nearest no thickness; a drawer
    // that makes no more than the thickness is nearest all together, and
    // within the tolerance nothing else is where it is not.
    if (asked.thickness == 0 || (asked.within && *asked.within >= asked.thickness))
        return stackOf(stock, drawer, {}, asked, unit);
    if (const std::int64_t all = drawerTotal(entries);
        all <= asked.thickness && !(asked.within && asked.thickness - all <= *asked.within)) {
        if (bladesIn(entries) > kMostStackBlades)
            return std::nullopt;
        const Found every = everyBlade(entries, all, drawer);
        return stackOf(stock, drawer, every, asked, unit);
    }

    // A stack further over than the first guess is under is further off,
    // and one within the tolerance is no further over than that; a stack
    // over twice the thickness is further off than taking nothing.
    const std::int64_t guessShort = asked.thickness - firstGuess(entries, asked.thickness);
    const std::int64_t upper = asked.thickness + std::max(guessShort, asked.within.value_or(0));
    std::optional<std::vector<Piece>> pieces = piecesUpTo(entries, upper);
    if (!pieces)
        return std::nullopt;
    drawer = std::move(*pieces);
    const std::optional<Found> found = search(method, drawer, upper, asked);
    if (!found)
        return std::nullopt;
    return stackOf(stock, drawer, *found, asked, unit);
}

std::vector<std::optional<Stack>> fromOneDrawerWithin(std::span<const TenThousandths> wanted, Unit unit,
    std::span<const StockShim> stock, const std::optional<LengthInUnit> &within)
{
    std::vector<std::size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(
        order.begin(), order.end(), [&wanted](std::size_t a, std::size_t b) { return wanted[a] > wanted[b]; });

    // The blades left, and the stock's entries in order of unit and length
    // to find a blade's entry (or entries, a length given twice) quickly.
    std::vector<StockShim> left(stock.begin(), stock.end());
    const auto lessByLength = [](const StockShim &a, const StockShim &b) {
        return a.unit != b.unit ? a.unit < b.unit : a.count < b.count;
    };
    std::vector<std::size_t> byLength(left.size());
    std::iota(byLength.begin(), byLength.end(), std::size_t{0});
    std::stable_sort(
        byLength.begin(), byLength.end(), [&](std::size_t a, std::size_t b) { return lessByLength(left[a], left[b]); });

    std::vector<std::optional<Stack>> stacks(wanted.size());
    for (const std::size_t i : order) {
        std::optional<Stack> stack = stackWithin(StackSearch::Cheaper, wanted[i], unit, left, within);
        if (!stack)
            break;
        // The blades come thickest first, so each length's come together.
        for (std::size_t b = 0; b < stack->blades.size();) {
            const StockShim &blade = stack->blades[b];
            std::size_t run = 1;
            while (b + run < stack->blades.size() && stack->blades[b + run] == blade)
                ++run;
            b += run;
            auto entry = std::lower_bound(byLength.begin(), byLength.end(), blade,
                [&](std::size_t e, const StockShim &value) { return lessByLength(left[e], value); });
            for (; run > 0 && entry != byLength.end() && !lessByLength(blade, left[*entry]); ++entry) {
                const auto taken = std::min<std::size_t>(run, static_cast<std::size_t>(std::max(left[*entry].held, 0)));
                left[*entry].held -= static_cast<int>(taken);
                run -= taken;
            }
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
