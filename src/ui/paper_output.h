#pragma once

#include <QPageSize>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace kestrova::ui {

// Putting a window's page on paper or in a PDF, the same from every window
// that does it: the shim chart and the set-up cards.

// Draws the pages on a device whose page size and margins are set.
using PagePainter = std::function<void(QPagedPaintDevice &device)>;

// The page size for the user's locale: Letter where paper is US Letter, A4 elsewhere.
QPageSize localPageSize();

// Prints through the print dialog on the local paper, 15 mm margins.
// Without a printer Qt prints to PDF, which Windows' print dialog will not
// show at all, so the button would do nothing: it raises
// std::runtime_error with `noPrinter` instead, which should point to Save
// as PDF.
void printThroughDialog(
    QWidget *parent, const QString &documentName, const QString &noPrinter, const PagePainter &paint);

// Asks where to save a PDF, offering `fileName`: in the user's documents the
// first time (home where there is no such folder), then in `lastFolder`
// while it is there. The dialog adds ".pdf" itself, so it asks before
// replacing the file that is really written. Nothing when the user cancels.
std::optional<QString> askPdfPath(QWidget *parent, const QString &lastFolder, const QString &fileName);

// Writes the pages as a PDF in one step, 15 mm margins: the file is either
// complete or left as it was. Raises std::runtime_error on failure.
void writePdf(const QString &path, const QPageSize &pageSize, const QString &title, const PagePainter &paint);

} // namespace kestrova::ui
