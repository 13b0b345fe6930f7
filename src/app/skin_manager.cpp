#include "skin_manager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStyleFactory>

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
        return {false, {}, QStringLiteral("Cannot load skin %1: %2").arg(path, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, {}, QStringLiteral("Cannot load skin %1: %2").arg(path, file.errorString())};
    return {true, QString::fromUtf8(bytes), {}};
}

void applySheet(const QString &sheet)
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    qApp->setStyleSheet(sheet);
}

} // namespace

SkinManager::SkinManager()
    : m_skinDirectory(defaultSkinDirectory()), m_builtIn{
                                                   {kDefaultSkinName, QStringLiteral(":/kestrova/skins/aluminium.qss")},
                                                   {QStringLiteral("Aluminium 2.0 (internal)"),
                                                       QStringLiteral(":/kestrova/skins/aluminium-2.qss")}}
{
}

QString SkinManager::defaultSkinDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Skins");
}

QString SkinManager::activate(const QString &name, const std::function<void(const QString &)> &reportError)
{
    QString path;
    QString chosen = name;
    const QString external = QDir(m_skinDirectory).filePath(name + QStringLiteral(".qss"));
    if (!m_skinDirectory.isEmpty() && QFile::exists(external)) {
        path = external;
    } else {
        for (const Skin &skin : m_builtIn) {
            if (skin.name == name)
                path = skin.resource;
        }
        if (path.isEmpty()) {
            if (m_builtIn.isEmpty()) {
                applySheet({});
                m_active.clear();
                return m_active;
            }
            chosen = m_builtIn.front().name;
            path = m_builtIn.front().resource;
        }
    }
    const LoadedSheet sheet = loadSheet(path);
    if (!sheet.ok) {
        if (reportError)
            reportError(sheet.error);
        return m_active;
    }
    applySheet(sheet.text);
    m_active = chosen;
    return m_active;
}

} // namespace kestrova::app
