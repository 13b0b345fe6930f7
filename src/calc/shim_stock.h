#pragma once

#include "stored_lengths.h"
#include "tenthousandths.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::calc {

// A user's shim stock, each shim kept in the unit it was entered in, so
// that opening a chart in the other unit and back changes no digit. The
// stock is stored as "mm:0.500;1.000;inch:0.020": a unit name and a colon
// before the first shim and wherever the unit changes, three decimals with
// '.'. A stock of one unit reads and writes as it always has ("mm:0.500;1.000").

struct StockShim {
    Unit unit = Unit::Millimetre;
    TenThousandths count = 0; // in its own unit
    bool operator==(const StockShim &) const = default;
};

// Reads a stored stock, strictly: a shim that is not a plain positive
// length, or that is there already, is left out and the rest kept, up to
// `most` shims. Nothing when the text does not start with a unit: not a
// stock of ours.
std::optional<std::vector<StockShim>> readShimStock(std::u16string_view stored, std::size_t most);

// The stock as stored; an empty stock is the unit's name and a colon.
std::u16string shimStockText(const std::vector<StockShim> &stock, Unit emptyUnit);

// A shim's thickness in `unit`, converted as the calculator converts its
// entries when the unit is switched.
TenThousandths thicknessIn(const StockShim &shim, Unit unit);

// The thicknesses a chart in `unit` lists: thinnest first, each once, none
// that is 0 in that unit.
std::vector<TenThousandths> thicknessesIn(const std::vector<StockShim> &stock, Unit unit);

} // namespace kestrova::calc
