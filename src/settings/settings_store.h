#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::settings {

// A failure of a store operation (a refused write, a value of the wrong
// type). The settings component catches these entry by entry.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored text ends at its first NUL, as the registry's readers take it.
inline std::u16string upToFirstNul(std::u16string_view text)
{
    return std::u16string(text.substr(0, text.find(u'\0')));
}

// One opened place where a window's entries live: a registry key or a
// section of an INI file. Built on standard strings only, so stores for
// other platforms compile and test on their own.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The entry names, in the order the store keeps them.
    virtual std::vector<std::u16string> names() = 0;
    // The stored text; empty when the entry is missing or holds no data.
    // Throws StoreError when the entry holds no text.
    virtual std::u16string read(const std::u16string &name) = 0;
    // Throws StoreError when the store refuses it.
    virtual void write(const std::u16string &name, const std::u16string &text) = 0;
    // Removes every entry before a save. The registry ignores failures; the
    // INI store throws StoreError "Unable to write to <file>" when refused.
    virtual void removeAll() = 0;
    // Finishes the work: what was written becomes the stored state as a
    // whole or not at all. Never throws.
    virtual void close() noexcept = 0;
};

} // namespace kestrova::settings
