#pragma once

#include "store_locations.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace kestrova::settings {

// Remembers chosen properties of its owner window and of the window's named
// components from one run to the next. Each StoredProps line is a path:
// "component.property", or a bare "property" of the window itself.
// SaveSettings writes every listed property as text into the store;
// LoadSettings assigns the stored texts back through the properties' own
// setters, so the window's handlers react as to an assignment in code.
class TNiceSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList StoredProps READ StoredProps WRITE setStoredProps)
    Q_PROPERTY(QString RegKey READ RegKey WRITE setRegKey)
    Q_PROPERTY(QString IniFile READ IniFile WRITE setIniFile)
    Q_PROPERTY(TStoreTarget StoreTarget READ StoreTarget WRITE setStoreTarget)

public:
    enum TStoreTarget { stIniFile = 0, stRegistry = 1 };
    Q_ENUM(TStoreTarget)

    explicit TNiceSettings(QObject *owner);

    QStringList StoredProps() const { return m_storedProps; }
    void setStoredProps(const QStringList &lines) { m_storedProps = lines; } // a copy of its own
    QString RegKey() const { return m_regKey; }
    void setRegKey(const QString &key) { m_regKey = key; }
    QString IniFile() const { return m_iniFile; }
    void setIniFile(const QString &file) { m_iniFile = file; }
    TStoreTarget StoreTarget() const { return m_storeTarget; }
    void setStoreTarget(TStoreTarget target) { m_storeTarget = target; }

    // Never passes an error on.
    void LoadSettings();
    // Passes on only the INI store's refusal to erase the section.
    void SaveSettings();

    // Where the stores are; tests point these at a folder of their own.
    void setStoreLocations(const StoreLocations &where) { m_locations = where; }

private:
    std::unique_ptr<SettingsStore> openStore() const;
    QStringList loadOrder(const std::vector<std::u16string> &listed) const;

    QStringList m_storedProps;
    QString m_regKey = QStringLiteral("Software\\My Company\\My Program");
    QString m_iniFile = QStringLiteral("Settings.ini");
    TStoreTarget m_storeTarget = stIniFile;
    std::optional<StoreLocations> m_locations;
};

} // namespace kestrova::settings
