#include "paper_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

namespace kestrova::ui {

namespace {

constexpr int kPrintResolution = 600;
const QMarginsF kMargins(15, 15, 15, 15); // mm

} // namespace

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
    paint(printer);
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

void writePdf(const QString &path, const QPageSize &pageSize, const QString &title, const PagePainter &paint)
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
        paint(writer);
    }
    if (!file.commit())
        throw std::runtime_error(QCoreApplication::translate("PaperOutput", "Cannot save %1: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
}

} // namespace kestrova::ui
