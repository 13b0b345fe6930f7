// One contract, run against every store of the platform being built: the
// registry stand-in and the INI file here; the registry and the private-
// profile INI functions on Windows (and under Wine).

#include <restore_order.h>
#include <settings_store.h>

#ifdef _WIN32
#include <windows.h>
#include <windows_stores.h>
#else
#include <atomic_file.h>
#include <portable_stores.h>
#include <registry_file.h>
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace kestrova::settings {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::u16string>;

// One row of the table that drives the contract. The callbacks let the same test bodies run
// against any store, and the two flags mark where stores may differ: without keepsWritingOrder
// listings are compared sorted, and without savesAtomically the test of an interrupted save is
// skipped.
struct StoreKind {
    const char *name;
    bool keepsWritingOrder; // Wine's registry lists names alphabetically
    bool savesAtomically;   // the file stores commit everything at close
    std::function<std::unique_ptr<SettingsStore>(const fs::path &folder)> open;
    // A store that cannot be opened (a key path the registry refuses, a
    // folder where the file should be).
    std::function<std::unique_ptr<SettingsStore>(const fs::path &folder)> openRefused;
    // Leaves a value named `name` that holds a number, not a text; false
    // where the store has no such values.
    std::function<bool(const fs::path &folder, const std::u16string &name)> plantNumber;
    std::function<void(const fs::path &folder)> cleanUp;
};

// GoogleTest finds this function by argument-dependent lookup and prints the name in failure
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const StoreKind &kind, std::ostream *os) { *os << kind.name; }

#ifdef _WIN32
// Wine's ntdll exports wine_get_version and the one of Windows does not. The module is loaded in
// every process, so asking for its handle is enough.
bool runningUnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// The key takes the name of the test's own folder, which ends in random digits, so separate tests
// do not meet in one key. cleanUp must build the same path to delete it.
std::u16string testKey(const fs::path &folder) { return u"Software\\KestrovaTest\\" + folder.filename().u16string(); }

// A registry key name holds at most 255 characters, so the 300 of the first row's refused path
// make its opening fail.
const StoreKind kStores[] = {
    {"NativeRegistry", !runningUnderWine(), false,
        [](const fs::path &folder) { return openNativeRegistryKey(testKey(folder)); },
        [](const fs::path &) { return openNativeRegistryKey(u"Software\\KestrovaTest\\" + std::u16string(300, u'x')); },
        [](const fs::path &folder, const std::u16string &name) {
            HKEY key = nullptr;
            // Goes past the store and uses the registry API directly, to leave a REG_DWORD where
            // the store expects a text. The casts hold because wchar_t is 16 bits wide on Windows.
            const std::u16string path = testKey(folder);
            RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(path.c_str()), 0, nullptr, 0,
                KEY_ALL_ACCESS, nullptr, &key, nullptr);
            const DWORD number = 312;
            RegSetValueExW(key, reinterpret_cast<const wchar_t *>(name.c_str()), 0, REG_DWORD,
                reinterpret_cast<const BYTE *>(&number), sizeof number);
            RegCloseKey(key);
            return true;
        },
        [](const fs::path &folder) {
            const std::u16string path = testKey(folder);
            // The key lies outside the test's folder, so removing the folder would leave it
            // behind.
            RegDeleteTreeW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(path.c_str()));
        }},
    {"NativeIni", true, false,
        [](const fs::path &folder) { return openNativeIniSection((folder / "Settings.ini").u16string(), u"Form1"); },
        [](const fs::path &folder) {
            // Creating a folder that is already there is no error, so a test may call openRefused
            // twice on the same folder.
            fs::create_directory(folder / "Settings.ini");
            return openNativeIniSection((folder / "Settings.ini").u16string(), u"Form1");
        },
        [](const fs::path &, const std::u16string &) { return false; }, [](const fs::path &) {}},
};
#else
// These stores keep their files inside the test's folder, so cleanUp has nothing to do: TearDown
// removes the folder. The INI row cannot plant a number and returns false, which skips that test
// for it.
const StoreKind kStores[] = {
    {"FileRegistry", true, true,
        [](const fs::path &folder) {
            return openFileRegistryKey(folder / "registry.reg", u"Software\\Kestrova\\Form1");
        },
        [](const fs::path &folder) {
            fs::create_directory(folder / "registry.reg"); // unreadable, for root too
            return openFileRegistryKey(folder / "registry.reg", u"Software\\Kestrova\\Form1");
        },
        [](const fs::path &folder, const std::u16string &name) {
            // The file is written from a fresh document, so the planted number is the only value
            // in it. 312 goes into the number field and the text stays empty.
            RegistryDocument document;
            document.findOrAdd(u"Software\\Kestrova\\Form1")
                .values.push_back({name, RegistryValue::Type::DWord, {}, 312, {}});
            return writeFileAtomically(folder / "registry.reg", formatRegistryFile(document));
        },
        [](const fs::path &) {}},
    {"IniFile", true, true, [](const fs::path &folder) { return openIniSection(folder / "Settings.ini", u"Form1"); },
        [](const fs::path &folder) {
            fs::create_directory(folder / "Settings.ini");
            return openIniSection(folder / "Settings.ini", u"Form1");
        },
        [](const fs::path &, const std::u16string &) { return false; }, [](const fs::path &) {}},
};
#endif

