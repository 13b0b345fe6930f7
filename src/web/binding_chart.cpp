// The shim chart, the drawer and its stacks, as the desktop's chart window
// works them out.
#include "binding.h"

#include <chuck.h>
#include <length_in_unit.h>
#include <shim_chart.h>
#include <shim_stack.h>
#include <shim_stock.h>
#include <stack_fit.h>
#include <stock_counts.h>
#include <utf8.h>

#include <algorithm>
#include <array>

using namespace kestrova;
using web::Json;

namespace {

constexpr calc::TenThousandths kReadablePage = 25; // rows the default step aims at

// The smallest step of 1, 2 or 5 times a power of ten (at least 0.001)
// that shows the whole range in about a page of rows.
calc::TenThousandths readableStep(calc::TenThousandths span)
{
    for (calc::TenThousandths power = 10;; power *= 10) {
        for (const calc::TenThousandths factor : {1, 2, 5}) {
            if (span / (factor * power) <= kReadablePage || power > INT64_MAX / 100)
                return factor * power;
        }
    }
}

std::u16string fromUtf8(const char *utf8) { return text::fromUtf8(utf8 ? utf8 : ""); }

void sortThinnestFirst(std::vector<calc::StockShim> &stock)
{
    std::stable_sort(stock.begin(), stock.end(), [](const calc::StockShim &a, const calc::StockShim &b) {
        const std::int64_t aLength = calc::gridLength(a.count, a.unit), bLength = calc::gridLength(b.count, b.unit);
        return aLength != bLength ? aLength < bLength : a.unit < b.unit;
    });
}

// The drawer as stored; a text that is no stock of ours is an empty drawer.
std::vector<calc::StockShim> drawerOf(const char *stored)
{
    auto stock = calc::readShimStock(fromUtf8(stored), calc::kMostChartRows);
    if (!stock)
        return {};
    sortThinnestFirst(*stock);
    return std::move(*stock);
}

std::string storedAnswer(const std::vector<calc::StockShim> &stock, calc::Unit emptyUnit)
{
    return Json().text("stored", calc::shimStockText(stock, emptyUnit)).done();
}

// The tolerance in its own unit; nothing when its entry is empty.
std::optional<calc::LengthInUnit> toleranceOf(const char *entry, int unitIndex, web::Entries &entries)
{
    const auto count = entries.optional("within", entry);
    if (!count)
        return std::nullopt;
    return calc::LengthInUnit{web::unitOf(unitIndex), *count};
}

std::optional<calc::Stack> stackFor(calc::TenThousandths wanted, calc::Unit unit,
    const std::vector<calc::StockShim> &stock, const std::optional<calc::LengthInUnit> &within)
{
    return within ? calc::stackFor(wanted, unit, stock, *within) : calc::stackFor(wanted, unit, stock, std::nullopt);
}

std::u16string bladeWithMark(const calc::StockShim &blade) { return web::lengthWithMark(blade.count, blade.unit); }

// A stack for the page to word: its blades thickest first in groups of
// one length ({"blade":"0.050mm","times":2}), the total, and how far it is
// from the thickness wanted ("off", or "lessThan" when under a thousandth
// off shows as 0.000), and "misses" where it misses it (calc::stackFit).
std::string stackJson(const calc::Stack &stack, calc::Unit unit, const std::optional<calc::LengthInUnit> &within)
{
    std::vector<std::string> groups;
    int blades = 0;
    for (auto from = stack.blades.begin(); from != stack.blades.end();) {
        int taken = 0;
        auto to = from;
        for (; to != stack.blades.end() && to->unit == from->unit && to->count == from->count; ++to)
            taken += to->held;
        blades += taken;
        groups.push_back(Json().text("blade", bladeWithMark(*from)).number("times", taken).done());
        from = to;
    }
    Json json;
    json.raw("groups", web::array(groups))
        .number("blades", blades)
        .text("total", web::lengthWithMark(stack.total, unit))
        .flag("exact", stack.exact)
        .flag("over", stack.over);
    const calc::TenThousandths off = stack.fromWanted < 0 ? -stack.fromWanted : stack.fromWanted;
    if (web::lengthAlone(off) == web::lengthAlone(0))
        json.text("lessThan", web::lengthWithMark(10, unit));
    else
        json.text("off", web::lengthWithMark(off, unit));
    if (within && !stack.within)
        json.text("noneWithin", web::lengthWithMark(within->count, within->unit));
    // Far from its shim: the page says so as plainly as it shows the stack.
    if (calc::stackFit(stack, within.has_value()).misses)
        json.flag("misses", true);
    return json.done();
}

std::string tooDeep() { return Json().flag("tooDeep", true).done(); }

// A pasted drawer as one line: what a copy adds round it (a line end,
// blanks) is no part of it, and a line break between blades (a drawer
// written out a blade a line, or wrapped by a message) parts them as ';' does.
std::u16string oneLine(std::u16string_view pasted)
{
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    std::u16string text;
    std::size_t start = 0;
    while (start <= pasted.size()) {
        std::size_t end = pasted.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            end = pasted.size();
        std::u16string_view line = pasted.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && blank(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && blank(line.back()))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (!text.empty() && text.back() != u';' && line.front() != u';')
            text += u';';
        text += line;
    }
    return text;
}

} // namespace

