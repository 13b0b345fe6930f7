/*
 * Reads and writes the stored text of a shim stock, converts its thicknesses for a chart and
 * supplies ready-made sets. The reader walks the items between semicolons, carrying the current
 * unit forward and remembering whether the last item added a shim, since a count belongs to the
 * shim straight before it. The writer mirrors this by naming a unit where it changes and putting
 * the count after its shim. Both use the same mark and the same upper limit for counts.
 */
#include "shim_stock.h"

#include "length_text.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

namespace kestrova::calc {

namespace {

constexpr char16_t kHeldMark = u'x';

// "x2": how many of the shim before it the drawer holds; nothing for any
// other text.
std::optional<int> heldIn(std::u16string_view item)
{
    // Four characters are the mark and at most three digits, so held stays at 999 or below and
    // cannot overflow. Leading zeros pass: "x007" is 7.
    if (item.empty() || item.front() != kHeldMark || item.size() < 2 || item.size() > 4)
        return std::nullopt;
    int held = 0;
    for (const char16_t c : item.substr(1)) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        held = held * 10 + (c - u'0');
    }
    if (held < 1 || held > kMostOfABlade)
        return std::nullopt;
    return held;
}

bool isHeldItem(std::u16string_view item) { return !item.empty() && item.front() == kHeldMark; }

} // namespace

std::optional<std::vector<StockShim>> readShimStock(std::u16string_view stored, std::size_t most)
{
    std::vector<StockShim> stock;
    std::optional<Unit> unit;
    bool first = true;
    bool shimBefore = false; // the item before was a shim read into the stock
    std::size_t start = 0;
    // The <= lets an empty text through once, to be refused for naming no unit. The last item ends
    // at the text's size, which puts start one past it and ends the loop.
    while (start <= stored.size()) {
        const std::size_t end = std::min(stored.find(u';', start), stored.size());
        std::u16string_view item = stored.substr(start, end - start);
        start = end + 1;
        // A prefix that names no unit stays part of the item, and the unit before it stays in
        // force.
        if (const std::size_t colon = item.find(u':'); colon != std::u16string_view::npos) {
            if (const std::optional<Unit> named = unitNamed(item.substr(0, colon))) {
                unit = named;
                item = item.substr(colon + 1);
            }
        }
        // Past this check unit holds a value, which the uses of *unit below rely on.
        if (first && !unit)
            return std::nullopt;
        first = false;
        // Cleared for every item, so a skipped one cuts off the count after it: in
        // "mm:0.050;0.050;x2" the second 0.050 is a duplicate, x2 then follows no added shim, and
        // the blade stays held once.
        const bool after = std::exchange(shimBefore, false);
        if (isHeldItem(item)) {
            if (const std::optional<int> held = heldIn(item); held && after)
                stock.back().held = *held;
            continue;
        }
        const PlainLength length = readPlainLength(item);
        if (item.empty() || length.status != PlainLength::Status::Read || length.count <= 0)
            continue;
        const auto same = [&](const StockShim &shim) { return shim.unit == *unit && shim.count == length.count; };
        if (std::find_if(stock.begin(), stock.end(), same) != stock.end())
            continue;
        // Checked when a further new shim turns up, not when the stock fills, so the count after
        // the last shim kept is still read.
        if (stock.size() >= most)
            break;
        stock.push_back({*unit, length.count});
        shimBefore = true;
    }
    return stock;
}

std::u16string shimStockText(const std::vector<StockShim> &stock, Unit emptyUnit)
{
    if (stock.empty())
        return std::u16string(unitName(emptyUnit)) + u':';
    std::u16string text;
    std::optional<Unit> unit;
    for (const StockShim &shim : stock) {
        if (!text.empty())
            text += u';';
        // An empty optional differs from every unit, so the first shim always writes its unit's
        // name.
        if (shim.unit != unit) {
            unit = shim.unit;
            text += std::u16string(unitName(shim.unit)) + u':';
        }
        text += plainLengthText(shim.count, kPointFormat);
        if (shim.held > 1) {
            text += u';';
            text += kHeldMark;
            // The reader drops a count above the limit altogether and would leave the blade held
            // once, so a larger one is written as the limit.
            for (const char c : std::to_string(std::min(shim.held, kMostOfABlade)))
                text += static_cast<char16_t>(c);
        }
    }
    return text;
}

TenThousandths thicknessIn(const StockShim &shim, Unit unit)
{
    if (shim.unit == unit)
        return shim.count;
    // The text is written and read back in one format, so the separators agree and the result
    // carries the rounding of that text.
    return countOfEntryText(unitSwitchText(shim.count, static_cast<int>(unit), kPointFormat), kPointFormat);
}

std::vector<TenThousandths> thicknessesIn(const std::vector<StockShim> &stock, Unit unit)
{
    std::vector<TenThousandths> thicknesses;
    for (const StockShim &shim : stock) {
        if (const TenThousandths thickness = thicknessIn(shim, unit); thickness > 0) // 0.001 mm is no inch shim
            thicknesses.push_back(thickness);
    }
    // Blades entered in different units can convert to the same thickness. Sorting puts equal ones
    // side by side, which std::unique needs in order to drop them.
    std::sort(thicknesses.begin(), thicknesses.end());
    thicknesses.erase(std::unique(thicknesses.begin(), thicknesses.end()), thicknesses.end());
    return thicknesses;
}

std::vector<StockShim> commonStock(CommonStock set, Unit unit)
{
    std::vector<StockShim> stock;
    const auto add = [&stock](Unit in, std::initializer_list<TenThousandths> counts) {
        for (const TenThousandths count : counts)
            stock.push_back({in, count});
    };
    switch (set) {
    case CommonStock::StartingFeelers:
        if (unit == Unit::Inch)
            add(Unit::Inch, {20, 50, 100, 200, 300, 500});
        else
            add(Unit::Millimetre, {500, 1000, 2000, 3000, 5000, 10000});
        break;
    case CommonStock::MetricFeelers:
        add(Unit::Millimetre,
            {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1300, 1500, 1800, 2000, 2300, 2500, 2800, 3000, 3300, 3800,
                4000, 4500, 5000, 5500, 6000, 6300, 6500, 7000, 7500, 8000, 8500, 9000, 10000});
        break;
    case CommonStock::InchFeelers:
        for (TenThousandths count = 20; count <= 250; count += 10)
            stock.push_back({Unit::Inch, count});
        add(Unit::Inch, {280, 300, 320, 350, 380, 400, 450, 500});
        break;
    case CommonStock::GaugeBlocks:
        // 0.5 and 1.0 belong to the 0.5 series but come before 1.005 to keep the set thinnest
        // first, so the second loop starts at 1.5. In all 3 + 49 + 47 + 4 = 103 blocks.
        add(Unit::Millimetre, {5000, 10000, 10050});
        for (TenThousandths count = 10100; count <= 14900; count += 100)
            stock.push_back({Unit::Millimetre, count});
        for (TenThousandths count = 15000; count <= 245000; count += 5000)
            stock.push_back({Unit::Millimetre, count});
        add(Unit::Millimetre, {250000, 500000, 750000, 1000000});
        break;
    }
    return stock;
}

} // namespace kestrova::calc
