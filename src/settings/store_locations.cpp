#include "store_locations.h"

#include "portable_stores.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace kestrova::settings {

StoreLocations StoreLocations::standard()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    StoreLocations where;
    where.registryFile = std::filesystem::path(config.toStdString()) / "registry.reg";
    where.programFolder = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    return where;
}

std::unique_ptr<SettingsStore> openRegistryStore(const StoreLocations &where, const std::u16string &keyPath)
{
    return openFileRegistryKey(where.registryFile, keyPath);
}

std::unique_ptr<SettingsStore> openIniStore(const StoreLocations &where, const std::u16string &iniFile,
                                            const std::u16string &section)
{
    // The folder up to its last separator, then the file name unchanged.
    std::u16string path = where.programFolder.u16string();
    if (path.empty() || path.back() != u'/')
        path += u'/';
    return openIniSection(std::filesystem::path(path + iniFile), section);
}

} // namespace kestrova::settings
