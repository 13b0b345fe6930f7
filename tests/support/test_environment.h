#pragma once

#include <store_locations.h>

#include <QTemporaryDir>

namespace kestrova::test {

// A private folder for the stores of one test: the registry stand-in and
// the program folder where INI files are looked for, and on Windows a
// registry key of its own, removed at the end. Windows built with
// locations() keep their settings there; the environment is left alone.
class TemporaryStores {
public:
    TemporaryStores() = default;
    ~TemporaryStores();
    Q_DISABLE_COPY_MOVE(TemporaryStores)

    QString path() const { return m_folder.path(); }
    QString registryFile() const { return m_folder.filePath(QStringLiteral("registry.reg")); }
    settings::StoreLocations locations() const;

private:
    QTemporaryDir m_folder;
};

} // namespace kestrova::test
