// The search over totals: a dynamic programme over every total a group of
// pieces makes, on the coarsest grid the group's blades share, and the
// nearest totals of two such groups put together.

#include "stack_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <numeric>
#include <span>

namespace kestrova::calc::stack_search {

namespace {

// The work of the programme, in steps of Cost, as measured: a piece of 64
// grid steps or more is worked out 64 totals at a time, from a third of a
// nanosecond a total while the totals fit in the processor's nearer caches
// to one and a half beyond; a thinner piece one total at a time, about 2.
constexpr std::uint64_t kStepsAThinTotal = 3;

// The programme's innermost loops are left out of a fuzzing build's
// coverage and of clang's checks for undefined behaviour (additions and
// comparisons of small counts, where there is none to find): traced and
// checked at each total they ran some fifty times slower, and they have
// no branches worth the fuzzer's while. Their memory is still checked.
#if defined(__clang__)
#define KESTROVA_NO_COVERAGE __attribute__((no_sanitize("coverage", "undefined")))
#else
#define KESTROVA_NO_COVERAGE __attribute__((no_sanitize_coverage))
#endif

// One group's pieces in its own grid: the step its blades share, and each
// piece's length in steps.
struct Group {
    std::vector<std::size_t> places; // in the drawer, thinnest first
    std::int64_t step = 1;
    std::vector<std::size_t> lengths; // in steps
    std::size_t last = 0;             // the largest total worked out, in steps
};

Group groupOf(const std::vector<Piece> &drawer, const std::vector<std::size_t> &places, std::int64_t upper)
{
    Group group;
    group.places = places;
    std::int64_t step = 0, all = 0;
    for (const std::size_t p : places) {
        step = std::gcd(step, drawer[p].grid);
        all = saturatingAdd(all, drawer[p].grid);
    }
    group.step = step == 0 ? 1 : step;
    for (const std::size_t p : places)
        group.lengths.push_back(static_cast<std::size_t>(drawer[p].grid / group.step));
    group.last = static_cast<std::size_t>(std::min(upper, all) / group.step);
    return group;
}

// A cost's sums and products, no more than the most a count holds: far
// past any bound, but never wrapped round to a small one.
std::uint64_t plus(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? UINT64_MAX : sum;
}
std::uint64_t times(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? UINT64_MAX : product;
}

// The programme's cells for a group, thin and not.
struct Cells {
    std::uint64_t thin = 0, wide = 0;
};
Cells cellsOf(const Group &group)
{
    Cells cells;
    std::size_t reach = 0;
    for (const std::size_t v : group.lengths) {
        reach = std::min(reach + v, group.last);
        std::uint64_t &these = v >= 64 ? cells.wide : cells.thin;
        if (reach >= v)
            these = plus(these, reach - v + 1);
    }
    return cells;
}

// The dynamic programme for one group: pieces thinnest first, for each
// piece and each total it reaches whether taking it is among the
// fewest-blade ways to that total (kept as bits, for finding the blades
// afterwards). Among equal ways the later piece is taken, so the blades
// found are the thickest.
class Table {
public:
    // The totals run on past the last by a word: a piece's sweep always
    // works a whole word, which the compiler turns into a few wide steps
    // at any optimisation, and past the last no total is reached.
    explicit Table(const Group &group) : m_group(group), m_fewest(group.last + 1 + 64, kNoStack)
    {
        m_fewest[0] = 0;
        std::size_t reach = 0; // the largest total the pieces so far can make, in steps
        m_takes.resize(group.lengths.size());
        for (std::size_t i = 0; i < group.lengths.size(); ++i) {
            const std::size_t v = group.lengths[i];
            reach = std::min(reach + v, group.last);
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
                takes.bits[word] = v >= 64 ? sweep(m_fewest.data() + low, m_fewest.data() + low - v)
                                           : stepByStep(m_fewest.data() + low, v, count);
            }
        }
    }

    // The fewest blades at each total up to the last, kNoStack where none reaches it.
    std::span<const BladeCount> fewest() const { return {m_fewest.data(), m_group.last + 1}; }
    std::int64_t step() const { return m_group.step; }

