#include "portable_stores.h"

#include "atomic_file.h"
#include "registry_file.h"

#include <ascii_case.h>
#include <utf8.h>

// The file holds UTF-8, read and written as bytes; section and key names
// compare without regard to ASCII case.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <exception>
#include <list>

namespace kestrova::settings {

namespace {

using text::fromUtf8;
using text::toUtf8;

// A store dropped at the end of its scope is closed, as a registry key
// is; one dropped while an exception leaves that scope stores nothing, so a
// save cut short by an error never stores part of its values.
class ScopeExit {
public:
    bool byException() const { return std::uncaught_exceptions() > m_atOpen; }

private:
    int m_atOpen = std::uncaught_exceptions();
};

// The whole file is read when the key is opened and written back in one
// step when it is closed. A file that exists but cannot be read is never
// overwritten: the key then counts as not open.
class FileRegistryKey final : public SettingsStore {
public:
    FileRegistryKey(std::filesystem::path file, const std::u16string &keyPath) : m_file(std::move(file))
    {
        const FileContents contents = readWholeFile(m_file);
        if (contents.state == FileState::Unreadable)
            return;
        if (contents.state == FileState::Readable) {
            if (auto document = parseRegistryFile(contents.bytes))
                m_document = std::move(*document);
        }
        std::u16string path = keyPath;
        path.erase(0, path.find_first_not_of(u'\\'));
        m_keyPath = path;
        m_open = true;
        m_newFile = contents.state == FileState::Missing;
        m_dirty = m_document.find(m_keyPath) == nullptr || contents.state != FileState::Readable;
        m_document.findOrAdd(m_keyPath);
    }

    ~FileRegistryKey() override
    {
        if (!m_scope.byException())
            close();
    }

    std::vector<std::u16string> names() override
    {
        std::vector<std::u16string> out;
        if (RegistryKey *key = openKey()) {
            for (const auto &value : key->values)
                out.push_back(value.name);
        }
        return out;
    }

    std::u16string read(const std::u16string &name) override
    {
        const RegistryValue *value = find(name);
        if (value == nullptr)
            return {};
        if (value->type != RegistryValue::Type::String && value->type != RegistryValue::Type::ExpandString)
            throw StoreError("the value holds no text");
        return upToFirstNul(value->text);
    }

    void write(const std::u16string &name, const std::u16string &text) override
    {
        RegistryKey *key = openKey();
        if (key == nullptr)
            throw StoreError("the key is not open");
        RegistryValue value{name, RegistryValue::Type::String, text, 0, {}};
        if (RegistryValue *existing = find(name))
            *existing = std::move(value);
        else
            key->values.push_back(std::move(value));
        m_dirty = true;
        m_valuesChanged = true;
    }

    void removeAll() override
    {
        if (RegistryKey *key = openKey(); key != nullptr && !key->values.empty()) {
            key->values.clear();
            m_dirty = true;
            m_valuesChanged = true;
        }
    }

    void close() noexcept override
    {
        if (m_open && m_dirty) {
            // A file made on the first start holds only the new, empty key:
            // a power cut can lose nothing of the user's, so the start does
            // not wait for the disk.
            const Durability durability = m_newFile && !m_valuesChanged ? Durability::Unflushed : Durability::Flushed;
            try {
                writeFileAtomically(m_file, formatRegistryFile(m_document), durability); // a refusal stores nothing
            } catch (...) {
            }
        }
        m_open = false;
    }

private:
    RegistryKey *openKey() { return m_open ? m_document.find(m_keyPath) : nullptr; }

    RegistryValue *find(const std::u16string &name)
    {
        RegistryKey *key = openKey();
        if (key == nullptr)
            return nullptr;
        for (auto &value : key->values) {
            if (text::sameNameIgnoringAsciiCase(value.name, name))
                return &value;
        }
        return nullptr;
    }

    std::filesystem::path m_file;
    std::u16string m_keyPath;
    RegistryDocument m_document;
    bool m_open = false;
    bool m_dirty = false;
    bool m_newFile = false;       // there was no file when the key was opened
    bool m_valuesChanged = false; // a value was written or removed
    ScopeExit m_scope;
};

constexpr std::size_t kIniValueLimit = 2047;

class IniFileSection final : public SettingsStore {
public:
    IniFileSection(std::filesystem::path file, const std::u16string &section)
        : m_file(std::move(file)), m_section(toUtf8(section))
    {
        m_ini.SetUnicode(true);
        m_ini.SetMultiKey(false);
        const FileContents contents = readWholeFile(m_file);
        m_readable = contents.state != FileState::Unreadable;
        if (contents.state == FileState::Readable && m_ini.LoadData(contents.bytes) < 0)
            m_ini.Reset(); // a damaged file counts as empty
    }

    ~IniFileSection() override
    {
        if (!m_scope.byException())
            close();
    }

    std::vector<std::u16string> names() override
    {
        CSimpleIniA::TNamesDepend keys;
        m_ini.GetAllKeys(m_section.c_str(), keys);
        keys.sort(CSimpleIniA::Entry::LoadOrder());
        std::vector<std::u16string> out;
        for (const auto &key : keys)
            out.push_back(fromUtf8(key.pItem));
        return out;
    }

    std::u16string read(const std::u16string &name) override
    {
        std::u16string text = fromUtf8(m_ini.GetValue(m_section.c_str(), toUtf8(name).c_str(), ""));
        if (text.size() > kIniValueLimit)
            text.resize(kIniValueLimit);
        return text;
    }

    void write(const std::u16string &name, const std::u16string &text) override
    {
        if (!m_readable)
            throw StoreError("the file cannot be read");
        if (m_ini.SetValue(m_section.c_str(), toUtf8(name).c_str(), toUtf8(text).c_str()) < 0)
            throw StoreError("the value was refused");
        m_dirty = true;
    }

    void removeAll() override
    {
        if (!m_readable || !canCreateBeside(m_file))
            throw StoreError("Unable to write to " + std::filesystem::absolute(m_file).string());
        m_ini.Delete(m_section.c_str(), nullptr);
        m_dirty = true;
    }

    void close() noexcept override
    {
        if (!m_dirty)
            return;
        try {
            std::string bytes;
            if (m_ini.Save(bytes) >= 0)
                writeFileAtomically(m_file, bytes);
        } catch (...) {
        }
        m_dirty = false;
    }

private:
    std::filesystem::path m_file;
    std::string m_section;
    CSimpleIniA m_ini;
    bool m_readable = true;
    bool m_dirty = false;
    ScopeExit m_scope;
};

} // namespace

std::unique_ptr<SettingsStore> openFileRegistryKey(const std::filesystem::path &file, const std::u16string &keyPath)
{
    return std::make_unique<FileRegistryKey>(file, keyPath);
}

std::unique_ptr<SettingsStore> openIniSection(const std::filesystem::path &file, const std::u16string &section)
{
    return std::make_unique<IniFileSection>(file, section);
}

} // namespace kestrova::settings
