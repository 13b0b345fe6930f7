#include "nice_settings.h"

#include "property_access.h"
#include "restore_order.h"
#include "user_number_format.h"

#include <trim.h>

namespace kestrova::settings {

namespace {

struct PropertyPath {
    QString component; // empty: the owner itself
    QString property;

    // The entry name: "component.property", or the property alone.
    QString entryName() const { return component.isEmpty() ? property : component + u'.' + property; }
};

// Only the first "." splits: "eDia.Font.Size" names a property "Font.Size".
PropertyPath splitPath(const QString &path)
{
    const qsizetype dot = path.indexOf(u'.');
    if (dot < 0)
        return {QString(), path};
    return {path.left(dot), path.mid(dot + 1)};
}

QObject *targetOf(QObject *owner, const PropertyPath &path)
{
    return path.component.isEmpty() ? owner : FindComponent(owner, path.component);
}

QString trimmedLine(const QString &line) { return toQString(text::trimmed(toU16(line))); }

} // namespace

TNiceSettings::TNiceSettings(QObject *owner) : QObject(owner) { Q_ASSERT(owner != nullptr); }

std::unique_ptr<SettingsStore> TNiceSettings::openStore() const
{
    const StoreLocations where = m_locations ? *m_locations : StoreLocations::standard();
    const QString owner = parent()->objectName();
    if (m_storeTarget == stRegistry)
        return openRegistryStore(where, QString(m_regKey + u'\\' + owner).toStdU16String());
    return openIniStore(where, m_iniFile.toStdU16String(), owner.toStdU16String());
}

void TNiceSettings::SaveSettings()
{
    if (m_storedProps.isEmpty())
        return;
    std::unique_ptr<SettingsStore> store;
    try {
        store = openStore();
    } catch (...) {
        return; // no store at all: nothing is stored
    }
    try {
        store->removeAll(); // only the INI store refuses, and that is passed on
    } catch (...) {
        store->close();
        throw;
    }
    for (const QString &line : m_storedProps) {
        const QString trimmed = trimmedLine(line);
        if (trimmed.isEmpty())
            continue;
        const PropertyPath path = splitPath(trimmed);
        QObject *target = targetOf(parent(), path);
        if (target == nullptr)
            continue;
        try {
            const QString text = GetPropertyText(target, path.property);
            store->write(path.entryName().toStdU16String(), text.toStdU16String());
        } catch (...) {
            // this entry only; the others are still written
        }
    }
    store->close();
}

QStringList TNiceSettings::loadOrder(const std::vector<std::u16string> &listed) const
{
    std::vector<std::u16string> entryNames;
    for (const QString &line : m_storedProps) {
        const QString trimmed = trimmedLine(line);
        if (!trimmed.isEmpty())
            entryNames.push_back(splitPath(trimmed).entryName().toStdU16String());
    }
    QStringList ordered;
    for (const auto &name : restoreOrder(listed, entryNames))
        ordered.append(QString::fromStdU16String(name));
    return ordered;
}

void TNiceSettings::LoadSettings()
{
    if (m_storedProps.isEmpty())
        return;
    std::unique_ptr<SettingsStore> store;
    try {
        store = openStore();
    } catch (...) {
        return; // a load never passes an error on
    }
    try {
        for (const QString &name : loadOrder(store->names())) {
            if (name.isEmpty())
                continue; // the key's unnamed value
            const PropertyPath path = splitPath(name);
            QObject *target = targetOf(parent(), path);
            if (target == nullptr)
                continue;
            try {
                const std::u16string text = store->read(name.toStdU16String());
                if (!text.empty())
                    SetPropertyText(target, path.property, QString::fromStdU16String(text));
            } catch (...) {
                // this name only, a handler's error included; the rest still apply
            }
        }
    } catch (...) {
        // a load never passes an error on
    }
    store->close(); // on every path: it creates a key that was missing
}

} // namespace kestrova::settings
