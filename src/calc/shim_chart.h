#pragma once

#include "tenthousandths.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kestrova::calc {

// The other way round from the packing calculation: what a packing of a
// given thickness does to a part of diameter D in jaws of width W, and how
// far a part can be packed out before it falls between the unpacked jaws.
// All lengths are counts in the selected unit.

// The largest offset that still holds the part, (R + W) / sqrt(3) rounded
// down to a count, and the packing that gives it.
struct FallThroughLimit {
    TenThousandths offset = 0;
    TenThousandths packing = 0;
};
FallThroughLimit fallThroughLimit(TenThousandths diameter, TenThousandths width);

// The offset whose packing, by the packing calculation, is `packing`; the
// exact inverse rounded to a count. Nothing when a packing that thick lets
// the part fall through (it is thicker than the limit's packing).
std::optional<TenThousandths> offsetFor(TenThousandths diameter, TenThousandths packing, TenThousandths width);

// The circle the part's far edge sweeps about the spindle axis: D + 2 x offset.
TenThousandths swingDiameter(TenThousandths diameter, TenThousandths offset);

// One row of a chart: the length given (an offset or a packing) and what
// follows from it, or nothing for both when the part falls through.
struct ChartRow {
    TenThousandths given = 0;
    std::optional<TenThousandths> found; // the packing for an offset, the offset for a packing
    std::optional<TenThousandths> swing;
};

// Offsets from..to (both included when the step meets to) by step.
struct OffsetRange {
    TenThousandths from = 0;
    TenThousandths to = 0;
    TenThousandths step = 1;
};

// The rows a range has; it needs step > 0 and from <= to. Check it before
// asking for a chart: every row is built.
std::uint64_t rowCount(const OffsetRange &range);

std::vector<ChartRow> offsetChart(TenThousandths diameter, TenThousandths width, const OffsetRange &range);
std::vector<ChartRow> packingChart(
    TenThousandths diameter, TenThousandths width, std::span<const TenThousandths> packings);

} // namespace kestrova::calc
