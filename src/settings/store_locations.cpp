#include "store_locations.h"

#ifdef _WIN32
#include "windows_stores.h"
#else
#include "portable_stores.h"
#endif

#include <QCoreApplication>
#include <QStandardPaths>

namespace kestrova::settings {

StoreLocations StoreLocations::standard()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    StoreLocations where;
    // From UTF-16, so a folder with letters beyond ASCII stays the same
    // folder on Windows too (a narrow string there is the ANSI code page).
    where.registryFile = std::filesystem::path(config.toStdU16String()) / "registry.reg";
    where.programFolder = std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
    return where;
}

// Windows keeps the settings in its registry and INI files through its own
// functions; elsewhere the portable stores stand in. This is the one place
// that chooses.
std::unique_ptr<SettingsStore> openRegistryStore(
    [[maybe_unused]] const StoreLocations &where, const std::u16string &keyPath)
{
#ifdef _WIN32
    return openNativeRegistryKey(where.registryRoot.empty() ? keyPath : where.registryRoot + u"\\" + keyPath);
#else
    return openFileRegistryKey(where.registryFile, keyPath);
#endif
}

std::unique_ptr<SettingsStore> openIniStore(
    const StoreLocations &where, const std::u16string &iniFile, const std::u16string &section)
{
    // The folder up to its last separator, then the file name unchanged.
    std::u16string path = where.programFolder.u16string();
    if (path.empty() || path.back() != u'/')
        path += u'/';
#ifdef _WIN32
    return openNativeIniSection(path + iniFile, section);
#else
    return openIniSection(std::filesystem::path(path + iniFile), section);
#endif
}

} // namespace kestrova::settings