    // The pieces of the chosen stack at `total` steps, as places in the
    // drawer, thickest first.
    std::vector<std::size_t> pieces(std::size_t total) const
    {
        std::vector<std::size_t> taken;
        for (std::size_t i = m_takes.size(); i-- > 0;) {
            const Takes &takes = m_takes[i];
            if (total < takes.from)
                continue;
            const std::size_t bit = total - takes.from;
            if (bit / 64 < takes.bits.size() && (takes.bits[bit / 64] >> (bit % 64) & 1)) {
                taken.push_back(m_group.places[i]);
                total -= takes.from;
            }
        }
        return taken;
    }

private:
    // The word's 64 totals at `to` and those a piece below at `from`,
    // apart: one bit for each total that takes the piece. Past the piece's
    // reach a total stays as it was: what is a piece below is out of reach.
    KESTROVA_NO_COVERAGE static std::uint64_t sweep(BladeCount *__restrict to, const BladeCount *__restrict from)
    {
        // Plain arrays and operators, no library calls: a fuzzing build
        // would trace each call the loop makes.
        std::uint8_t take[64];
        for (std::size_t k = 0; k < 64; ++k) {
            const auto taking = static_cast<BladeCount>(from[k] + 1); // kNoStack + 1 is more than any count
            take[k] = taking <= to[k];
            to[k] = taking < to[k] ? taking : to[k];
        }
        // Eight flags of a byte each to eight bits: the multiplier moves
        // byte i's low bit to bit 56 + i, no two products meeting.
        std::uint64_t takes = 0;
        for (std::size_t byte = 0; byte < 64; byte += 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, take + byte, 8);
            takes |= ((eight * 0x0102040810204080u) >> 56) << byte;
        }
        return takes;
    }

    // The same for a thin piece, whose totals overlap: the highest first.
    KESTROVA_NO_COVERAGE static std::uint64_t stepByStep(BladeCount *to, std::size_t v, std::size_t count)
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
    const Group &m_group;
    std::vector<BladeCount> m_fewest;
    std::vector<Takes> m_takes;
};

// The best stack of those offered, by the rules and then the thickest
// blades; each offered as a total of each group, in its steps.
class Best {
public:
    Best(const std::vector<Piece> &drawer, const Wanted &wanted, const Table &wide, const Table &narrow)
        : m_drawer(drawer), m_preference(wanted), m_wide(wide), m_narrow(narrow)
    {
    }

    void offer(std::size_t wideTotal, std::size_t narrowTotal)
    {
        const std::int64_t total = static_cast<std::int64_t>(wideTotal) * m_wide.step()
            + static_cast<std::int64_t>(narrowTotal) * m_narrow.step();
        const int blades = m_wide.fewest()[wideTotal] + m_narrow.fewest()[narrowTotal];
        if (m_any && !m_preference.better(total, blades, m_total, m_blades)) {
            if (m_preference.better(m_total, m_blades, total, blades))
                return;
            // As good by the rules: the thicker blades.
            std::vector<std::size_t> pieces = piecesOf(wideTotal, narrowTotal);
            if (!m_piecesKnown)
                m_pieces = piecesOf(m_wideTotal, m_narrowTotal);
            m_piecesKnown = true;
            if (!thickerBlades(pieces, m_pieces, m_drawer))
                return;
            m_pieces = std::move(pieces);
        } else {
            m_piecesKnown = false;
        }
        m_any = true;
        m_total = total;
        m_blades = blades;
        m_wideTotal = wideTotal;
        m_narrowTotal = narrowTotal;
    }

    bool within() const { return m_any && m_preference.isWithin(m_total); }

    Found found() const { return {m_total, m_piecesKnown ? m_pieces : piecesOf(m_wideTotal, m_narrowTotal)}; }

private:
    std::vector<std::size_t> piecesOf(std::size_t wideTotal, std::size_t narrowTotal) const
    {
        std::vector<std::size_t> pieces = m_wide.pieces(wideTotal);
        const std::vector<std::size_t> narrow = m_narrow.pieces(narrowTotal);
        pieces.insert(pieces.end(), narrow.begin(), narrow.end());
        std::sort(pieces.rbegin(), pieces.rend());
        return pieces;
    }

