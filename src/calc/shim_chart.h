#pragma once

#include "chuck.h"
#include "tenthousandths.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kestrova::calc {

// The other way round from the packing calculation: what a packing of a
// given thickness does to the part, and charts of both. All lengths are
// counts in the selected unit.

// The circle the part's far edge sweeps about the spindle axis: D + 2 x offset.
TenThousandths swingDiameter(TenThousandths diameter, TenThousandths offset);

// What a chart row finds for the length it is given (the packing for an
// offset, the offset for a packing) and the swing diameter that follows.
struct ChartFinding {
    TenThousandths length = 0;
    TenThousandths swing = 0;
};

// One row of a chart: the length given and what it gives, or nothing when
// the part falls through.
struct ChartRow {
    TenThousandths given = 0;
    std::optional<ChartFinding> found;
};

// The most rows a chart has: a range or a shim stock is kept within it.
inline constexpr std::uint64_t kMostChartRows = 10'000;

// Offsets from..to (both included when the step meets to) by step.
struct OffsetRange {
    TenThousandths from = 0;
    TenThousandths to = 0;
    TenThousandths step = 1;
};

// The rows a range has; it needs step > 0 and from <= to. Check it before
// asking for a chart: every row is built.
std::uint64_t rowCount(const OffsetRange &range);

std::vector<ChartRow> offsetChart(const PartInJaws &part, const OffsetRange &range);
std::vector<ChartRow> packingChart(const PartInJaws &part, std::span<const TenThousandths> packings);

} // namespace kestrova::calc
