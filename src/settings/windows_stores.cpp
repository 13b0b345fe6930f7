/*
 * Implements the settings store twice, over the Windows registry and over private-profile INI
 * files, with a factory function for each that hands ownership to the caller. The registry store
 * opens its key in the constructor and holds the handle until close() or destruction; the INI
 * store holds only a file and a section name and passes them to the system at each call. A refused
 * write becomes a StoreError in both.
 */
#include "windows_stores.h"

#include <utf8.h>

#include <windows.h>

#include <vector>

namespace kestrova::settings {

namespace {

// Works because wchar_t is a 16-bit UTF-16 unit on Windows; the pointer is valid only while the
// string lives unchanged.
const wchar_t *wide(const std::u16string &text) { return reinterpret_cast<const wchar_t *>(text.c_str()); }

std::u16string fromWide(const wchar_t *text, std::size_t length)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text), length);
}

class NativeRegistryKey final : public SettingsStore {
public:
    explicit NativeRegistryKey(const std::u16string &keyPath)
    {
        std::u16string path = keyPath;
        // Key paths below a root take no leading backslash. A path of nothing but backslashes
        // becomes empty, since the search then yields npos and everything is erased.
        path.erase(0, path.find_first_not_of(u'\\'));
        if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                &m_key, nullptr)
            != ERROR_SUCCESS) {
            m_key = nullptr; // not reported: no key is open
        }
    }
    ~NativeRegistryKey() override { close(); }

    std::vector<std::u16string> names() override
    {
        std::vector<std::u16string> out;
        if (m_key == nullptr)
            return out;
        DWORD count = 0;
        DWORD longest = 0;
        if (RegQueryInfoKeyW(m_key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longest, nullptr,
                nullptr, nullptr)
            != ERROR_SUCCESS) {
            return out;
        }
        // The reported longest length leaves out the terminating NUL, hence the extra element.
        std::vector<wchar_t> name(longest + 1);
        for (DWORD index = 0;; ++index) {
            // Goes in as the buffer's capacity and comes back as the name's length without its
            // NUL, so it is set afresh for each call.
            DWORD length = static_cast<DWORD>(name.size());
            const LONG result = RegEnumValueW(m_key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
            if (result == ERROR_MORE_DATA) { // a longer name came in since the listing began
                name.resize(name.size() * 2 + 256);
                // Cancels the loop's increment so the same value is asked for again; at index 0
                // the unsigned wrap-around brings it back to 0.
                --index;
                continue;
            }
            // The end of the list arrives here as an error code too, and any other failure ends
            // the listing with the names found so far.
            if (result != ERROR_SUCCESS)
                break;
            out.push_back(fromWide(name.data(), length));
        }
        return out;
    }

    std::u16string read(const std::u16string &name) override
    {
        if (m_key == nullptr)
            return {};
        std::vector<BYTE> data;
        // The first pass has no buffer and only learns the size; later passes fetch the data. A
        // stored "312" with its NUL reports 8 bytes, the buffer becomes 10, and the second call
        // fills 8 of them.
        for (;;) {
            DWORD type = 0;
            DWORD size = static_cast<DWORD>(data.size());
            const LONG result =
                RegQueryValueExW(m_key, wide(name), nullptr, &type, data.empty() ? nullptr : data.data(), &size);
            if (result == ERROR_FILE_NOT_FOUND)
                return {}; // missing, or gone since the listing
            if (result == ERROR_MORE_DATA || (result == ERROR_SUCCESS && data.empty() && size > 0)) {
                data.resize(size + sizeof(wchar_t)); // the value may grow between the calls
                continue;
            }
            if (result != ERROR_SUCCESS)
                throw StoreError("the value cannot be read");
            // Tested before the type, so a value without data reads as empty whatever its type is.
            if (size == 0)
                return {};
            if (type != REG_SZ && type != REG_EXPAND_SZ)
                throw StoreError("the value holds no text");
            const auto *text = reinterpret_cast<const wchar_t *>(data.data());
            // The length comes from the byte count because registry data need not end in a NUL;
            // where one is present, it and anything after it are cut off.
            return upToFirstNul(fromWide(text, size / sizeof(wchar_t)));
        }
    }

    void write(const std::u16string &name, const std::u16string &text) override
    {
        if (m_key == nullptr)
            throw StoreError("the key is not open");
        // The size is in bytes and includes the terminating NUL, as REG_SZ expects: "312" takes (3
        // + 1) * 2 = 8.
        const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        if (RegSetValueExW(m_key, wide(name), 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()), bytes)
            != ERROR_SUCCESS)
            throw StoreError("the value was refused");
    }

    void removeAll() override
    {
        // names() returns a finished copy, so deleting does not shift the indexes of a running
        // enumeration. Without an open key the list is empty and nothing is deleted.
        for (const std::u16string &name : names())
            RegDeleteValueW(m_key, wide(name)); // the result does not matter
    }

    void close() noexcept override
    {
        if (m_key != nullptr)
            RegCloseKey(m_key);
        // Clearing the handle lets the destructor call close() again without closing twice; later
        // reads give empty text and later writes throw.
        m_key = nullptr;
    }

