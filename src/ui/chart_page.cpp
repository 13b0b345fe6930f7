#include "chart_page.h"

#include <QCoreApplication>
#include <QLocale>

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

void appendTabSeparated(
    QString &out, const QStringList &header, const std::vector<calc::ChartRow> &rows, const calc::NumberFormat &format)
{
    out += header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const calc::ChartRow &row : rows)
        out += rowCells(row, format).join(QLatin1Char('\t')) + QLatin1Char('\n');
}

void appendHtmlTable(QString &out, const QString &title, const QStringList &header,
    const std::vector<calc::ChartRow> &rows, const calc::NumberFormat &format)
{
    out += QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
    out += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><thead><tr>");
    for (const QString &cell : header)
        out += QStringLiteral("<th align=\"right\">%1</th>").arg(cell.toHtmlEscaped());
    out += QStringLiteral("</tr></thead><tbody>");
    for (const calc::ChartRow &row : rows) {
        out += QStringLiteral("<tr>");
        for (const QString &cell : rowCells(row, format)) {
            out += cell == fallsThroughText() ? QStringLiteral("<td align=\"right\"><i>%1</i></td>").arg(cell)
                                              : QStringLiteral("<td align=\"right\">%1</td>").arg(cell);
        }
        out += QStringLiteral("</tr>");
    }
    out += QStringLiteral("</tbody></table>");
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

QStringList packingColumns(int unitIndex)
{
    return columns(unitIndex,
        {QCoreApplication::translate("ShimChart", "Packing"), QCoreApplication::translate("ShimChart", "Offset"),
            QCoreApplication::translate("ShimChart", "Swing")});
}

QStringList rowCells(const calc::ChartRow &row, const calc::NumberFormat &format)
{
    if (!row.found)
        return {lengthAlone(row.given, format), fallsThroughText(), fallsThroughText()};
    return {
        lengthAlone(row.given, format), lengthAlone(row.found->length, format), lengthAlone(row.found->swing, format)};
}

QString chartAsTabSeparated(const ChartPage &page, const calc::NumberFormat &format)
{
    QString out = partLine(page, format) + QLatin1Char('\n') + limitLine(page, format) + QStringLiteral("\n\n");
    appendTabSeparated(out, offsetColumns(page.unitIndex), page.byOffset, format);
    out += QLatin1Char('\n');
    appendTabSeparated(out, packingColumns(page.unitIndex), page.byPacking, format);
    return out;
}

QString chartAsHtml(const ChartPage &page, const calc::NumberFormat &format, const QDate &date)
{
    QString out = QStringLiteral("<html><body><h1>%1</h1>")
                      .arg(QCoreApplication::translate("ShimChart", "Shim chart").toHtmlEscaped());
    //: The printed chart's second line: the part and jaws, the unit, the date
    out += QStringLiteral("<p>%1</p>")
               .arg(QCoreApplication::translate("ShimChart", "%1, in %2. %3")
                        .toHtmlEscaped()
                        .arg(partLine(page, format).toHtmlEscaped(), unitNameOf(page.unitIndex),
                            QLocale().toString(date, QLocale::LongFormat).toHtmlEscaped()));
    out += QStringLiteral("<p>%1</p>").arg(limitLine(page, format).toHtmlEscaped());
    appendHtmlTable(out, QCoreApplication::translate("ShimChart", "Packing for each offset"),
        offsetColumns(page.unitIndex), page.byOffset, format);
    appendHtmlTable(out, QCoreApplication::translate("ShimChart", "Offset for each packing"),
        packingColumns(page.unitIndex), page.byPacking, format);
    out += QStringLiteral("</body></html>");
    return out;
}

} // namespace kestrova::ui
