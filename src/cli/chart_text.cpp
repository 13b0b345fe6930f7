/*
 * Lays chart rows out as text, either as an aligned table or as comma-separated lines. Both forms
 * take their titles and cells from the same two helpers, so the column order and the fall-through
 * wording agree. The table alone adds units and a summary sentence.
 */
#include "chart_text.h"

#include "lengths.h"

#include <algorithm>
#include <array>

namespace kestrova::cli {

namespace {

constexpr char kFallThrough[] = "fall-through";

using Line = std::array<std::string, 3>;

Line headerOf(ChartKind kind)
{
    return kind == ChartKind::ByOffset ? Line{"offset", "packing", "swing"} : Line{"packing", "offset", "swing"};
}

Line cellsOf(const calc::ChartRow &row)
{
    // A row with no result has nothing to dereference, so this test must come before the computed
    // cells are read.
    if (!row.found)
        return {number(row.given), kFallThrough, kFallThrough};
    return {number(row.given), number(row.found->length), number(row.found->swing)};
}

} // namespace

std::string chartAsTable(ChartKind kind, const std::vector<calc::ChartRow> &rows, const Request &request,
    const calc::FallThroughLimit &limit)
{
    const std::string unitName = nameOf(request.unit);
    std::vector<Line> lines;
    Line header = headerOf(kind);
    for (std::string &title : header)
        title += " (" + unitName + ")";
    lines.push_back(header);
    for (const calc::ChartRow &row : rows)
        lines.push_back(cellsOf(row));

    // A column is as wide as its longest cell, title included, so every line has to be gathered
    // before the first is written.
    std::array<std::size_t, 3> widths{};
    for (const Line &line : lines) {
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], line[i].size());
    }
    std::string out = "Part diameter " + numberWithMark(request.part.diameter, request.unit) + ", jaw width "
        + numberWithMark(request.part.width, request.unit) + "; the part falls through beyond an offset of "
        + numberWithMark(limit.offset, request.unit) + " (packing " + numberWithMark(limit.packing, request.unit)
        + ").\n";
    for (const Line &line : lines) {
        std::string text;
        // Cells are padded on the left, which lines up the decimals. In a column 8 wide, "1.500"
        // gets 3 spaces, plus 2 as a gap unless the column is the first.
        for (std::size_t i = 0; i < widths.size(); ++i)
            text += std::string(widths[i] - line[i].size() + (i == 0 ? 0 : 2), ' ') + line[i];
        out += text + "\n";
    }
    return out;
}

std::string chartAsCsv(ChartKind kind, const std::vector<calc::ChartRow> &rows)
{
    const Line header = headerOf(kind);
    std::string out = header[0] + "," + header[1] + "," + header[2] + "\n";
    for (const calc::ChartRow &row : rows) {
        const Line cells = cellsOf(row);
        out += cells[0] + "," + cells[1] + "," + cells[2] + "\n";
    }
    return out;
}

} // namespace kestrova::cli
