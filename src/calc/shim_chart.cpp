/*
 * Builds charts in both directions from the same part: packing from offset, and offset from
 * packing. Each given length goes through packingFor or offsetFor, and swingDiameter then works on
 * the offset, whether that was given or found. A length with no answer keeps its row, with found
 * left empty.
 */
#include "shim_chart.h"

#include "extended.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kestrova::calc {

TenThousandths swingDiameter(TenThousandths diameter, TenThousandths offset)
{
    // Worked in Extended and rounded once, at the end: a diameter of 500000 with an offset of
    // 10000 gives 520000.
    return ext::roundToCount(ext::add(static_cast<Extended>(diameter), ext::mul(2, static_cast<Extended>(offset))));
}

std::uint64_t rowCount(const OffsetRange &range)
{
    assert(range.step > 0 && range.from <= range.to);
    // In unsigned arithmetic, so no span of two 64-bit counts overflows; a
    // range of every count there is (2^64 rows) saturates.
    const auto span = static_cast<std::uint64_t>(range.to) - static_cast<std::uint64_t>(range.from);
    // The division drops a last partial step: 0 to 10 by 4 gives 10 / 4 = 2 steps, so 3 rows at 0,
    // 4 and 8, and 10 itself gets none.
    const std::uint64_t steps = span / static_cast<std::uint64_t>(range.step);
    return steps == UINT64_MAX ? steps : steps + 1;
}

std::vector<ChartRow> offsetChart(const PartInJaws &part, const OffsetRange &range)
{
    std::vector<ChartRow> rows;
    const std::uint64_t count = rowCount(range);
    rows.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        // Every row lies between from and to, so this never leaves the range.
        const auto given = static_cast<TenThousandths>(
            static_cast<std::uint64_t>(range.from) + i * static_cast<std::uint64_t>(range.step));
        ChartRow row{given, std::nullopt};
        if (const auto packing = packingFor(part, given))
            row.found = ChartFinding{*packing, swingDiameter(part.diameter, given)};
        rows.push_back(row);
    }
    return rows;
}

std::vector<ChartRow> packingChart(const PartInJaws &part, std::span<const TenThousandths> packings)
{
    std::vector<ChartRow> rows;
    rows.reserve(packings.size());
    for (const TenThousandths packing : packings) {
        ChartRow row{packing, std::nullopt};
        // Here the swing follows from the offset found, not from the length given.
        if (const auto offset = offsetFor(part, packing))
            row.found = ChartFinding{*offset, swingDiameter(part.diameter, *offset)};
        rows.push_back(row);
    }
    return rows;
}

} // namespace kestrova::calc
