/*
 * Turns a computed ChartPage into the two forms in which the chart leaves the program,
 * tab-separated text and an HTML document. Both forms take their cells from the same row
 * functions, handed to a table writer as a callback by row index, so a value reads the same in
 * either. The titles and the cells are built by separate functions and joined only by position, so
 * a column added to one must be added to the other at the same place. Nothing is kept between
 * calls: texts are translated at each call, so a chart comes out in the language spoken at that
 * moment.
 */
#include "chart_page.h"

#include "languages.h"
#include "stack_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <functional>

namespace kestrova::ui {

namespace {

QStringList columns(int unitIndex, const QStringList &names)
{
    QStringList titles;
    for (const QString &name : names)
        //: A column title with its unit: "Offset (mm)"
        titles << QCoreApplication::translate("ShimChart", "%1 (%2)").arg(name, unitNameOf(unitIndex));
    return titles;
}

// A table's rows by their index, every cell as shown.
using RowCells = std::function<QStringList(std::size_t)>;

// Calls cellsOf once for each row, in order, and ends every line with a newline, the last one too.
// Cells are joined as they stand, so a tab or a line break inside one would shift the columns
// after it.
void appendTabSeparated(QString &out, const QStringList &header, std::size_t rows, const RowCells &cellsOf)
{
    out += header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (std::size_t r = 0; r < rows; ++r)
        out += cellsOf(r).join(QLatin1Char('\t')) + QLatin1Char('\n');
}

// Every cell right-aligned as numbers are, but for `textColumn`'s.
void appendHtmlTable(QString &out, const QString &title, const QStringList &header, std::size_t rows,
    const RowCells &cellsOf, int textColumn = -1)
{
    out += QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
    // A table with a column of text (the stacks) is set smaller, to fit its rows on one line.
    out += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"%1\"%2><thead><tr>")
               .arg(textColumn < 0 ? 4 : 3)
               .arg(textColumn < 0 ? QString() : QStringLiteral(" style=\"font-size: 9pt\""));
    // With the default textColumn of -1 no column index matches, so every column is right-aligned.
    const auto align = [textColumn](
                           qsizetype c) { return c == textColumn ? QStringLiteral("left") : QStringLiteral("right"); };
    // The text column takes what the numbers leave, so that a stack of a
    // few blades fits on one line and the numbers' titles wrap instead.
    for (qsizetype c = 0; c < header.size(); ++c)
        out += QStringLiteral("<th align=\"%1\"%2>%3</th>")
                   .arg(align(c), c == textColumn ? QStringLiteral(" width=\"58%\"") : QString(),
                       header[c].toHtmlEscaped());
    out += QStringLiteral("</tr></thead><tbody>");
    for (std::size_t r = 0; r < rows; ++r) {
        out += QStringLiteral("<tr>");
        const QStringList cells = cellsOf(r);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QString &cell = cells[c];
            // The cell is recognised by its text, so the row functions must take it from
            // fallsThroughText() for the italics to appear.
            out += cell == fallsThroughText()
                ? QStringLiteral("<td align=\"%1\"><i>%2</i></td>").arg(align(c), cell)
                : QStringLiteral("<td align=\"%1\">%2</td>").arg(align(c), cell.toHtmlEscaped());
        }
        out += QStringLiteral("</tr>");
    }
    out += QStringLiteral("</tbody></table>");
}

// A blade of the chart's unit as a length alone, one of the other unit with its mark.
QString bladeText(const calc::StockShim &blade, int unitIndex, const calc::NumberFormat &format)
{
    // The count stays in the blade's own unit and is not converted, which is why a blade of the
    // other unit needs its mark. The index passed is the blade's own: 0 for inch, otherwise 1.
    return blade.unit == unitOf(unitIndex)
        ? lengthAlone(blade.count, format)
        : lengthWithMark(blade.count, blade.unit == calc::Unit::Inch ? 0 : 1, format);
}

