#include "shim_stock.h"

#include "length_text.h"

#include <algorithm>

namespace kestrova::calc {

std::optional<std::vector<StockShim>> readShimStock(std::u16string_view stored, std::size_t most)
{
    std::vector<StockShim> stock;
    std::optional<Unit> unit;
    bool first = true;
    std::size_t start = 0;
    while (start <= stored.size() && stock.size() < most) {
        const std::size_t end = std::min(stored.find(u';', start), stored.size());
        std::u16string_view item = stored.substr(start, end - start);
        start = end + 1;
        if (const std::size_t colon = item.find(u':'); colon != std::u16string_view::npos) {
            if (const std::optional<Unit> named = unitNamed(item.substr(0, colon))) {
                unit = named;
                item = item.substr(colon + 1);
            }
        }
        if (first && !unit)
            return std::nullopt;
        first = false;
        const PlainLength length = readPlainLength(item);
        if (item.empty() || length.status != PlainLength::Status::Read || length.count <= 0)
            continue;
        const StockShim shim{*unit, length.count};
        if (std::find(stock.begin(), stock.end(), shim) == stock.end())
            stock.push_back(shim);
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
        if (shim.unit != unit) {
            unit = shim.unit;
            text += std::u16string(unitName(shim.unit)) + u':';
        }
        text += plainLengthText(shim.count, kPointFormat);
    }
    return text;
}

TenThousandths thicknessIn(const StockShim &shim, Unit unit)
{
    if (shim.unit == unit)
        return shim.count;
    return countOfEntryText(unitSwitchText(shim.count, static_cast<int>(unit), kPointFormat), kPointFormat);
}

std::vector<TenThousandths> thicknessesIn(const std::vector<StockShim> &stock, Unit unit)
{
    std::vector<TenThousandths> thicknesses;
    for (const StockShim &shim : stock) {
        if (const TenThousandths thickness = thicknessIn(shim, unit); thickness > 0) // 0.001 mm is no inch shim
            thicknesses.push_back(thickness);
    }
    std::sort(thicknesses.begin(), thicknesses.end());
    thicknesses.erase(std::unique(thicknesses.begin(), thicknesses.end()), thicknesses.end());
    return thicknesses;
}

} // namespace kestrova::calc
