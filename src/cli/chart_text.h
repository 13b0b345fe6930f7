#pragma once

#include "options.h"

#include <shim_chart.h>

#include <string>
#include <vector>

namespace kestrova::cli {

// A chart by offset lists offset, packing, swing; one by packing lists
// packing, offset, swing.
enum class ChartKind { ByOffset, ByPacking };

// Aligned columns under a header that names the unit, after a line with
// the part, the jaws and the fall-through limit.
std::string chartAsTable(ChartKind kind, const std::vector<calc::ChartRow> &rows, const Request &request,
    const calc::FallThroughLimit &limit);

// A header row and one line per row, three decimals with '.', no unit
// marks; "fall-through" in both computed fields of a row that falls through.
std::string chartAsCsv(ChartKind kind, const std::vector<calc::ChartRow> &rows);

} // namespace kestrova::cli