// The blades of a stored drawer, thinnest first: {"blades":[{"blade":
// "0.050mm","thickness":"0.050","unit":1,"held":2},...],"count":<blades
// in all>,"stored":<the drawer as stored now>}.
KESTROVA_EXPORT const char *kestrova_drawer(const char *stored, int unit)
{
    return web::guarded([&] {
        const std::vector<calc::StockShim> stock = drawerOf(stored);
        std::vector<std::string> blades;
        int count = 0;
        for (const calc::StockShim &blade : stock) {
            count += blade.held;
            blades.push_back(Json()
                                 .text("blade", bladeWithMark(blade))
                                 .text("thickness", web::lengthAlone(blade.count))
                                 .number("unit", blade.unit == calc::Unit::Inch ? 0 : 1)
                                 .number("held", blade.held)
                                 .done());
        }
        return Json()
            .raw("blades", web::array(blades))
            .number("count", count)
            .text("stored", calc::shimStockText(stock, web::unitOf(unit)))
            .done();
    });
}

// A drawer pasted in, read strictly: {"stored":<the text on one line, less
// the blanks round it>}, or {"refused":<why>,
// "item":<the first item that does not read>} with why one of "notStock"
// (no unit first), "notLength", "twice" (a blade listed already), "held"
// (a count that is not x1 to x999 straight after a blade), "full".
KESTROVA_EXPORT const char *kestrova_drawer_paste(const char *pasted)
{
    return web::guarded([&] {
        const std::u16string text = oneLine(fromUtf8(pasted));
        const auto refused = [](std::string_view why, std::u16string_view item) {
            return Json().text("refused", why).text("item", item).done();
        };
        std::vector<calc::StockShim> stock;
        std::optional<calc::Unit> unit;
        bool shimBefore = false;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find(u';', start), text.size());
            const std::u16string_view whole = std::u16string_view(text).substr(start, end - start);
            std::u16string_view item = whole;
            start = end + 1;
            if (const std::size_t colon = item.find(u':'); colon != std::u16string_view::npos) {
                const auto named = calc::unitNamed(item.substr(0, colon));
                if (!named)
                    return refused(unit ? "notLength" : "notStock", whole);
                unit = named;
                item = item.substr(colon + 1);
            }
            if (!unit)
                return refused("notStock", whole);
            if (item.empty() && end == text.size() && stock.empty())
                break; // "mm:", an empty drawer
            const bool after = std::exchange(shimBefore, false);
            if (!item.empty() && item.front() == u'x') {
                const calc::PlainLength held = calc::readPlainLength(item.substr(1));
                const bool count = held.status == calc::PlainLength::Status::Read && held.count % 10000 == 0
                    && held.count >= 10000 && held.count <= calc::kMostOfABlade * 10000LL
                    && item.find(u'.') == std::u16string_view::npos;
                if (!after || !count)
                    return refused("held", item);
                stock.back().held = static_cast<int>(held.count / 10000);
                continue;
            }
            const calc::PlainLength length = calc::readPlainLength(item);
            if (item.empty() || length.status != calc::PlainLength::Status::Read || length.count <= 0)
                return refused("notLength", item);
            const auto same = [&](const calc::StockShim &shim) {
                return shim.unit == *unit && shim.count == length.count;
            };
            if (std::find_if(stock.begin(), stock.end(), same) != stock.end())
                return refused("twice", item);
            if (stock.size() >= calc::kMostChartRows)
                return refused("full", item);
            stock.push_back({*unit, length.count});
            shimBefore = true;
        }
        // Kept as pasted, as the desktop keeps a stored stock it has not
        // edited: copied out again, it is the same text byte for byte.
        return Json().text("stored", text).done();
    });
}

