#pragma once

#include "settings_store.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kestrova::settings {

// The registry stand-in: one key (created when missing) of the
// registry-style file described in registry_file.h.
std::unique_ptr<SettingsStore> openFileRegistryKey(const std::filesystem::path &file, const std::u16string &keyPath);

// One section of an INI file, names in file order.
std::unique_ptr<SettingsStore> openIniSection(const std::filesystem::path &file, const std::u16string &section);

} // namespace kestrova::settings
