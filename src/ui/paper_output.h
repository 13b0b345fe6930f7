#pragma once

#include <QPageSize>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QFont;
class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace kestrova::ui {

// Putting a window's page on paper or in a PDF, the same from every window
// that does it: the shim chart and the set-up cards.

// Draws the pages on a device whose page size and margins are set; false
// when the user stopped it part way, and what was drawn is to be thrown away.
using PagePainter = std::function<bool(QPagedPaintDevice &device)>;

// The page size for the user's locale: Letter where paper is US Letter, A4 elsewhere.
QPageSize localPageSize();

// Prints through the print dialog on the local paper, 15 mm margins.
// Without a printer Qt prints to PDF, which Windows' print dialog will not
// show at all, so the button would do nothing: it raises
// std::runtime_error with `noPrinter` instead, which should point to Save
// as PDF. Stopped part way, the print job is aborted.
void printThroughDialog(
    QWidget *parent, const QString &documentName, const QString &noPrinter, const PagePainter &paint);

// Asks where to save a PDF, offering `fileName`: in the user's documents the
// first time (home where there is no such folder), then in `lastFolder`
// while it is there. The dialog adds ".pdf" itself, so it asks before
// replacing the file that is really written. Nothing when the user cancels.
std::optional<QString> askPdfPath(QWidget *parent, const QString &lastFolder, const QString &fileName);

// Writes the pages as a PDF in one step, 15 mm margins: the file is either
// complete or left as it was, as it is when the painting is stopped part
// way (then false). Raises std::runtime_error on failure.
bool writePdf(const QString &path, const QPageSize &pageSize, const QString &title, const PagePainter &paint);

// Pages of tables, as the shim chart prints them: a head (the title and
// the lines under it), then tables one after another, each under a
// heading (its title and its column titles). Heights are the device's.
struct TableBands {
    double gapBefore = 0; // between what is above and the heading; not at the top of a page
    double heading = 0;
    std::vector<double> rows;
};
// Rows [first, end) of a table, under its heading.
struct TableSlice {
    std::size_t table = 0;
    std::size_t first = 0;
    std::size_t end = 0;
    bool operator==(const TableSlice &) const = default;
};
using PrintedPage = std::vector<TableSlice>;

// Where the pages break: the head on the first page, then each table's
// rows in order, its heading above them on every page it continues on. A
// single row of a table never stands alone on a page, under the heading
// at a page's foot nor as the last row on the next: a table starts on a
// new page unless two rows fit under its heading, and a page breaks a row
// earlier rather than leave one. (Only a page too short for a heading and
// two rows, or a table of one row, has one.)
std::vector<PrintedPage> breakIntoPages(double pageHeight, double head, const std::vector<TableBands> &tables);

// Told before each page is painted, counting from 0; false stops the
// painting there.
using PageProgress = std::function<bool(std::size_t page, std::size_t pages)>;

// Prints a document of that shape, laid out for `device` (left as it is
// where it is laid out at the page's width already), broken into pages as
// above. Each block before a table is the table's heading. False when
// `progress` stopped it.
bool printTables(QTextDocument &document, QPagedPaintDevice &device, const PageProgress &progress = {});

// Prints an HTML document of tables as printTables does, for `window`: laid
// out away from the window's thread, so that the window keeps answering,
// then painted page by page. Once that has taken half a second a progress
// dialog over the window shows how far it has gone, with Cancel. False
// when the user cancels.
bool printTablesShowingProgress(QWidget *window, QPagedPaintDevice &device, const QString &html, const QFont &font);

} // namespace kestrova::ui