private:
    HKEY m_key = nullptr;
};

// Counted in characters including the NUL, so read() returns at most 2047 characters of a value.
constexpr DWORD kIniValueBuffer = 2048;

class NativeIniSection final : public SettingsStore {
public:
    NativeIniSection(std::u16string file, std::u16string section)
        : m_file(std::move(file)), m_section(std::move(section))
    {
    }

    ~NativeIniSection() override { close(); }

    std::vector<std::u16string> names() override
    {
        std::vector<wchar_t> buffer(4096);
        DWORD length = 0;
        for (;;) {
            // A null key name asks for all key names of the section, each ended by a NUL and the
            // list by one more.
            length = GetPrivateProfileStringW(
                wide(m_section), nullptr, L"", buffer.data(), static_cast<DWORD>(buffer.size()), wide(m_file));
            // A list that does not fit is cut and reported as the size minus 2, so 4094 from a
            // buffer of 4096 means trying again with 8192.
            if (length < buffer.size() - 2)
                break;
            buffer.resize(buffer.size() * 2);
        }
        std::vector<std::u16string> out;
        for (const wchar_t *name = buffer.data(); *name != L'\0'; name += wcslen(name) + 1)
            out.push_back(fromWide(name, wcslen(name)));
        return out;
    }

    std::u16string read(const std::u16string &name) override
    {
        wchar_t buffer[kIniValueBuffer];
        const DWORD length =
            GetPrivateProfileStringW(wide(m_section), wide(name), L"", buffer, kIniValueBuffer, wide(m_file));
        return fromWide(buffer, length);
    }

    void write(const std::u16string &name, const std::u16string &text) override
    {
        // Must come before the write, which would otherwise create a missing file itself, without
        // the byte order mark.
        ensureUnicodeFile();
        if (!WritePrivateProfileStringW(wide(m_section), wide(name), wide(text), wide(m_file)))
            throw StoreError("the value was refused");
    }

    void removeAll() override
    {
        ensureUnicodeFile();
        // A null key name removes the whole section, its header included; the next write() adds it
        // again.
        if (!WritePrivateProfileStringW(wide(m_section), nullptr, nullptr, wide(m_file)))
            throw StoreError("Unable to write to " + text::toUtf8(fullPath()));
    }

    void close() noexcept override
    {
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, wide(m_file)); // flushes the system's cache
    }

    std::u16string fullPath() const
    {
        std::vector<wchar_t> buffer(MAX_PATH);
        DWORD length = GetFullPathNameW(wide(m_file), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        // A buffer that is too small makes the call return the size it needs instead of the length
        // written. On failure the result is 0 and the path is given back as it was passed in.
        if (length >= buffer.size()) {
            buffer.resize(length + 1);
            length = GetFullPathNameW(wide(m_file), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        }
        return length == 0 ? m_file : fromWide(buffer.data(), length);
    }

private:
    // A new INI file starts with a UTF-16 byte order mark, so the system
    // keeps every character of the texts instead of the ANSI code page's.
    void ensureUnicodeFile() const
    {
        // CREATE_NEW fails when the file exists, so the mark never overwrites existing content.
        HANDLE file = CreateFileW(wide(m_file), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return; // there already, or not creatable: the write itself tells
        const BYTE mark[] = {0xFF, 0xFE};
        DWORD written = 0;
        WriteFile(file, mark, sizeof mark, &written, nullptr);
        CloseHandle(file);
    }

    std::u16string m_file;
    std::u16string m_section;
};

} // namespace

std::unique_ptr<SettingsStore> openNativeRegistryKey(const std::u16string &keyPath)
{
    return std::make_unique<NativeRegistryKey>(keyPath);
}

std::unique_ptr<SettingsStore> openNativeIniSection(const std::u16string &file, const std::u16string &section)
{
    return std::make_unique<NativeIniSection>(file, section);
}

} // namespace kestrova::settings
