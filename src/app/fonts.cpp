#include "fonts.h"

#include "platform_setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace kestrova::app {

void provideWindowFont()
{
    const FontStandIn standIn = fontStandIn();
    if (standIn.folder.isEmpty())
        return;
    bool added = false;
    for (const char *file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = QDir(standIn.folder).filePath(QString::fromLatin1(file));
        // The load stands to the left of "|| added", so the bold file is tried even after the
        // regular one succeeded.
        added = (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) || added;
    }
    if (!added)
        return;
    if (standIn.forDialogFont) {
        // As Wine itself substitutes them, for every kind of widget.
        QFont::insertSubstitution(QStringLiteral("MS Shell Dlg"), QStringLiteral("Tahoma"));
        QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Tahoma"));
    }
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

} // namespace kestrova::app