// Gives each test a fresh folder and one row of the table. The helpers open a new store on each
// call, so a test that saves and then reads goes through what was really stored and not through
// the memory of one store object.
class StoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        // Two draws are joined as digits, so 12 and 345 end the name in 12345; += adds them to the
        // name without a path separator.
        std::random_device seed;
        // Letters beyond ASCII in the folder's name: a user's folder may
        // have them, and the stores must reach it by its UTF-16 name.
        m_folder = fs::temp_directory_path()
            / (fs::path(u"kestrova-st\u00f6re-") += std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        GetParam().cleanUp(m_folder);
        // With an error code remove_all does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::unique_ptr<SettingsStore> open() const { return GetParam().open(m_folder); }

    // Runs one whole save: everything old is removed first, so afterwards the entries are the
    // complete contents of the store.
    void save(std::initializer_list<std::pair<std::u16string, std::u16string>> entries) const
    {
        auto store = open();
        store->removeAll();
        for (const auto &[name, text] : entries)
            store->write(name, text);
        store->close();
    }

    Names listed() const
    {
        Names names = open()->names();
        if (!GetParam().keepsWritingOrder)
            std::sort(names.begin(), names.end());
        return names;
    }

    // Must sort under the same condition as listed(), or the two could not be compared. Sorting
    // goes by UTF-16 code unit, capitals before small letters: Left, Top, RadioGroup1.ItemIndex,
    // eDia.text becomes Left, RadioGroup1.ItemIndex, Top, eDia.text.
    Names expectedOrder(Names written) const
    {
        if (!GetParam().keepsWritingOrder)
            std::sort(written.begin(), written.end());
        return written;
    }

    fs::path m_folder;
};

TEST_P(StoreContract, OpeningCreatesAnEmptyStoreThatListsNothing)
{
    auto store = open();
    EXPECT_TRUE(store->names().empty());
    store->close();
}

TEST_P(StoreContract, ListsInWritingOrderAndReadsBack)
{
    save({{u"Left", u"312"}, {u"Top", u"184"}, {u"RadioGroup1.ItemIndex", u"0"}, {u"eDia.text", u"25.400"}});
    EXPECT_EQ(listed(), expectedOrder({u"Left", u"Top", u"RadioGroup1.ItemIndex", u"eDia.text"}));
    auto store = open();
    EXPECT_EQ(store->read(u"Top"), u"184");
    EXPECT_EQ(store->read(u"eDia.text"), u"25.400");
}

TEST_P(StoreContract, TheUnitIsRestoredBeforeTheTextsWhateverTheListing)
{
    const Names written{u"Left", u"Top", u"RadioGroup1.ItemIndex", u"eDia.text", u"eOffset.text", u"eWidth.text"};
    save({{u"Left", u"1"}, {u"Top", u"2"}, {u"RadioGroup1.ItemIndex", u"0"}, {u"eDia.text", u"2.000"},
        {u"eOffset.text", u"0.100"}, {u"eWidth.text", u"0.500"}});
    // Takes the names as the store lists them, without the sorting of listed(), since restoreOrder
    // has to give the same result for either listing.
    const Names applied = restoreOrder(open()->names(), written);
    EXPECT_EQ(applied, written);
}

TEST_P(StoreContract, TextsWithOtherScriptsAndEmptyTextsReadBack)
{
    save({{u"N\u00e4me", u"\u00e9t\u00e9 \u4e2d\u6587 \u20ac"}, {u"Empty", u""}});
    auto store = open();
    EXPECT_EQ(store->read(u"N\u00e4me"), u"\u00e9t\u00e9 \u4e2d\u6587 \u20ac");
    EXPECT_EQ(store->read(u"Empty"), u"");
}

TEST_P(StoreContract, AMissingValueReadsEmpty)
{
    save({{u"Left", u"1"}});
    // A missing value is no error: it reads the same as a value that was stored with an empty
    // text.
    EXPECT_EQ(open()->read(u"Nothing"), u"");
}