    const std::vector<Piece> &m_drawer;
    const Preference m_preference;
    const Table &m_wide, &m_narrow;
    bool m_any = false;
    std::int64_t m_total = 0;
    int m_blades = 0;
    std::size_t m_wideTotal = 0, m_narrowTotal = 0;
    bool m_piecesKnown = false; // worked out only to compare
    std::vector<std::size_t> m_pieces;
};

// The largest whole number of steps at most `length`, or -1 below 0; and
// the least at least `length`.
std::int64_t stepsAtMost(std::int64_t length, std::int64_t step)
{
    return length < 0 ? -1 - (-length - 1) / step : length / step;
}
std::int64_t stepsAtLeast(std::int64_t length, std::int64_t step)
{
    return length <= 0 ? -(-length / step) : (length - 1) / step + 1;
}

// The nearest: for each total of the narrow group, the wide group's
// totals nearest what is left of the thickness, below and above. Taken
// with the narrow totals from the highest, what is left only grows, so
// each wide total is looked at once at most: below, back from what is left
// to where the last look reached; above, on from what is left.
void offerNearest(Best &best, const Table &wide, const Table &narrow, std::int64_t thickness)
{
    const std::span<const BladeCount> w = wide.fewest(), n = narrow.fewest();
    const auto last = static_cast<std::int64_t>(w.size()) - 1;
    std::int64_t looked = -1, below = -1, above = 0;
    for (std::size_t j = n.size(); j-- > 0;) {
        if (n[j] == kNoStack)
            continue;
        const std::int64_t left = thickness - static_cast<std::int64_t>(j) * narrow.step();
        const std::int64_t upTo = std::min(stepsAtMost(left, wide.step()), last);
        for (std::int64_t t = upTo; t > looked; --t) {
            if (w[static_cast<std::size_t>(t)] != kNoStack) {
                below = t;
                break;
            }
        }
        looked = std::max(looked, upTo);
        above = std::max(above, stepsAtLeast(left, wide.step()));
        while (above <= last && w[static_cast<std::size_t>(above)] == kNoStack)
            ++above;
        if (below >= 0)
            best.offer(static_cast<std::size_t>(below), j);
        if (above <= last && above != below)
            best.offer(static_cast<std::size_t>(above), j);
    }
}

// Within a tolerance: for each total of the narrow group, the fewest
// blades of the wide group's totals within the tolerance of what is left
// (a window that moves up as the narrow totals come down, its least kept
// in a queue); then, for the totals that make the fewest blades in all,
// the wide total of that many blades nearest what is left.
void offerWithin(Best &best, const Table &wide, const Table &narrow, const Wanted &wanted)
{
    const std::span<const BladeCount> w = wide.fewest(), n = narrow.fewest();
    const auto last = static_cast<std::int64_t>(w.size()) - 1;
    struct Fewest {
        std::size_t narrowTotal;
        BladeCount wideBlades;
        std::int64_t from, to; // the window
    };
    std::vector<Fewest> fewest;
    int fewestBlades = kNoStack;
    std::deque<std::size_t> least; // wide totals in the window, their blades increasing
    std::int64_t added = -1;
    for (std::size_t j = n.size(); j-- > 0;) {
        if (n[j] == kNoStack)
            continue;
        const std::int64_t left = wanted.thickness - static_cast<std::int64_t>(j) * narrow.step();
        const std::int64_t from =
            std::max<std::int64_t>(stepsAtLeast(saturatingAdd(left, -*wanted.within), wide.step()), 0);
        const std::int64_t to = std::min(stepsAtMost(saturatingAdd(left, *wanted.within), wide.step()), last);
        if (added < from - 1) { // all in the queue is below the window: on from its start
            least.clear();
            added = from - 1;
        }
        while (added < to) {
            const auto t = static_cast<std::size_t>(++added);
            if (w[t] == kNoStack)
                continue;
            while (!least.empty() && w[least.back()] >= w[t])
                least.pop_back();
            least.push_back(t);
        }
        while (!least.empty() && static_cast<std::int64_t>(least.front()) < from)
            least.pop_front();
        if (least.empty())
            continue;
        const int blades = w[least.front()] + n[j];
        if (blades < fewestBlades) {
            fewestBlades = blades;
            fewest.clear();
        }
        if (blades == fewestBlades)
            fewest.push_back({j, w[least.front()], from, to});
    }
    // The wide totals in the windows, of each count of blades needed, in
    // order: the windows come in order, so each total is looked at once.
    BladeCount most = 0;
    for (const Fewest &f : fewest)
        most = std::max(most, f.wideBlades);
    std::vector<std::uint8_t> needed(most + std::size_t{1}, 0);
    for (const Fewest &f : fewest)
        needed[f.wideBlades] = 1;
    std::vector<std::vector<std::size_t>> ofBlades(most + std::size_t{1});
    std::int64_t looked = -1;
    for (const Fewest &f : fewest) {
        for (std::int64_t t = std::max(looked + 1, f.from); t <= f.to; ++t) {
            const BladeCount blades = w[static_cast<std::size_t>(t)];
            if (blades <= most && needed[blades] != 0)
                ofBlades[blades].push_back(static_cast<std::size_t>(t));
        }
        looked = std::max(looked, f.to);
    }
    // Each one's nearest, below and above: within its window, as the
    // window holds one at least.
    for (const Fewest &f : fewest) {
        const std::vector<std::size_t> &totals = ofBlades[f.wideBlades];
        const std::int64_t left = wanted.thickness - static_cast<std::int64_t>(f.narrowTotal) * narrow.step();
        const std::int64_t atMost = stepsAtMost(left, wide.step());
        const auto above = std::upper_bound(totals.begin(), totals.end(), atMost,
            [](std::int64_t value, std::size_t t) { return value < static_cast<std::int64_t>(t); });
        if (above != totals.end())
            best.offer(*above, f.narrowTotal);
        if (above != totals.begin())
            best.offer(*std::prev(above), f.narrowTotal);
    }
}

} // namespace

