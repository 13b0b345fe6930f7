/*
 * Builds, saves and recognizes sets of settings whose texts all derive from one number, so a file
 * that mixes two saves matches neither set. saveSet writes a set through the store, while
 * storedSet parses the file itself, without opening a store, and compares its values with each
 * candidate.
 */
#pragma once

// Numbered, complete sets of the calculator window's six settings, for the
// tests that interrupt or race saves.

#include <atomic_file.h>
#include <portable_stores.h>
#include <registry_file.h>

#include <utf8.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrova::settings {

inline const std::u16string kSetsKey = u"Software\\Kestrova\\Form1";

inline std::vector<std::pair<std::u16string, std::u16string>> settingsSet(int n)
{
    // For n = 3 the texts are 3, 30, 31, 3.100, 3.200 and 3.300, so sets 3 and 4 differ in every
    // setting.
    const std::u16string id = text::fromUtf8(std::to_string(n));
    return {{u"Left", id}, {u"Top", id + u"0"}, {u"RadioGroup1.ItemIndex", id + u"1"}, {u"eDia.text", id + u".100"},
        {u"eOffset.text", id + u".200"}, {u"eWidth.text", id + u".300"}};
}

inline void saveSet(const std::filesystem::path &file, int n)
{
    auto store = openFileRegistryKey(file, kSetsKey);
    store->removeAll();
    for (const auto &[name, text] : settingsSet(n))
        store->write(name, text);
    store->close();
}

// Which complete set the file holds; nothing when it holds no complete set.
inline std::optional<int> storedSet(const std::filesystem::path &file, std::initializer_list<int> candidates)
{
    const FileContents contents = readWholeFile(file);
    if (contents.state != FileState::Readable)
        return std::nullopt;
    const auto document = parseRegistryFile(contents.bytes);
    if (!document || document->find(kSetsKey) == nullptr)
        return std::nullopt;
    std::vector<std::pair<std::u16string, std::u16string>> values;
    for (const auto &value : document->find(kSetsKey)->values)
        values.emplace_back(value.name, value.text);
    for (int n : candidates) {
        // Names, texts and order must all match, so a missing, extra or moved value also rules a
        // candidate out.
        if (values == settingsSet(n))
            return n;
    }
    return std::nullopt;
}

} // namespace kestrova::settings