TEST_P(StoreContract, RemoveAllLeavesOnlyWhatIsWrittenAfter)
{
    save({{u"Old", u"1"}, {u"Left", u"2"}});
    save({{u"Top", u"3"}, {u"Left", u"4"}});
    // Left was in the first save too, yet it must come after Top: a value removed and written
    // again does not get its old place back.
    EXPECT_EQ(listed(), expectedOrder({u"Top", u"Left"}));
    EXPECT_EQ(open()->read(u"Left"), u"4");
}

TEST_P(StoreContract, AValueHoldingANumberIsAFailureOfItsOwn)
{
    if (!GetParam().plantNumber(m_folder, u"Left"))
        GTEST_SKIP() << "this store holds texts only";
    auto store = open();
    // The wrong type must be reported by an exception, because an empty text would look like a
    // missing value. The store stays usable after it, as the write and read that follow show.
    EXPECT_THROW(store->read(u"Left"), StoreError);
    store->write(u"Top", u"184");
    EXPECT_EQ(store->read(u"Top"), u"184");
}

TEST_P(StoreContract, AStoreThatCannotBeOpenedListsNothingAndRefusesWrites)
{
    auto store = GetParam().openRefused(m_folder);
    EXPECT_TRUE(store->names().empty());
    // Either call may be the one that throws, so a store is free to refuse at the erase or only at
    // the write.
    EXPECT_THROW(
        {
            store->removeAll();
            store->write(u"Left", u"1");
        },
        StoreError);
    // Closing after a refusal must not throw; an exception here would fail the test.
    store->close();
    EXPECT_TRUE(GetParam().openRefused(m_folder)->names().empty());
}

TEST_P(StoreContract, AStoreDroppedWithoutCloseIsClosed)
{
    save({{u"Left", u"1"}, {u"Top", u"2"}});
    {
        // The inner scope ends without a close(), so the destructor has to store both the erase
        // and the write before the next store opens.
        auto store = open();
        store->removeAll();
        store->write(u"Left", u"9");
    }
    auto store = open();
    EXPECT_EQ(store->read(u"Left"), u"9");
    EXPECT_EQ(store->read(u"Top"), u"");
}

TEST_P(StoreContract, CloseTwiceStoresOnce)
{
    auto store = open();
    store->removeAll();
    store->write(u"Left", u"9");
    store->close();
    // Another store object saves in between. If the second close() or the destructor of the first
    // one wrote again, Left would read 9 instead of 1.
    save({{u"Left", u"1"}});
    store->close(); // nothing is left to store: the later save stands
    store.reset();
    EXPECT_EQ(open()->read(u"Left"), u"1");
}

TEST_P(StoreContract, AStoreDroppedByAnErrorStoresNothingOfTheSave)
{
    if (!GetParam().savesAtomically)
        GTEST_SKIP() << "this store writes each value at once";
    save({{u"Left", u"1"}, {u"Top", u"2"}});
    try {
        // The exception destroys the store while the stack unwinds. Its destructor must then drop
        // the pending changes, whereas at a normal end of scope it stores them, as
        // AStoreDroppedWithoutCloseIsClosed requires.
        auto store = open();
        store->removeAll();
        store->write(u"Left", u"9");
        throw std::runtime_error("the save stops here");
    } catch (const std::runtime_error &) {
    }
    auto store = open();
    EXPECT_EQ(store->read(u"Left"), u"1");
    EXPECT_EQ(store->read(u"Top"), u"2");
}

// The row's name becomes the last part of the test name, as in
// Platform/StoreContract.CloseTwiceStoresOnce/IniFile. GoogleTest accepts only letters, digits and
// underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Platform, StoreContract, ::testing::ValuesIn(kStores),
    [](const ::testing::TestParamInfo<StoreKind> &kind) { return std::string(kind.param.name); });

