#pragma once

#include "window_lengths.h"

#include <number_format.h>
#include <shim_chart.h>

#include <QDate>
#include <QString>

#include <vector>

namespace kestrova::ui {

// Everything a shim chart shows, for the window, the clipboard and paper.
struct ChartPage {
    calc::TenThousandths diameter = 0;
    calc::TenThousandths width = 0;
    int unitIndex = 1; // 0 inch, 1 mm
    calc::FallThroughLimit limit;
    std::vector<calc::ChartRow> byOffset;  // offset, packing, swing
    std::vector<calc::ChartRow> byPacking; // packing, offset, swing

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

// Both tables, tab-separated, one row per line, for a spreadsheet.
QString chartAsTabSeparated(const ChartPage &page, const calc::NumberFormat &format);

// The printed chart: a title, the part, jaws, unit and date, the limit, and
// both tables with their headers repeated on every page.
QString chartAsHtml(const ChartPage &page, const calc::NumberFormat &format, const QDate &date);

} // namespace kestrova::ui
