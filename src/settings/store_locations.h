#pragma once

#include "settings_store.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kestrova::settings {

// Where the stores live. By default the registry stand-in is
// "registry.reg" in the user's configuration folder for Kestrova, and INI
// files are taken relative to the folder of the running executable.
struct StoreLocations {
    std::filesystem::path registryFile;
    std::filesystem::path programFolder;
    // On Windows, the key below HKEY_CURRENT_USER the program's keys are
    // opened under: empty for the user's own, a key of its own for a test.
    std::u16string registryRoot;

    static StoreLocations standard();
};

// The one place that decides which store implementation serves a target.
std::unique_ptr<SettingsStore> openRegistryStore(const StoreLocations &where, const std::u16string &keyPath);
std::unique_ptr<SettingsStore> openIniStore(
    const StoreLocations &where, const std::u16string &iniFile, const std::u16string &section);

} // namespace kestrova::settings