namespace {

// A change to a blade's count (adding to it, or setting it), as the
// drawer's Add and Set count do: {"stored":...,"blade":"0.050mm","held":<held now>},
// or {"problem":"noThickness"|"notACount"|"tooMany"|"heldAlready"|"full",
// "blade":...,"held":n,"most":"999"|"10,000"} with the drawer unchanged.
template <typename Change>
std::string changedCount(const char *stored, const char *thickness, int unit, const char *held, Change change)
{
    std::vector<calc::StockShim> stock = drawerOf(stored);
    const web::Entry entry = web::readEntry(thickness);
    if (entry.status != web::Entry::Status::Read || entry.count <= 0)
        return Json().text("problem", "noThickness").done();
    const calc::BladeCount count = calc::readBladeCount(fromUtf8(held));
    const std::u16string mostOfABlade = calc::wholeNumberText(calc::kMostOfABlade, web::pageFormat());
    if (count.status != calc::BladeCount::Status::Read)
        return Json()
            .text("problem", count.status == calc::BladeCount::Status::TooMany ? "tooMany" : "notACount")
            .text("most", mostOfABlade)
            .done();
    const calc::StockShim shim{web::unitOf(unit), entry.count, count.held};
    const calc::StockChange changed = change(stock, shim, calc::kMostChartRows);
    Json json;
    json.text("blade", bladeWithMark(shim)).number("held", changed.held);
    switch (changed.outcome) {
    case calc::StockChange::Outcome::Done:
        sortThinnestFirst(stock);
        return json.text("stored", calc::shimStockText(stock, shim.unit)).done();
    case calc::StockChange::Outcome::HeldAlready: return json.text("problem", "heldAlready").done();
    case calc::StockChange::Outcome::TooMany: return json.text("problem", "tooMany").text("most", mostOfABlade).done();
    case calc::StockChange::Outcome::Full: break;
    }
    return json.text("problem", "full")
        .text("most", calc::wholeNumberText(calc::kMostChartRows, web::pageFormat()))
        .done();
}

} // namespace

// Adds `held` (an entry) of a blade of `thickness` (an entry, in `unit`) to
// those the drawer holds.
KESTROVA_EXPORT const char *kestrova_drawer_add(const char *stored, const char *thickness, int unit, const char *held)
{
    return web::guarded([&] { return changedCount(stored, thickness, unit, held, calc::addToStock); });
}

// Makes the drawer hold exactly `held` of the blade.
KESTROVA_EXPORT const char *kestrova_drawer_set(const char *stored, const char *thickness, int unit, const char *held)
{
    return web::guarded([&] { return changedCount(stored, thickness, unit, held, calc::setHeldInStock); });
}

// The drawer less its blade at `index` (thinnest first, as listed).
KESTROVA_EXPORT const char *kestrova_drawer_remove(const char *stored, int index, int unit)
{
    return web::guarded([&] {
        std::vector<calc::StockShim> stock = drawerOf(stored);
        if (index >= 0 && static_cast<std::size_t>(index) < stock.size())
            stock.erase(stock.begin() + index);
        return storedAnswer(stock, web::unitOf(unit));
    });
}

