#include "chart_text.h"

#include <packing.h>
#include <utf8.h>

#include <algorithm>
#include <array>

namespace kestrova::cli {

namespace {

constexpr calc::NumberFormat kPointFormat{u'.', u','};
constexpr char kFallThrough[] = "fall-through";

using Line = std::array<std::string, 3>;

Line headerOf(ChartKind kind)
{
    return kind == ChartKind::ByOffset ? Line{"offset", "packing", "swing"} : Line{"packing", "offset", "swing"};
}

std::string number(calc::TenThousandths count) { return text::toUtf8(calc::lengthText(count, kPointFormat)); }

Line cellsOf(const calc::ChartRow &row)
{
    if (!row.found)
        return {number(row.given), kFallThrough, kFallThrough};
    return {number(row.given), number(*row.found), number(*row.swing)};
}

std::string withMark(calc::TenThousandths count, calc::Unit unit)
{
    return text::toUtf8(*calc::resultText(count, static_cast<int>(unit), kPointFormat));
}

} // namespace

std::string chartAsTable(ChartKind kind, const std::vector<calc::ChartRow> &rows, const Request &request,
    const calc::FallThroughLimit &limit)
{
    const std::string unitName = request.unit == calc::Unit::Inch ? "inch" : "mm";
    std::vector<Line> lines;
    Line header = headerOf(kind);
    for (std::string &title : header)
        title += " (" + unitName + ")";
    lines.push_back(header);
    for (const calc::ChartRow &row : rows)
        lines.push_back(cellsOf(row));

    std::array<std::size_t, 3> widths{};
    for (const Line &line : lines) {
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], line[i].size());
    }
    std::string out = "Part diameter " + withMark(request.diameter, request.unit) + ", jaw width "
        + withMark(request.width, request.unit) + "; the part falls through beyond an offset of "
        + withMark(limit.offset, request.unit) + " (packing " + withMark(limit.packing, request.unit) + ").\n";
    for (const Line &line : lines) {
        std::string text;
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
