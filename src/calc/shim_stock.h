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
//
// A blade the drawer holds more than one of is followed by an item of its
// own, 'x' and how many: "mm:0.050;x2;0.100" is two 0.050 blades and one
// 0.100. A blade held once is written as it always was, so a stock of
// single blades reads and writes byte for byte as before; an older reader
// leaves the "x2" out as an entry it cannot read and keeps the blade.

// The most of one blade a stock holds.
inline constexpr int kMostOfABlade = 999;

struct StockShim {
    Unit unit = Unit::Millimetre;
    TenThousandths count = 0; // in its own unit
    int held = 1;             // how many of it the drawer holds, 1 to kMostOfABlade
    bool operator==(const StockShim &) const = default;
};

// Reads a stored stock, strictly: a shim that is not a plain positive
// length, or that is there already, is left out and the rest kept, up to
// `most` shims; so is a count that is not 'x' and a whole number from 1 to
// kMostOfABlade straight after a shim read (the shim is then held once).
// Nothing when the text does not start with a unit: not a stock of ours.
std::optional<std::vector<StockShim>> readShimStock(std::u16string_view stored, std::size_t most);

// The stock as stored; an empty stock is the unit's name and a colon.
std::u16string shimStockText(const std::vector<StockShim> &stock, Unit emptyUnit);

// A shim's thickness in `unit`, converted as the calculator converts its
// entries when the unit is switched.
TenThousandths thicknessIn(const StockShim &shim, Unit unit);

// The thicknesses a chart in `unit` lists: thinnest first, each once, none
// that is 0 in that unit.
std::vector<TenThousandths> thicknessesIn(const std::vector<StockShim> &stock, Unit unit);

// Sets to start a stock from.
enum class CommonStock {
    StartingFeelers, // the chart's first stock in its unit: mm 0.050 to 1.000, inch 0.002 to 0.050 (6 blades)
    MetricFeelers,   // a 32-blade metric feeler set, 0.020 to 1.000 mm
    InchFeelers,     // a 32-blade inch feeler set, 0.002 to 0.050 inch
    GaugeBlocks,     // the 103-piece metric gauge-block set: 1.005; 1.01 to 1.49 by 0.01; 0.5 to 24.5 by 0.5;
                     // 25, 50, 75, 100 mm
};
// The set, thinnest first, each blade held once; `unit` chooses the
// starting feelers' unit and nothing else.
std::vector<StockShim> commonStock(CommonStock set, Unit unit);

} // namespace kestrova::calc