#ifdef _WIN32
TEST(NativeIniSection, ARefusedEraseNamesTheFullPath)
{
    std::random_device seed;
    const fs::path folder = fs::temp_directory_path() / ("kestrova-ini-" + std::to_string(seed()));
    fs::create_directories(folder);
    // A plain file stands where the path needs a folder, so Settings.ini cannot be created below
    // it. The temporary stream closes the file at the end of the statement.
    std::ofstream(folder / "not-a-folder") << "x";
    auto store = openNativeIniSection((folder / "not-a-folder" / "Settings.ini").u16string(), u"Form1");
    try {
        store->removeAll();
        FAIL();
    } catch (const StoreError &error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for a prefix.
        EXPECT_EQ(message.rfind("Unable to write to ", 0), 0u) << message;
        EXPECT_NE(message.find(":\\"), std::string::npos) << message; // a full path with its drive
        EXPECT_NE(message.find("not-a-folder\\Settings.ini"), std::string::npos) << message;
    }
    fs::remove_all(folder);
}
#else
TEST(FileRegistryKey, OpeningCreatesTheKeyInItsFile)
{
    std::random_device seed;
    const fs::path folder = fs::temp_directory_path() / ("kestrova-store-" + std::to_string(seed()));
    const fs::path file = folder / "config" / "registry.reg";
    // Neither the folder nor config exists yet, so opening and closing the store has to create
    // them. The key path begins with a backslash here and is looked up without it below, so both
    // spellings must mean the same key.
    openFileRegistryKey(file, u"\\Software\\Kestrova\\Form1")->close();
    const FileContents contents = readWholeFile(file);
    ASSERT_EQ(contents.state, FileState::Readable);
    const auto document = parseRegistryFile(contents.bytes);
    ASSERT_TRUE(document.has_value());
    ASSERT_NE(document->find(u"Software\\Kestrova\\Form1"), nullptr);
    EXPECT_TRUE(document->find(u"Software\\Kestrova\\Form1")->values.empty());
    fs::remove_all(folder);
}

TEST(FileRegistryKey, ADamagedFileCountsAsEmptyAndIsReplacedByTheNextSave)
{
    std::random_device seed;
    const fs::path folder = fs::temp_directory_path() / ("kestrova-store-" + std::to_string(seed()));
    fs::create_directories(folder);
    const fs::path file = folder / "registry.reg";
    // The closing quote of the text is missing and the byte 0xff cannot occur in UTF-8. Binary
    // mode keeps the bytes as they are written here.
    std::ofstream(file, std::ios::binary) << "[HKEY_CURRENT_USER\\Software\\Kestrova\\Form1]\n\"Left\"=\"1\n\x01\xff";
    EXPECT_TRUE(openFileRegistryKey(file, u"Software\\Kestrova\\Form1")->names().empty());
    auto store = openFileRegistryKey(file, u"Software\\Kestrova\\Form1");
    store->write(u"Left", u"5");
    store->close();
    EXPECT_EQ(openFileRegistryKey(file, u"Software\\Kestrova\\Form1")->read(u"Left"), u"5");
    fs::remove_all(folder);
}

TEST(FileRegistryKey, ExpandableTextsAreReadUnexpanded)
{
    std::random_device seed;
    const fs::path folder = fs::temp_directory_path() / ("kestrova-store-" + std::to_string(seed()));
    const fs::path file = folder / "registry.reg";
    // The file holds two backslashes before the x, an escaped one, so the value reads back with a
    // single backslash and %HOME% untouched.
    ASSERT_TRUE(writeFileAtomically(file,
        "[HKEY_CURRENT_USER\\Software\\Kestrova\\Form1]\n"
        "\"Path\"=expand:\"%HOME%\\\\x\"\n"));
    EXPECT_EQ(openFileRegistryKey(file, u"Software\\Kestrova\\Form1")->read(u"Path"), u"%HOME%\\x");
    fs::remove_all(folder);
}

TEST(IniFileSection, ARefusedEraseNamesTheFile)
{
    std::random_device seed;
    const fs::path folder = fs::temp_directory_path() / ("kestrova-store-" + std::to_string(seed()));
    fs::create_directories(folder);
    std::ofstream(folder / "not-a-folder") << "x";
    const fs::path file = folder / "not-a-folder" / "Settings.ini";
    // Opening must not throw although the path leads through a plain file; the failure is reported
    // by removeAll().
    auto store = openIniSection(file, u"Form1");
    try {
        store->removeAll();
        FAIL();
    } catch (const StoreError &error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + file.string());
    }
    fs::remove_all(folder);
}

TEST(IniFileSection, KeepsOtherSectionsAndReadsAtMost2047Characters)
{
    std::random_device seed;
    const fs::path folder = fs::temp_directory_path() / ("kestrova-store-" + std::to_string(seed()));
    const fs::path file = folder / "Settings.ini";
    ASSERT_TRUE(writeFileAtomically(file, "[Other]\nkeep=1\n[Form1]\nLong=" + std::string(3000, 'x') + "\n"));
    auto store = openIniSection(file, u"Form1");
    // The file holds 3000 characters for this value, and read() gives back 2047 of them without an
    // error.
    EXPECT_EQ(store->read(u"Long").size(), 2047u);
    store->removeAll();
    store->write(u"Left", u"5");
    store->close();
    EXPECT_EQ(openIniSection(file, u"Other")->read(u"keep"), u"1");
    // The erase covers one section only: Long is gone from Form1, while keep in Other is still
    // there.
    EXPECT_EQ(openIniSection(file, u"Form1")->names(), Names{u"Left"});
    fs::remove_all(folder);
}
#endif

} // namespace
} // namespace kestrova::settings
