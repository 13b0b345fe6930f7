#pragma once

#include "store_locations.h"

#include <shim_stock.h>
#include <stored_lengths.h>

#include <QString>

#include <vector>

namespace kestrova::settings {

// What the shim chart keeps under its own key (Software\Kestrova\ShimChart)
// that other windows use as well: the user's shim stock, read only, and the
// folder a PDF was last saved to, which every window that saves one shares.

// The stock as the chart reads it (its ShimStock entry); the chart's
// starting feeler set in `unit` when none is stored or the entry is not a
// stock of ours.
std::vector<calc::StockShim> storedShimStock(const StoreLocations &where, calc::Unit unit);

// The folder a PDF was last saved to; empty until then.
QString storedPdfFolder(const StoreLocations &where);
// Keeps `folder` as that folder, leaving the chart's other entries alone.
void storePdfFolder(const StoreLocations &where, const QString &folder);

} // namespace kestrova::settings
