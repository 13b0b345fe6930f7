#pragma once

#include "settings_store.h"

#include <memory>
#include <string>

namespace kestrova::settings {

// The Windows stores. The registry key below HKEY_CURRENT_USER, opened with
// RegCreateKeyExW (created when missing); a key that cannot be opened lists
// nothing and refuses every write.
std::unique_ptr<SettingsStore> openNativeRegistryKey(const std::u16string &keyPath);

// One section of an INI file, through the private-profile functions.
std::unique_ptr<SettingsStore> openNativeIniSection(const std::u16string &file, const std::u16string &section);

} // namespace kestrova::settings
