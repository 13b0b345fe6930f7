#include "paper_output.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace kestrova::ui {

namespace {

constexpr int kPrintResolution = 600;
// Printing that takes longer than this shows its progress.
constexpr int kProgressAfterMs = 500;
const QMarginsF kMargins(15, 15, 15, 15); // mm

// A table as laid out in a document: where its heading starts, where each
// row starts, and where it ends, from the top of the document.
struct TableAt {
    double headingTop = 0;
    std::vector<double> rowTops;
    double bottom = 0;
};

double rowsHeight(const std::vector<double> &rows, std::size_t first, std::size_t end)
{
    double height = 0;
    for (std::size_t r = first; r < end; ++r)
        height += rows[r];
    return height;
}

// The tables of a document laid out in one long page.
std::vector<TableAt> tablesIn(QTextDocument &document)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    std::vector<TableAt> tables;
    QTextBlock before; // the block before the table: its heading
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        auto *table = qobject_cast<QTextTable *>(it.currentFrame());
        if (table == nullptr) {
            if (it.currentBlock().isValid())
                before = it.currentBlock();
            continue;
        }
        TableAt at;
        const QRectF frame = layout->frameBoundingRect(table);
        at.headingTop = before.isValid() ? layout->blockBoundingRect(before).top() : frame.top();
        at.bottom = frame.bottom();
        // A row starts at its cells' border: the text's top less the
        // padding and the border around it, as the layout scales them.
        const double scale = document.documentLayout()->paintDevice()->logicalDpiY() / 96.0;
        const double above = (table->format().cellPadding() + table->format().border()) * scale;
        for (int r = table->format().headerRowCount(); r < table->rows(); ++r) { // the column titles are the heading
            const QTextBlock text = table->cellAt(r, 0).firstCursorPosition().block();
            at.rowTops.push_back(layout->blockBoundingRect(text).top() - above);
        }
        tables.push_back(at);
    }
    return tables;
}

// Paints the band [from, to) of the laid-out document at `y` of the page.
void paintBand(QPainter &painter, QTextDocument &document, double from, double to, double y)
{
    painter.save();
    painter.translate(0, y - from);
    document.drawContents(&painter, QRectF(0, from, document.textWidth(), to - from));
    painter.restore();
}

} // namespace

std::vector<PrintedPage> breakIntoPages(double pageHeight, double head, const std::vector<TableBands> &tables)
{
    std::vector<PrintedPage> pages(1);
    double used = head;
    bool empty = head <= 0; // nothing on the page yet
    const auto newPage = [&] {
        pages.emplace_back();
        used = 0;
        empty = true;
    };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const TableBands &table = tables[t];
        const std::size_t n = table.rows.size();
        std::size_t first = 0;
        for (;;) {
            const double top = empty ? 0 : used + (first == 0 ? table.gapBefore : 0);
            const double room = pageHeight - top - table.heading;
            std::size_t fit = 0;
            for (double height = 0; first + fit < n && height + table.rows[first + fit] <= room; ++fit)
                height += table.rows[first + fit];
            const std::size_t left = n - first;
            std::size_t take = left;
            if (fit < left) {
                take = left - fit == 1 && fit > 0 ? fit - 1 : fit; // the last row goes on with the one before it
                if (take < 2 && !empty) {
                    newPage(); // too little room here for two rows under the heading
                    continue;
                }
                if (take < 2)
                    take = std::max<std::size_t>(fit, 1); // a page too short: the most it holds, at least a row
            } else if (n == 0 && room < 0 && !empty) {
                newPage(); // a table with no rows: its heading alone, where it fits
                continue;
            }
            pages.back().push_back({t, first, first + take});
            used = top + table.heading + rowsHeight(table.rows, first, first + take);
            empty = false;
            first += take;
            if (first == n)
                break;
            newPage();
        }
    }
    return pages;
}