QString stackText(const calc::Stack &stack, int unitIndex, const calc::NumberFormat &format)
{
    if (stack.blades.empty())
        return QCoreApplication::translate("ChartPage", "none");
    // A lone blade of the chart's unit would only repeat itself as its own total. One of the other
    // unit goes on to the sum below, where the total gives its thickness in the chart's unit.
    if (bladesIn(stack) == 1 && stack.blades.front().unit == unitOf(unitIndex))
        return lengthAlone(stack.blades.front().count, format);
    const QStringList blades =
        bladeGroups(stack, [&](const calc::StockShim &blade) { return bladeText(blade, unitIndex, format); });
    return blades.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + lengthAlone(stack.total, format);
}

} // namespace

//: A chart cell past the fall-through limit: the part slips out between the unpacked jaws
QString fallsThroughText() { return QCoreApplication::translate("ShimChart", "falls through"); }

QString partLine(const ChartPage &page, const calc::NumberFormat &format)
{
    return QCoreApplication::translate("ShimChart", "Part diameter %1, jaw width %2")
        .arg(lengthWithMark(page.diameter, page.unitIndex, format), lengthWithMark(page.width, page.unitIndex, format));
}

QString limitLine(const ChartPage &page, const calc::NumberFormat &format)
{
    return QCoreApplication::translate(
        "ShimChart", "The part falls through between the unpacked jaws beyond an offset of %1 (packing %2).")
        .arg(lengthWithMark(page.limit.offset, page.unitIndex, format),
            lengthWithMark(page.limit.packing, page.unitIndex, format));
}

QStringList offsetColumns(int unitIndex)
{
    //: Column titles: the part's offset, the packing (shim) thickness, the swing diameter (D + 2 x offset)
    return columns(unitIndex,
        {QCoreApplication::translate("ShimChart", "Offset"), QCoreApplication::translate("ShimChart", "Packing"),
            QCoreApplication::translate("ShimChart", "Swing")});
}

// The same two quantities as in offsetColumns with the first two exchanged, because here the
// packing is the given value and the offset the found one.
QStringList packingColumns(int unitIndex)
{
    return columns(unitIndex,
        {QCoreApplication::translate("ShimChart", "Packing"), QCoreApplication::translate("ShimChart", "Offset"),
            QCoreApplication::translate("ShimChart", "Swing")});
}

// Serves both tables: what `given` and `length` mean depends on which list the row came from. It
// returns three cells in either case, so later columns keep their place.
QStringList rowCells(const calc::ChartRow &row, const calc::NumberFormat &format)
{
    if (!row.found)
        return {lengthAlone(row.given, format), fallsThroughText(), fallsThroughText()};
    return {
        lengthAlone(row.given, format), lengthAlone(row.found->length, format), lengthAlone(row.found->swing, format)};
}

QStringList stackColumns(int unitIndex)
{
    return {QCoreApplication::translate("ChartPage", "Stack (%1)").arg(unitNameOf(unitIndex)),
        QCoreApplication::translate("ChartPage", "Stack's offset (%1)").arg(unitNameOf(unitIndex))};
}

QString heldColumn() { return QCoreApplication::translate("ChartPage", "Held"); }

QStringList stackCells(const calc::ChartRow &row, const std::optional<StackFinding> &finding, int unitIndex,
    bool toleranceAsked, const calc::NumberFormat &format)
{
    // Tested before the finding, so that a row past the limit says so even when no stack was
    // looked up for it.
    if (!row.found)
        return {fallsThroughText(), fallsThroughText()};
    // No finding for this row leaves both cells blank, unlike a finding without a stack, which is
    // explained in words below.
    if (!finding)
        return {QString(), QString()};
    if (!finding->stack)
        return {QCoreApplication::translate("ChartPage", "too many blades to search"), QString()};
    // A stack far from its packing is marked in its cell, printed and copied alike.
    QString stack = stackText(*finding->stack, unitIndex, format);
    if (const QString mark = stackMissMark(*finding->stack, toleranceAsked, unitIndex, format); !mark.isEmpty())
        stack += QLatin1Char(' ') + mark;
    // A stack can be present without an offset; its blades are still listed and only the second
    // cell reads as falling through.
    return {stack, finding->offset ? lengthAlone(*finding->offset, format) : fallsThroughText()};
}

