#include "set_up_card.h"

#include "languages.h"
#include "paper_output.h"
#include "window_lengths.h"

#include <shim_chart_store.h>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

#include <algorithm>

namespace kestrova::ui {

namespace {

constexpr qreal kTextPoints = 10;
constexpr qreal kLargestDrawingShare = 0.75;  // of the page's width
constexpr qreal kSmallestDrawingShare = 0.45; // of the page's width: any smaller, its labels are hard to read
constexpr qreal kShrinkStep = 0.95;           // the drawing made smaller by this much until the card fits
constexpr qreal kGapShare = 0.02;             // of the page's height, around the drawing
constexpr int kDrawingObject = QTextFormat::UserObject + 1;
constexpr int kDrawingSide = QTextFormat::UserProperty + 1;
constexpr int kDrawingGap = QTextFormat::UserProperty + 2;

QString escaped(const QString &text) { return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

// What every page starts with: the title, the part and the date, and on a
// card of more than one page the page's number.
QString headingHtml(const SetUpCard &card, const QDate &date, int page, int pages)
{
    QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(escaped(card.title));
    html += QStringLiteral("<p>%1 %2</p>")
                .arg(escaped(card.part), escaped(languageLocale().toString(date, QLocale::LongFormat)));
    if (pages > 1) {
        //: Under the heading of a set-up card that takes more than one page
        html += QStringLiteral("<p>%1</p>")
                    .arg(escaped(QCoreApplication::translate("SetUpCard", "Page %1 of %2").arg(page).arg(pages)));
    }
    return html + QStringLiteral("</body></html>");
}

QString askedHtml(const SetUpCard &card)
{
    QString html;
    for (const QString &line : card.asked)
        html += QStringLiteral("<p>%1</p>").arg(escaped(line));
    return html;
}

QString footHtml(const SetUpCard &card)
{
    QString html;
    if (!card.jaws.empty()) {
        // The titles in <thead> are repeated at the top of each page the table goes on to.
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
    return html;
}

// The chuck face in the flow of the card's words, as one character the
// drawing's size with a gap above and below: it moves on to the next page
// whole, as a line does.
class DrawingInText : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit DrawingInText(std::optional<ChuckScene> scene) : m_scene(std::move(scene)) { }

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override
    {
        const qreal side = format.doubleProperty(kDrawingSide);
        return {side, side + 2 * format.doubleProperty(kDrawingGap)};
    }
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format) override
    {
        if (!m_scene)
            return;
        const qreal gap = format.doubleProperty(kDrawingGap);
        painter->save();
        TChuckDrawing::paintScene(*m_scene, *painter, rect.adjusted(0, gap, 0, -gap));
        painter->restore();
    }

private:
    std::optional<ChuckScene> m_scene;
};

// The card's words and drawing, below the heading: what was asked, the
// drawing `side` high, the table and what the stacks give.
void writeBody(QTextDocument &body, const SetUpCard &card, qreal side, qreal gap)
{
    body.clear();
    QTextCursor cursor(&body);
    cursor.insertHtml(askedHtml(card));
    if (card.drawing) {
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.insertBlock(centred);
        QTextCharFormat drawing;
        drawing.setObjectType(kDrawingObject);
        drawing.setProperty(kDrawingSide, side);
        drawing.setProperty(kDrawingGap, gap);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), drawing);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    cursor.insertHtml(footHtml(card));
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
    const auto prepare = [&](QTextDocument &document) {
        document.documentLayout()->setPaintDevice(&device);
        document.setDefaultFont(font);
        document.setTextWidth(page.width());
    };
    QTextDocument heading;
    prepare(heading);
    DrawingInText drawing(card.drawing);
    QTextDocument body;
    prepare(body);
    body.documentLayout()->registerHandler(kDrawingObject, &drawing);

    // The body goes on from page to page below the heading; the pages the
    // card takes, for a drawing `side` high. Every page's heading is as
    // high, and the body has the rest of each page.
    const qreal gap = kGapShare * page.height();
    const auto layOut = [&](int pages, qreal side, bool paged) {
        heading.setHtml(headingHtml(card, date, 1, pages));
        writeBody(body, card, side, gap);
        body.setPageSize(QSizeF(page.width(), paged ? page.height() - heading.size().height() : -1));
        return body.pageCount();
    };

    qreal side = kLargestDrawingShare * page.width();
    int pages = layOut(1, side, true);
    if (pages > 1 && card.drawing) {
        // A smaller drawing may leave the words room on the one page.
        layOut(1, side, false);
        const qreal room = page.height() - heading.size().height() - (body.size().height() - side);
        for (qreal smaller = std::min(side, room); smaller >= kSmallestDrawingShare * page.width();
             smaller *= kShrinkStep) {
            if (layOut(1, smaller, true) == 1) {
                side = smaller;
                pages = 1;
                break;
            }
        }
    }
    if (pages > 1) {
        // The page numbers under the heading take a line of each page.
        for (int laidOut = 0; laidOut != pages;) {
            laidOut = pages;
            pages = layOut(laidOut, side, true);
        }
    }
    const qreal bodyHeight = body.pageSize().height();

    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        heading.setHtml(headingHtml(card, date, p + 1, pages));
        heading.drawContents(&painter);
        const qreal top = p * bodyHeight;
        painter.save();
        painter.translate(0, page.height() - bodyHeight - top);
        body.drawContents(&painter, QRectF(0, top, page.width(), bodyHeight));
        painter.restore();
    }
}

void printSetUpCard(QWidget *parent, const SetUpCard &card)
{
    printThroughDialog(parent, card.title,
        QCoreApplication::translate(
            "SetUpCard", "No printer is installed. Save as PDF keeps the set-up card as a file to print elsewhere."),
        [&card](QPagedPaintDevice &device) {
            paintSetUpCard(card, device, QDate::currentDate());
            return true;
        });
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
    writePdf(path, pageSize, card.title, [&card](QPagedPaintDevice &device) {
        paintSetUpCard(card, device, QDate::currentDate());
        return true;
    });
}

} // namespace kestrova::ui

#include "set_up_card.moc"
