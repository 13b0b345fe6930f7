/*
 * Converts between the bytes of the registry-style file and a RegistryDocument of keys and their
 * values. Parsing goes line by line: a section line selects the current key, and each value line
 * after it is added to that key. It is all or nothing, so one malformed line rejects the whole
 * file. Formatting writes the same syntax back, with escapes that readQuoted undoes. Key paths and
 * value names match without regard to ASCII case.
 */
#include "registry_file.h"

#include <ascii_case.h>
#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace kestrova::settings {

namespace {

using text::fromUtf8;
using text::toUtf8;

// Starts with ';', so the parser skips it when the file is read back.
constexpr std::string_view kHeader =
    "; Kestrova settings: registry-style store, one section per key below HKEY_CURRENT_USER.\n";

// Reads a quoted string at the start of line; advances line past it.
std::optional<std::string> readQuoted(std::string_view &line)
{
    if (line.empty() || line.front() != '"')
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // Drops the closing quote too: from "a"=1 with its quotes, the three characters up to
            // the second quote go and =1 is left for the caller. On failure line stays as it was.
            line.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\') {
            if (++i == line.size())
                return std::nullopt;
            switch (line[i]) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
            }
            continue;
        }
        out += c;
    }
    return std::nullopt;
}

// Works on UTF-8 bytes, which is sound because every byte of a multi-byte character is 0x80 or
// above and cannot be mistaken for a quote or backslash. A newline has to be escaped, since the
// parser splits the file at newlines before it looks at quotes.
std::string quoted(std::u16string_view text)
{
    std::string out = "\"";
    for (char c : toUtf8(text)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out + '"';
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The line must not be empty, because front() is read at once; parseRegistryFile skips empty lines
// beforehand.
std::optional<RegistryValue> parseValueLine(std::string_view line)
{
    RegistryValue value;
    // A bare @ stands for the key's unnamed value, whose name stays empty.
    if (line.front() == '@') {
        line.remove_prefix(1);
    } else {
        const auto name = readQuoted(line);
        if (!name)
            return std::nullopt;
        value.name = fromUtf8(*name);
    }
    if (line.empty() || line.front() != '=')
        return std::nullopt;
    line.remove_prefix(1);

    if (startsWith(line, "dword:")) {
        const std::string_view digits = line.substr(6);
        // Exactly eight hex digits are required, so stoul below can neither fail nor exceed 32
        // bits: "0000000a" gives 10.
        if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c));
            }))
            return std::nullopt;
        value.type = RegistryValue::Type::DWord;
        value.number = static_cast<std::uint32_t>(std::stoul(std::string(digits), nullptr, 16));
        return value;
    }
    if (startsWith(line, "hex")) {
        // Binary and other data: "hex:01,02" or "hex(7):..." and nothing else.
        const std::string_view data = line.substr(3);
        const bool wellFormed = std::all_of(data.begin(), data.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) || c == ',' || c == ':' || c == '(' || c == ')';
        });
        if (!wellFormed)
            return std::nullopt;
        value.type = RegistryValue::Type::Other;
        // Kept as written, prefix included, so that formatRegistryFile can put data it does not
        // interpret back unchanged.
        value.raw = std::string(line);
        return value;
    }
    if (startsWith(line, "expand:")) {
        value.type = RegistryValue::Type::ExpandString;
        line.remove_prefix(7);
    }
    const auto text = readQuoted(line);
    // readQuoted has moved line past the closing quote, so anything left over is trailing text and
    // makes the line malformed.
    if (!text || !line.empty())
        return std::nullopt;
    value.text = fromUtf8(*text);
    return value;
}

// Of two values with the same name the later one wins, taking the earlier one's place in the order
// but bringing its own spelling of the name.
void setValue(RegistryKey &key, RegistryValue value)
{
    for (auto &existing : key.values) {
        if (text::sameNameIgnoringAsciiCase(existing.name, value.name)) {
            existing = std::move(value);
            return;
        }
    }
    key.values.push_back(std::move(value));
}

} // namespace

RegistryKey *RegistryDocument::find(std::u16string_view path)
{
    for (auto &key : keys) {
        if (text::sameNameIgnoringAsciiCase(key.path, path))
            return &key;
    }
    return nullptr;
}

const RegistryKey *RegistryDocument::find(std::u16string_view path) const
{
    // Casting const away is harmless here, as the other overload changes nothing and the result is
    // const again.
    return const_cast<RegistryDocument *>(this)->find(path);
}

// An existing key keeps the spelling of its path; a new one goes to the end, so keys keep their
// file order.
RegistryKey &RegistryDocument::findOrAdd(std::u16string_view path)
{
    if (RegistryKey *key = find(path))
        return *key;
    keys.push_back(RegistryKey{std::u16string(path), {}});
    return keys.back();
}

std::optional<RegistryDocument> parseRegistryFile(std::string_view bytes)
{
    RegistryDocument document;
    RegistryKey *current = nullptr;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // The last line may lack a newline; end is then npos and everything left is consumed,
        // which ends the loop.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']')
                return std::nullopt;
            std::string_view path = line.substr(1, line.size() - 2);
            if (!startsWith(path, kRegistryRoot))
                return std::nullopt;
            path.remove_prefix(kRegistryRoot.size());
            // The root name must end here or be followed by a backslash, so a longer name that
            // merely begins with the root is refused.
            if (!path.empty() && path.front() != '\\')
                return std::nullopt;
            // Paths are held without leading backslashes, the form FileRegistryKey also gives its
            // key path before calling find(). The bare root becomes the empty path.
            while (!path.empty() && path.front() == '\\')
                path.remove_prefix(1);
            current = &document.findOrAdd(fromUtf8(path));
            continue;
        }
        auto value = parseValueLine(line);
        // A value line ahead of the first section belongs to no key and is refused.
        if (!value || current == nullptr)
            return std::nullopt;
        setValue(*current, std::move(*value));
    }
    return document;
}

// Comment lines from a parsed file are not part of the document, so the output carries only the
// header above.
std::string formatRegistryFile(const RegistryDocument &document)
{
    std::string out(kHeader);
    for (const auto &key : document.keys) {
        out += "\n[";
        out += kRegistryRoot;
        out += '\\';
        out += toUtf8(key.path);
        out += "]\n";
        for (const auto &value : key.values) {
            out += value.name.empty() ? std::string("@") : quoted(value.name);
            out += '=';
            switch (value.type) {
            case RegistryValue::Type::String: out += quoted(value.text); break;
            case RegistryValue::Type::ExpandString: out += "expand:" + quoted(value.text); break;
            case RegistryValue::Type::DWord: {
                // Eight digits and the terminating null; the zero padding supplies the fixed width
                // that parseValueLine insists on.
                char digits[9];
                std::snprintf(digits, sizeof digits, "%08x", value.number);
                out += "dword:";
                out += digits;
                break;
            }
            case RegistryValue::Type::Other: out += value.raw; break;
            }
            out += '\n';
        }
    }
    return out;
}

} // namespace kestrova::settings