bool thickerBlades(
    const std::vector<std::size_t> &a, const std::vector<std::size_t> &b, const std::vector<Piece> &drawer)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const Piece &x = drawer[a[i]], &y = drawer[b[i]];
        if (x.grid != y.grid || x.unit != y.unit)
            return x.grid != y.grid ? x.grid > y.grid : x.unit > y.unit;
    }
    return a.size() > b.size();
}

Cost totalsCost(const std::vector<Piece> &drawer, const Groups &groups, std::int64_t upper)
{
    const Group first = groupOf(drawer, groups.first, upper);
    const Group second = groupOf(drawer, groups.second, upper);
    Cost cost;
    for (const Group *group : {&first, &second}) {
        const Cells cells = cellsOf(*group);
        cost.steps = plus(cost.steps, plus(cells.wide, times(cells.thin, kStepsAThinTotal)));
        // Each total's count of blades, a bit a piece and total, and what
        // the window and the search for the nearest hold.
        cost.bytes = plus(cost.bytes, plus(plus(cells.wide, cells.thin) / 8, group->places.size() * 48));
        cost.bytes = plus(cost.bytes, times(plus(group->last, 1), sizeof(BladeCount) + 2 * sizeof(std::size_t)));
    }
    // Walking the totals, and the stacks as good by the rules, each worked
    // out to compare (at most a few for each total of the narrower group).
    const std::uint64_t pieces = first.places.size() + second.places.size();
    cost.steps = plus(cost.steps, times(4, plus(std::max(first.last, second.last), 1)));
    cost.steps = plus(cost.steps, times(times(2, plus(std::min(first.last, second.last), 1)), pieces + 1));
    return cost;
}

Found searchTotals(const std::vector<Piece> &drawer, const Groups &groups, std::int64_t upper, const Wanted &wanted)
{
    const Group first = groupOf(drawer, groups.first, upper);
    const Group second = groupOf(drawer, groups.second, upper);
    const bool firstWider = first.last >= second.last;
    const Table wide(firstWider ? first : second);
    const Table narrow(firstWider ? second : first);
    Best best(drawer, wanted, wide, narrow);
    offerNearest(best, wide, narrow, wanted.thickness);
    if (wanted.within && best.within())
        offerWithin(best, wide, narrow, wanted);
    return best.found();
}

} // namespace kestrova::calc::stack_search
