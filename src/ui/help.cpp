#include "help.h"

#include "languages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace kestrova::ui {

namespace {

const QString kEnglish = QStringLiteral("en");

// The guide's data folder relative to the program's, as installed: set by
// the build from its install folders ("../share/kestrova/guide").
#ifndef KESTROVA_GUIDE_FROM_PROGRAM
#define KESTROVA_GUIDE_FROM_PROGRAM "guide"
#endif

QString pageFile(const QString &folder, const QString &language, const QString &page)
{
    return QDir(folder).filePath(QStringLiteral("%1/%2.html").arg(language, page));
}

void tell(QWidget *parent, const QString &text)
{
    //: Title of the box that says the guide could not be shown (Help, F1)
    QMessageBox box(
        QMessageBox::Information, QCoreApplication::translate("Help", "Help"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("HelpBox"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

} // namespace

QStringList guideFolderCandidates()
{
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList candidates{program.filePath(QStringLiteral("guide"))};
    const QString installed = QDir::cleanPath(program.filePath(QStringLiteral(KESTROVA_GUIDE_FROM_PROGRAM)));
    if (!candidates.contains(installed))
        candidates << installed;
    return candidates;
}

QString findGuideFolder(const QStringList &candidates)
{
    for (const QString &folder : candidates) {
        if (QFileInfo(pageFile(folder, kEnglish, QString::fromUtf16(help_page::about))).isFile())
            return folder;
    }
    return {};
}

QUrl guidePageUrl(const QString &folder, const QString &language, const QString &page)
{
    const QString name = page.section(QLatin1Char('#'), 0, 0);
    const QString section = page.section(QLatin1Char('#'), 1);
    QString file = pageFile(folder, kEnglish, name);
    for (const QString &tried : {language, language.section(QLatin1Char('_'), 0, 0)}) {
        if (!tried.isEmpty() && QFileInfo(pageFile(folder, tried, name)).isFile()) {
            file = pageFile(folder, tried, name);
            break;
        }
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    if (!section.isEmpty())
        url.setFragment(section);
    return url;
}

void openHelp(QWidget *parent, const QString &page)
{
    openHelpFrom(parent, guideFolderCandidates(), currentLanguage(), page);
}

void openHelpFrom(QWidget *parent, const QStringList &candidates, const QString &language, const QString &page)
{
    const QString folder = findGuideFolder(candidates);
    if (folder.isEmpty()) {
        QStringList places;
        for (const QString &candidate : candidates)
            places << QDir::toNativeSeparators(candidate);
        //: Shown for Help (F1) when the guide's pages are not found; %1 lists the folders looked in, one a line
        tell(parent,
            QCoreApplication::translate(
                "Help", "The guide is not installed with this copy of Kestrova. It was looked for in:\n%1")
                .arg(places.join(QLatin1Char('\n'))));
        return;
    }
    const QUrl url = guidePageUrl(folder, language, page);
    if (!QDesktopServices::openUrl(url)) {
        //: Shown for Help (F1) when no web browser opened the guide's page; %1 is the page's file, to open by hand
        tell(parent,
            QCoreApplication::translate("Help", "No web browser opened the guide. Open this page in one:\n%1")
                .arg(QDir::toNativeSeparators(url.toLocalFile())));
    }
}

} // namespace kestrova::ui
