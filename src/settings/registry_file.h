#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::settings {

// The registry stand-in's file: a registry-style text file, one section per
// key below HKEY_CURRENT_USER, values in creation order.
//
//   [HKEY_CURRENT_USER\Software\Kestrova\Form1]
//   "Left"="312"
//   @="the key's unnamed value"
//   "Count"=dword:0000012c
//   "Path"=expand:"%HOME%\\bin"
//   "Blob"=hex:01,02
//
// Names and texts are quoted, with \\ and \" (and \n, \r) escaped; the file
// is UTF-8. Lines starting with ';' are comments.
struct RegistryValue {
    enum class Type { String, ExpandString, DWord, Other };
    std::u16string name; // empty for the unnamed value
    Type type = Type::String;
    std::u16string text;      // String, ExpandString
    std::uint32_t number = 0; // DWord
    std::string raw;          // Other: the data as written
};

struct RegistryKey {
    std::u16string path; // below HKEY_CURRENT_USER, without a leading '\'
    std::vector<RegistryValue> values;
};

struct RegistryDocument {
    std::vector<RegistryKey> keys;

    RegistryKey *find(std::u16string_view path);
    const RegistryKey *find(std::u16string_view path) const;
    RegistryKey &findOrAdd(std::u16string_view path);
};

inline constexpr std::string_view kRegistryRoot = "HKEY_CURRENT_USER";

// Nothing when the text is not such a file: a damaged file counts as empty.
std::optional<RegistryDocument> parseRegistryFile(std::string_view bytes);
std::string formatRegistryFile(const RegistryDocument &document);

} // namespace kestrova::settings
