#include "help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace kestrova::ui {

void openHelp(QWidget *parent, const QString &page)
{
    // Placeholder until the guide is built and installed: the page beside the program.
    Q_UNUSED(parent);
    const QString file = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("guide/%1.html").arg(page.section(QLatin1Char('#'), 0, 0)));
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace kestrova::ui
