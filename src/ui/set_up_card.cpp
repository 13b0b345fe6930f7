#include "set_up_card.h"

#include "languages.h"
#include "paper_output.h"
#include "window_lengths.h"

#include <shim_chart_store.h>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace kestrova::ui {

namespace {

constexpr qreal kTextPoints = 10;
constexpr qreal kLargestDrawingShare = 0.75; // of the page's width
constexpr qreal kGapShare = 0.02;            // of the page's height, around the drawing

QString escaped(const QString &text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

QString headHtml(const SetUpCard &card, const QDate &date)
{
    QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(escaped(card.title));
    html += QStringLiteral("<p>%1 %2</p>")
                .arg(escaped(card.part), escaped(languageLocale().toString(date, QLocale::LongFormat)));
    for (const QString &line : card.asked)
        html += QStringLiteral("<p>%1</p>").arg(escaped(line));
    return html + QStringLiteral("</body></html>");
}

QString footHtml(const SetUpCard &card)
{
    QString html = QStringLiteral("<html><body>");
    if (!card.jaws.empty()) {
        html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><thead><tr>");
        for (const QString &title :
            {QCoreApplication::translate("SetUpCard", "Jaw"), QCoreApplication::translate("SetUpCard", "Shim"),
                QCoreApplication::translate("SetUpCard", "Stack of blades"),
                QCoreApplication::translate("SetUpCard", "Stack off the shim by")})
            html += QStringLiteral("<th align=\"left\">%1</th>").arg(escaped(title));
        html += QStringLiteral("</tr></thead><tbody>");
        for (const SetUpCard::Jaw &jaw : card.jaws) {
            html += QStringLiteral("<tr><td>%1</td><td align=\"right\"><b>%2</b></td><td>%3</td><td>%4</td></tr>")
                        .arg(escaped(jaw.name), escaped(jaw.shim), escaped(jaw.stack), escaped(jaw.distance));
        }
        html += QStringLiteral("</tbody></table>");
    }
    for (const QString &line : card.results)
        html += QStringLiteral("<p>%1</p>").arg(escaped(line));
    return html + QStringLiteral("</body></html>");
}

} // namespace

QString cardPartLine(const calc::PartInJaws &part, int unitIndex, const calc::NumberFormat &format)
{
    return QCoreApplication::translate("SetUpCard", "Part diameter %1, jaw width %2, in %3.")
        .arg(lengthWithMark(part.diameter, unitIndex, format), lengthWithMark(part.width, unitIndex, format),
            unitInSentenceOf(unitIndex));
}

void paintSetUpCard(const SetUpCard &card, QPagedPaintDevice &device, const QDate &date)
{
    const QSizeF page = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    QFont font;
    font.setPointSizeF(kTextPoints);
    const auto laidOut = [&](QTextDocument &document, const QString &html) {
        document.documentLayout()->setPaintDevice(&device);
        document.setDefaultFont(font);
        document.setTextWidth(page.width());
        document.setHtml(html);
    };
    QTextDocument head;
    laidOut(head, headHtml(card, date));
    QTextDocument foot;
    laidOut(foot, footHtml(card));

    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    head.drawContents(&painter);
    qreal top = head.size().height();
    if (card.drawing) {
        const qreal gap = kGapShare * page.height();
        const qreal side =
            std::min(kLargestDrawingShare * page.width(), page.height() - top - foot.size().height() - 2 * gap);
        if (side > 0) {
            TChuckDrawing::paintScene(*card.drawing, painter, QRectF((page.width() - side) / 2, top + gap, side, side));
            top += side + 2 * gap;
        }
    }
    painter.translate(0, top);
    foot.drawContents(&painter);
}

void printSetUpCard(QWidget *parent, const SetUpCard &card)
{
    printThroughDialog(parent, card.title,
        QCoreApplication::translate(
            "SetUpCard", "No printer is installed. Save as PDF keeps the set-up card as a file to print elsewhere."),
        [&card](QPagedPaintDevice &device) { paintSetUpCard(card, device, QDate::currentDate()); });
}

void saveSetUpCard(QWidget *parent, const SetUpCard &card, const settings::StoreLocations &stores)
{
    const std::optional<QString> path = askPdfPath(
        parent, settings::storedPdfFolder(stores), QCoreApplication::translate("SetUpCard", "Set-up card.pdf"));
    if (!path)
        return;
    writeSetUpCardPdf(card, *path, localPageSize());
    settings::storePdfFolder(stores, QFileInfo(*path).absolutePath());
}

void writeSetUpCardPdf(const SetUpCard &card, const QString &path, const QPageSize &pageSize)
{
    writePdf(path, pageSize, card.title,
        [&card](QPagedPaintDevice &device) { paintSetUpCard(card, device, QDate::currentDate()); });
}

} // namespace kestrova::ui
