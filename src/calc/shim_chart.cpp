#include "shim_chart.h"

#include "extended.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kestrova::calc {

// With R the radius, e the offset, w the jaw width and P the packing:
//
//   Flat faces, while w > sqrt(3) e:  P = 1.5 e, so e = P / 1.5.
//
//   Edges, otherwise:  P = 1.5 e - R + sqrt(4R^2 - (sqrt(3) e - w)^2) / 2.
//   Put u = sqrt(3) e - w (from 0 where the regimes meet to R at the
//   fall-through limit) and c = 2(P + R) - sqrt(3) w. Then
//   c - sqrt(3) u = sqrt(4R^2 - u^2); squared, 4u^2 - 2 sqrt(3) c u + c^2 - 4R^2 = 0,
//   whose root in [0, R] is u = (sqrt(3) c - sqrt(16R^2 - c^2)) / 4
//   (the other root is sqrt(3) R or more), and e = (u + w) / sqrt(3).
//   For an exact P, 16R^2 - c^2 is positive: c is at most 2 sqrt(3) R. A
//   packing rounded to a count can carry c a little past 4R where R is 0
//   or 1 count; the root is then taken as 0, its value at the limit.
//
//   The regimes meet at e = w / sqrt(3), where both give P = sqrt(3) w / 2
//   (u = 0, c = 2R); a packing below that thickness is on the flat faces.
std::optional<TenThousandths> offsetFor(const PartInJaws &part, TenThousandths packing)
{
    const TenThousandths lastOffset = largestHoldingOffset(part);
    if (packing > *packingFor(part, lastOffset))
        return std::nullopt;

    const auto R = static_cast<Extended>(radiusOf(part.diameter));
    const auto P = static_cast<Extended>(packing);
    const auto W = static_cast<Extended>(part.width);
    const Extended sqrt3 = ext::sqrt3();

    const Extended flat = ext::div(P, 1.5L);
    Extended offset = 0;
    if (W > ext::mul(sqrt3, flat)) {
        offset = flat;
    } else {
        const Extended c = ext::sub(ext::mul(2, ext::add(P, R)), ext::mul(sqrt3, W));
        const Extended root = ext::sqrt(std::max<Extended>(ext::sub(ext::mul(ext::mul(16, R), R), ext::mul(c, c)), 0));
        const Extended u = ext::div(ext::sub(ext::mul(sqrt3, c), root), 4);
        offset = ext::div(ext::add(u, W), sqrt3);
    }
    // Rounding can carry a packing just under the limit's one past the limit.
    return std::min(ext::roundToCount(offset), lastOffset);
}

TenThousandths swingDiameter(TenThousandths diameter, TenThousandths offset)
{
    return ext::roundToCount(ext::add(static_cast<Extended>(diameter), ext::mul(2, static_cast<Extended>(offset))));
}

std::uint64_t rowCount(const OffsetRange &range)
{
    assert(range.step > 0 && range.from <= range.to);
    // In unsigned arithmetic, so no span of two 64-bit counts overflows; a
    // range of every count there is (2^64 rows) saturates.
    const auto span = static_cast<std::uint64_t>(range.to) - static_cast<std::uint64_t>(range.from);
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
        if (const auto offset = offsetFor(part, packing))
            row.found = ChartFinding{*offset, swingDiameter(part.diameter, *offset)};
        rows.push_back(row);
    }
    return rows;
}

} // namespace kestrova::calc