QStringList offsetRowCells(const ChartPage &page, std::size_t r, const calc::NumberFormat &format)
{
    const calc::ChartRow &row = page.byOffset[r];
    // The findings may be fewer than the rows. With five offsets and two findings, rows 2 to 4 get
    // an empty finding and so blank stack cells.
    const std::optional<StackFinding> finding =
        r < page.stackByOffset.size() ? page.stackByOffset[r] : std::optional<StackFinding>();
    return rowCells(row, format) + stackCells(row, finding, page.unitIndex, page.within.has_value(), format);
}

QStringList packingRowCells(const ChartPage &page, std::size_t r, const calc::NumberFormat &format)
{
    QStringList cells = rowCells(page.byPacking[r], format);
    // Without a blade for this row the packing stays as computed and counts as held once.
    if (r >= page.bladeByPacking.size())
        return cells << QString::number(1);
    const calc::StockShim &blade = page.bladeByPacking[r];
    // The blade's own text replaces the packing in the first cell, so a blade of the other unit
    // shows its own marked length. Blade r must therefore belong to row r.
    cells[0] = bladeText(blade, page.unitIndex, format);
    return cells << QString::number(blade.held);
}

QString chartAsTabSeparated(const ChartPage &page, const calc::NumberFormat &format)
{
    // Three lines of text come first; the double newline ends the third and leaves a blank line
    // before the table.
    QString out = partLine(page, format) + QLatin1Char('\n') + limitLine(page, format) + QLatin1Char('\n')
        + stackChoiceLine(page.within, format) + QStringLiteral("\n\n");
    appendTabSeparated(out, offsetColumns(page.unitIndex) + stackColumns(page.unitIndex), page.byOffset.size(),
        [&](std::size_t r) { return offsetRowCells(page, r, format); });
    // The first table already ended its last line, so one newline is enough for a blank line
    // between the two.
    out += QLatin1Char('\n');
    appendTabSeparated(out, packingColumns(page.unitIndex) << heldColumn(), page.byPacking.size(),
        [&](std::size_t r) { return packingRowCells(page, r, format); });
    return out;
}

// In the line with the date, the translated pattern and each inserted value are escaped
// separately, before they are combined; escaping the result again would double the entities. The
// date is written in the long form of the chosen language's locale.
QString chartAsHtml(const ChartPage &page, const calc::NumberFormat &format, const QDate &date)
{
    QString out = QStringLiteral("<html><body><h1>%1</h1>")
                      .arg(QCoreApplication::translate("ShimChart", "Shim chart").toHtmlEscaped());
    //: The printed chart's second line: the part and jaws, the unit, the date
    out += QStringLiteral("<p>%1</p>")
               .arg(QCoreApplication::translate("ShimChart", "%1, in %2. %3")
                        .toHtmlEscaped()
                        .arg(partLine(page, format).toHtmlEscaped(), unitInSentenceOf(page.unitIndex).toHtmlEscaped(),
                            languageLocale().toString(date, QLocale::LongFormat).toHtmlEscaped()));
    out += QStringLiteral("<p>%1</p>").arg(limitLine(page, format).toHtmlEscaped());
    out += QStringLiteral("<p>%1</p>").arg(stackChoiceLine(page.within, format).toHtmlEscaped());
    // The text column is the first one after the offset columns: three of them, so index 3, the
    // stack. Only their number matters here, so any unit index would do.
    appendHtmlTable(
        out, QCoreApplication::translate("ShimChart", "Packing for each offset"),
        offsetColumns(page.unitIndex) + stackColumns(page.unitIndex), page.byOffset.size(),
        [&](std::size_t r) { return offsetRowCells(page, r, format); }, static_cast<int>(offsetColumns(0).size()));
    appendHtmlTable(out, QCoreApplication::translate("ShimChart", "Offset for each packing"),
        packingColumns(page.unitIndex) << heldColumn(), page.byPacking.size(),
        [&](std::size_t r) { return packingRowCells(page, r, format); });
    out += QStringLiteral("</body></html>");
    return out;
}

} // namespace kestrova::ui