// The common sets to start a drawer from, in the order of
// calc::CommonStock: {"sets":[{"count":6,"thinnest":"0.050mm","thickest":"1.000mm","stored":...},...]}.
KESTROVA_EXPORT const char *kestrova_drawer_sets(int unit)
{
    return web::guarded([&] {
        std::vector<std::string> sets;
        for (const calc::CommonStock set : {calc::CommonStock::StartingFeelers, calc::CommonStock::MetricFeelers,
                 calc::CommonStock::InchFeelers, calc::CommonStock::GaugeBlocks}) {
            std::vector<calc::StockShim> stock = calc::commonStock(set, web::unitOf(unit));
            sortThinnestFirst(stock);
            sets.push_back(Json()
                               .number("count", static_cast<std::int64_t>(stock.size()))
                               .text("thinnest", bladeWithMark(stock.front()))
                               .text("thickest", bladeWithMark(stock.back()))
                               .text("stored", calc::shimStockText(stock, web::unitOf(unit)))
                               .done());
        }
        return Json().raw("sets", web::array(sets)).done();
    });
}

// The stack for a thickness (an entry) from the drawer, within the
// tolerance (an entry in `withinUnit`, empty for the nearest):
// {"stack":{...},"wanted":"3.001mm"} as stackJson writes it, or {"tooDeep":true}.
KESTROVA_EXPORT const char *kestrova_stack(
    const char *thickness, int unit, const char *stored, const char *within, int withinUnit)
{
    return web::guarded([&] {
        web::Entries entries;
        const calc::TenThousandths wanted = entries("thickness", thickness);
        const auto tolerance = toleranceOf(within, withinUnit, entries);
        if (const auto problem = entries.problem())
            return *problem;
        const auto stack = stackFor(wanted, web::unitOf(unit), drawerOf(stored), tolerance);
        if (!stack)
            return tooDeep();
        // The thickness searched for as shown, to the thousandth: 3.0005 typed is 3.001 wanted.
        return Json()
            .raw("stack", stackJson(*stack, web::unitOf(unit), tolerance))
            .text("wanted", web::lengthWithMark(wanted, web::unitOf(unit)))
            .done();
    });
}

