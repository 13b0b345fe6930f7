#include "shim_chart_store.h"

#include <shim_chart.h>

namespace kestrova::settings {

namespace {

// The chart's settings component: its key and its entries' names.
const std::u16string kChartKey = u"Software\\Kestrova\\ShimChart";
const std::u16string kStockEntry = u"ShimStock";
const std::u16string kPdfFolderEntry = u"PdfFolder";

// An entry of the chart's key; empty when there is none or no store at all.
std::u16string readEntry(const StoreLocations &where, const std::u16string &name)
{
    std::unique_ptr<SettingsStore> store;
    try {
        store = openRegistryStore(where, kChartKey);
    } catch (...) {
        return {};
    }
    std::u16string text;
    try {
        text = store->read(name);
    } catch (...) {
        // not a text: as if there were none
    }
    store->close();
    return text;
}

} // namespace

std::vector<calc::StockShim> storedShimStock(const StoreLocations &where, calc::Unit unit)
{
    if (auto stock = calc::readShimStock(readEntry(where, kStockEntry), calc::kMostChartRows))
        return std::move(*stock);
    return calc::commonStock(calc::CommonStock::StartingFeelers, unit);
}

QString storedPdfFolder(const StoreLocations &where)
{
    return QString::fromStdU16String(readEntry(where, kPdfFolderEntry));
}

void storePdfFolder(const StoreLocations &where, const QString &folder)
{
    std::unique_ptr<SettingsStore> store;
    try {
        store = openRegistryStore(where, kChartKey);
    } catch (...) {
        return; // no store at all: nothing is kept
    }
    try {
        store->write(kPdfFolderEntry, folder.toStdU16String());
    } catch (...) {
        // refused: the folder is simply not remembered
    }
    store->close();
}

} // namespace kestrova::settings
