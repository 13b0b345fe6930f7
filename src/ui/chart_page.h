#pragma once

#include "window_lengths.h"

#include <length_in_unit.h>
#include <number_format.h>
#include <shim_chart.h>
#include <shim_stack.h>
#include <shim_stock.h>

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace kestrova::ui {

// The stack of blades from the user's stock for an offset row's packing,
// and the offset the stack's total gives.
struct StackFinding {
    std::optional<calc::Stack> stack;           // nothing when the stock is too large to search
    std::optional<calc::TenThousandths> offset; // nothing when the part falls through with the stack
};

// Everything a shim chart shows, for the window, the clipboard and paper.
struct ChartPage {
    calc::TenThousandths diameter = 0;
    calc::TenThousandths width = 0;
    int unitIndex = 1; // 0 inch, 1 mm
    calc::FallThroughLimit limit;
    std::vector<calc::ChartRow> byOffset;  // offset, packing, swing
    std::vector<calc::ChartRow> byPacking; // packing, offset, swing
    // By the rows of byOffset: the stack for the row's packing; nothing
    // where the row falls through, or until it is worked out.
    std::vector<std::optional<StackFinding>> stackByOffset;
    // By the rows of byPacking: the blade in its own unit and how many the stock holds.
    std::vector<calc::StockShim> bladeByPacking;
    // The tolerance the stacks are chosen within, in its own unit; nothing for the nearest.
    std::optional<calc::LengthInUnit> within;

    calc::PartInJaws part() const { return {diameter, width}; }
};

// "falls through", in the language spoken now: what a row shows past the limit.
QString fallsThroughText();

// The line about the part and the jaws, and the one about the limit.
QString partLine(const ChartPage &page, const calc::NumberFormat &format);
QString limitLine(const ChartPage &page, const calc::NumberFormat &format);

// Column titles naming the unit: "Offset (mm)", "Packing (mm)", "Swing (mm)".
QStringList offsetColumns(int unitIndex);
QStringList packingColumns(int unitIndex);
// The three cells of a row, "falls through" in the two computed ones.
QStringList rowCells(const calc::ChartRow &row, const calc::NumberFormat &format);

// The stack's columns after an offset row's: "Stack (mm)", "Stack's offset (mm)";
// and the packing table's last, "Held".
QStringList stackColumns(int unitIndex);
QString heldColumn();
// The stack's cells: "1.000 + 0.300 + 0.050 = 1.350" (a single blade of
// the chart's unit alone, a blade of the other unit with its mark, "none"
// for no blade), marked "⚠ misses by 0.700mm" where it misses the packing
// (stackMissMark), and the offset it gives; "falls through" where the row
// or the stack does; empty while it is not worked out.
QStringList stackCells(const calc::ChartRow &row, const std::optional<StackFinding> &finding, int unitIndex,
    bool toleranceAsked, const calc::NumberFormat &format);
// A whole row of either table as shown, every column; a packing row's
// blade as the stock keeps it, with its mark where it is of the other unit.
QStringList offsetRowCells(const ChartPage &page, std::size_t r, const calc::NumberFormat &format);
QStringList packingRowCells(const ChartPage &page, std::size_t r, const calc::NumberFormat &format);

// Both tables, tab-separated, one row per line, for a spreadsheet, after
// the part, the limit and how the stacks were chosen.
QString chartAsTabSeparated(const ChartPage &page, const calc::NumberFormat &format);

// The printed chart: a title, the part, jaws, unit and date, the limit,
// how the stacks were chosen, and both tables.
QString chartAsHtml(const ChartPage &page, const calc::NumberFormat &format, const QDate &date);

} // namespace kestrova::ui