// The chart's rows by offset, from..to by step (all three empty: 0 to the
// largest offset that holds the part, by a step that shows it in about a
// page), and by the drawer's blades:
// {"part":{"diameter","width"},"limit":{"offset","packing"},
//  "range":{"from","to","step"} (the range used, as entries show it),
//  "rangeProblem":"missing"|"step"|"order"|"tooMany" (then no byOffset),"most":"10,000",
//  "byOffset":[{"given","packing","swing","count"}] (packing and swing null
//  where the part falls through; count the packing's, for its stack),
//  "byPacking":[{"blade","offset","swing","held"}]}. With `packingsShown`
// not 0 "byPacking" is left out: the page shows it already for the same
// part, unit and drawer, and a keystroke in the range need not wait for it.
KESTROVA_EXPORT const char *kestrova_chart(const char *diameter, const char *width, int unit, const char *from,
    const char *to, const char *step, const char *stored, int packingsShown)
{
    return web::guarded([&] {
        web::Entries entries;
        const calc::PartInJaws part{entries("diameter", diameter), entries("width", width)};
        const auto first = entries.optional("from", from), last = entries.optional("to", to),
                   by = entries.optional("step", step);
        if (const auto problem = entries.problem())
            return *problem;
        const calc::Unit chartUnit = web::unitOf(unit);
        const calc::FallThroughLimit limit = calc::fallThroughLimit(part);
        Json json;
        json.raw("part",
                Json()
                    .text("diameter", web::lengthWithMark(part.diameter, chartUnit))
                    .text("width", web::lengthWithMark(part.width, chartUnit))
                    .done())
            .raw("limit",
                Json()
                    .text("offset", web::lengthWithMark(limit.offset, chartUnit))
                    .text("packing", web::lengthWithMark(limit.packing, chartUnit))
                    .done());

        calc::OffsetRange range;
        const bool none = web::readEntry(from).status == web::Entry::Status::Empty
            && web::readEntry(to).status == web::Entry::Status::Empty
            && web::readEntry(step).status == web::Entry::Status::Empty;
        if (none) {
            const calc::TenThousandths end = std::max<calc::TenThousandths>(limit.offset, 0);
            range = {0, end, readableStep(end)};
        } else if (first && last && by) {
            range = {*first, *last, *by};
        }
        json.raw("range",
            Json()
                .text("from", web::lengthAlone(range.from))
                .text("to", web::lengthAlone(range.to))
                .text("step", web::lengthAlone(range.step))
                .done());
        std::string_view problem;
        if (!none && !(first && last && by))
            problem = "missing";
        else if (range.step <= 0)
            problem = "step";
        else if (range.from > range.to)
            problem = "order";
        else if (calc::rowCount(range) > calc::kMostChartRows)
            problem = "tooMany";
        if (!problem.empty()) {
            json.text("rangeProblem", problem)
                .text("most", calc::wholeNumberText(calc::kMostChartRows, web::pageFormat()));
        } else {
            std::vector<std::string> rows;
            for (const calc::ChartRow &row : calc::offsetChart(part, range)) {
                Json cells;
                cells.text("given", web::lengthAlone(row.given));
                if (row.found) {
                    cells.text("packing", web::lengthAlone(row.found->length))
                        .text("swing", web::lengthAlone(row.found->swing))
                        .number("count", row.found->length);
                } else {
                    cells.raw("packing", "null").raw("swing", "null");
                }
                rows.push_back(cells.done());
            }
            json.raw("byOffset", web::array(rows));
        }

        if (packingsShown != 0)
            return json.done();
        // A row for each blade, as exact as a count of the chart's unit: a
        // 0.500 mm blade in an inch chart is 0.0197", beside a 0.020" one.
        const std::vector<calc::StockShim> stock = drawerOf(stored);
        std::vector<calc::TenThousandths> packings;
        for (const calc::StockShim &shim : stock)
            packings.push_back(calc::countOfGrid(calc::gridLength(shim.count, shim.unit), chartUnit));
        const std::vector<calc::ChartRow> byPacking = calc::packingChart(part, packings);
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < byPacking.size(); ++i) {
            const calc::StockShim &blade = stock[i];
            Json cells;
            // A blade of the chart's unit as a length alone, one of the other unit with its mark.
            cells.text("blade", blade.unit == chartUnit ? web::lengthAlone(blade.count) : bladeWithMark(blade));
            if (byPacking[i].found)
                cells.text("offset", web::lengthAlone(byPacking[i].found->length))
                    .text("swing", web::lengthAlone(byPacking[i].found->swing));
            else
                cells.raw("offset", "null").raw("swing", "null");
            rows.push_back(cells.number("held", blade.held).done());
        }
        json.raw("byPacking", web::array(rows));
        return json.done();
    });
}

// A chart row's stack: the stack for a packing count (as kestrova_chart
// gives it) from the drawer, and the offset the stack gives (null where
// the part falls through with it): {"stack":{...},"offset":...} or {"tooDeep":true}.
KESTROVA_EXPORT const char *kestrova_chart_stack(const char *diameter, const char *width, int unit, double packing,
    const char *stored, const char *within, int withinUnit)
{
    return web::guarded([&] {
        web::Entries entries;
        const calc::PartInJaws part{entries("diameter", diameter), entries("width", width)};
        const auto tolerance = toleranceOf(within, withinUnit, entries);
        if (const auto problem = entries.problem())
            return *problem;
        const calc::Unit chartUnit = web::unitOf(unit);
        const auto stack = stackFor(static_cast<calc::TenThousandths>(packing), chartUnit, drawerOf(stored), tolerance);
        if (!stack)
            return tooDeep();
        Json json;
        json.raw("stack", stackJson(*stack, chartUnit, tolerance));
        if (const auto offset = calc::offsetFor(part, stack->total))
            json.text("offset", web::lengthAlone(*offset));
        else
            json.raw("offset", "null");
        return json.done();
    });
}
