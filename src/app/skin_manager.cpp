/*
 * Finds the style sheet for a skin name and puts it on the whole application. activate() looks in
 * the skin folder first, then among the built-in skins, and the sheet it picks is read, has its
 * placeholders filled in and is tried on a scratch widget before it is applied. The active name
 * changes only together with the applied sheet, so a sheet that fails to load or parse leaves the
 * look and the name in step. The parse check borrows the process-wide message handler and static
 * state for its duration.
 */
#include "skin_manager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QWidget>

#include <utility>

namespace kestrova::app {

namespace {

struct LoadedSheet {
    bool ok = false;
    QString text;
    QString error;
};

LoadedSheet loadSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {false, {},
            QCoreApplication::translate("SkinManager", "Cannot load skin %1: %2").arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever bytes it got and no failure of its own, so a read that broke off
    // shows only in the file's error state.
    if (file.error() != QFileDevice::NoError)
        return {false, {},
            QCoreApplication::translate("SkinManager", "Cannot load skin %1: %2").arg(path, file.errorString())};
    return {true, QString::fromUtf8(bytes), {}};
}

// Qt's style sheet parser tells of a sheet it cannot read only by a
// warning: the sheet is tried on a widget of its own while the warnings
// are listened to.
struct ParseListener {
    // Points at a local of styleSheetParses() while a check runs and is null otherwise, so it must
    // be cleared before that function returns.
    static inline bool *failed = nullptr;
    static inline QtMessageHandler previous = nullptr;
    static void listen(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // A parse warning is taken as the answer and goes no further; other messages raised
        // meanwhile still reach the previous handler.
        if (failed && message.startsWith(QLatin1String("Could not parse"))) {
            *failed = true;
            return;
        }
        if (previous)
            previous(type, context, message);
    }
};

bool styleSheetParses(const QString &sheet)
{
    bool failed = false;
    ParseListener::failed = &failed;
    ParseListener::previous = qInstallMessageHandler(&ParseListener::listen);
    {
        // The probe lives in a block of its own, so it is gone before the handler is put back. It
        // is never shown, so ensurePolished() asks for the polishing that showing it would bring.
        QWidget probe;
        probe.setStyleSheet(sheet);
        probe.ensurePolished();
    }
    qInstallMessageHandler(ParseListener::previous);
    ParseListener::failed = nullptr;
    ParseListener::previous = nullptr;
    return !failed;
}

void applySheet(const QString &sheet)
{
    // The application takes ownership of the style object. The base style is set before the sheet
    // that is laid over it.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    qApp->setStyleSheet(sheet);
}

// The built-in skins: the aluminium sheet, light and darker.
const QString kAluminiumSheet = QStringLiteral(":/kestrova/skins/aluminium.qss");
const QString kWindowGradient = QStringLiteral("@window-gradient@");

QList<SkinManager::Skin> builtInSkins()
{
    return {
        {kDefaultSkinName, kAluminiumSheet,
            {{kWindowGradient,
                QStringLiteral("stop:0 #f1f2f3, stop:0.45 #e2e5e8, stop:0.55 #dcdfe3, stop:1 #cdd1d6")}}},
        {QStringLiteral("Aluminium 2.0 (internal)"), kAluminiumSheet,
            {{kWindowGradient,
                QStringLiteral("stop:0 #d8dbdf, stop:0.45 #c5cad0, stop:0.55 #bcc2c9, stop:1 #aab1b9")}}},
    };
}

} // namespace

SkinManager::SkinManager() : m_skinDirectory(defaultSkinDirectory()), m_builtIn(builtInSkins()) { }

QString SkinManager::defaultSkinDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Skins");
}

QString SkinManager::activate(const QString &name, const std::function<void(const QString &)> &reportError)
{
    QString path;
    QList<Fill> fills;
    QString chosen = name;
    const QString external = QDir(m_skinDirectory).filePath(name + QStringLiteral(".qss"));
    // Without the test for an empty folder, the relative path would be looked up in the current
    // directory. activate() itself relies on this: it empties the folder to rule out skin files.
    const bool isExternal = !m_skinDirectory.isEmpty() && QFile::exists(external);
    if (isExternal) {
        // A sheet copied from a built-in skin has that skin's colours to
        // fill in: the colours of the built-in skin of its name, else the first's.
        path = external;
        for (const Skin &skin : m_builtIn) {
            if (fills.isEmpty() || skin.name == name)
                fills = skin.fills;
        }
    } else {
        for (const Skin &skin : m_builtIn) {
            if (skin.name == name) {
                path = skin.resource;
                fills = skin.fills;
            }
        }
        if (path.isEmpty()) {
            if (m_builtIn.isEmpty()) {
                applySheet({});
                m_active.clear();
                return m_active;
            }
            // The name changes along with the path, so the caller is told which skin is really
            // shown, not the one it asked for.
            chosen = m_builtIn.front().name;
            path = m_builtIn.front().resource;
            fills = m_builtIn.front().fills;
        }
    }
    const LoadedSheet sheet = loadSheet(path);
    if (!sheet.ok) {
        if (reportError)
            reportError(sheet.error);
        return m_active;
    }
    QString text = sheet.text;
    for (const Fill &fill : fills)
        text.replace(fill.placeholder, fill.text);
    if (!styleSheetParses(text)) {
        if (reportError)
            reportError(QCoreApplication::translate("SkinManager",
                "Cannot use skin %1: it is not a style sheet Qt "
                "can read.")
                            .arg(path));
        // With no skin active yet, the built-in skins are tried instead. Emptying the folder makes
        // the nested call pass over the skin file, so it cannot come back here; it gets no
        // reportError because the failure has been reported above. The folder is put back
        // afterwards.
        if (m_active.isEmpty() && isExternal && !m_builtIn.isEmpty()) { // not unskinned for want of it
            const QString skinDirectory = std::exchange(m_skinDirectory, QString());
            activate(name, {});
            m_skinDirectory = skinDirectory;
        }
        return m_active;
    }
    applySheet(text);
    m_active = chosen;
    return m_active;
}

} // namespace kestrova::app