bool printTables(QTextDocument &document, QPagedPaintDevice &device, const PageProgress &progress)
{
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    document.documentLayout()->setPaintDevice(&device);
    if (document.textWidth() != page.width()) // setting it lays the whole document out again
        document.setTextWidth(page.width());  // one long page, broken here
    const std::vector<TableAt> at = tablesIn(document);

    std::vector<TableBands> bands;
    double above = 0; // where the last table ended
    for (const TableAt &table : at) {
        TableBands band;
        band.gapBefore = bands.empty() ? 0 : table.headingTop - above;
        const double firstRow = table.rowTops.empty() ? table.bottom : table.rowTops.front();
        band.heading = firstRow - table.headingTop;
        for (std::size_t r = 0; r < table.rowTops.size(); ++r)
            band.rows.push_back(
                (r + 1 < table.rowTops.size() ? table.rowTops[r + 1] : table.bottom) - table.rowTops[r]);
        bands.push_back(band);
        above = table.bottom;
    }
    const double head = at.empty() ? document.size().height() : at.front().headingTop;

    QPainter painter(&device);
    const std::vector<PrintedPage> pages = breakIntoPages(page.height(), head, bands);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (progress && !progress(p, pages.size()))
            return false;
        if (p > 0)
            device.newPage();
        double y = 0;
        if (p == 0) {
            paintBand(painter, document, 0, head, 0);
            y = head;
        }
        for (const TableSlice &slice : pages[p]) {
            const TableAt &table = at[slice.table];
            const TableBands &band = bands[slice.table];
            if (y > 0 && slice.first == 0)
                y += band.gapBefore;
            const double rowsTop = table.headingTop + band.heading;
            paintBand(painter, document, table.headingTop, rowsTop, y);
            y += band.heading;
            const double from = slice.first < table.rowTops.size() ? table.rowTops[slice.first] : rowsTop;
            const double to = slice.end < table.rowTops.size() ? table.rowTops[slice.end] : table.bottom;
            paintBand(painter, document, from, to, y);
            y += to - from;
        }
    }
    return true;
}

bool printTablesShowingProgress(QWidget *window, QPagedPaintDevice &device, const QString &html, const QFont &font)
{
    QProgressDialog progress(window);
    progress.setObjectName(QStringLiteral("PrintingProgress"));
    progress.setWindowTitle(window->windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    //: Shown while a long shim chart is laid out on pages, before they are printed or saved as a PDF
    progress.setLabelText(QCoreApplication::translate("PaperOutput", "Laying out the pages\u2026"));
    progress.setRange(0, 0); // as long as it takes
    progress.setValue(0);    // shown once the work has taken a while

    // The document is laid out and painted on a thread of its own (a text
    // laid out keeps the fonts of the thread that laid it out), while this
    // one keeps the window answering and the dialog counting the pages.
    // The device is the thread's alone until it ends.
    std::atomic<bool> stop{false};
    bool printed = false;
    QThread *worker = QThread::create([&] {
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&device);
        document.setDefaultFont(font);
        document.setHtml(html);
        if (stop)
            return;
        printed = printTables(document, device, [&](std::size_t page, std::size_t pages) {
            QMetaObject::invokeMethod(
                &progress,
                [&progress, page, pages] {
                    //: Shown while the pages of a long shim chart are printed or saved as a PDF
                    progress.setLabelText(
                        QCoreApplication::translate("PaperOutput", "Page %1 of %2\u2026").arg(page + 1).arg(pages));
                    progress.setMaximum(static_cast<int>(pages));
                    progress.setValue(static_cast<int>(page));
                },
                Qt::QueuedConnection);
            return !stop;
        });
    });
    QEventLoop waiting;
    QObject::connect(worker, &QThread::finished, &waiting, &QEventLoop::quit);
    bool stopping = false;
    QObject::connect(&progress, &QProgressDialog::canceled, &waiting, [&] {
        stop = true;
        // Nothing else starts in the moment the work takes to stop.
        stopping = true;
        window->setEnabled(false);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    });
    worker->start();
    waiting.exec();
    worker->wait();
    delete worker;
    if (stopping) {
        QGuiApplication::restoreOverrideCursor();
        window->setEnabled(true);
    }
    return printed && !stop;
}

QPageSize localPageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

void printThroughDialog(
    QWidget *parent, const QString &documentName, const QString &noPrinter, const PagePainter &paint)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        throw std::runtime_error(noPrinter.toStdString());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(localPageSize());
    printer.setPageMargins(kMargins, QPageLayout::Millimeter);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!paint(printer))
        printer.abort(); // nothing of it printed, where the system can still take it back
}

std::optional<QString> askPdfPath(QWidget *parent, const QString &lastFolder, const QString &fileName)
{
    QString folder = lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QFileDialog dialog(parent, QCoreApplication::translate("PaperOutput", "Save as PDF"), folder,
        QCoreApplication::translate("PaperOutput", "PDF documents (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool writePdf(const QString &path, const QPageSize &pageSize, const QString &title, const PagePainter &paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QCoreApplication::translate("PaperOutput", "Cannot save %1: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Kestrova"));
        writer.setResolution(kPrintResolution);
        writer.setPageSize(pageSize);
        writer.setPageMargins(kMargins, QPageLayout::Millimeter);
        if (!paint(writer)) {
            file.cancelWriting(); // the file the user chose stays as it was
            return false;
        }
    }
    if (!file.commit())
        throw std::runtime_error(QCoreApplication::translate("PaperOutput", "Cannot save %1: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
    return true;
}

} // namespace kestrova::ui
