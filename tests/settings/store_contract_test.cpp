// One contract, run against every store implementation of this platform.

#include <atomic_file.h>
#include <portable_stores.h>
#include <registry_file.h>

#include <calc_errors.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace kestrova::settings {
namespace {

namespace fs = std::filesystem;

struct StoreKind {
    const char *name;
    bool keepsWritingOrder;
    bool isRegistry;
    std::function<std::unique_ptr<SettingsStore>(const fs::path &file)> open;
};

const StoreKind kStores[] = {
    {"FileRegistry", true, true,
     [](const fs::path &file) { return openFileRegistryKey(file, u"Software\\Kestrova\\Form1"); }},
    {"IniFile", true, false, [](const fs::path &file) { return openIniSection(file, u"Form1"); }},
};

class StoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kestrova-store-XXXXXX";
        m_folder = fs::path(::mkdtemp(pattern));
        m_file = m_folder / "store.txt";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::unique_ptr<SettingsStore> open() const { return GetParam().open(m_file); }

    void write(std::initializer_list<std::pair<std::u16string, std::u16string>> entries) const
    {
        auto store = open();
        store->removeAll();
        for (const auto &[name, text] : entries)
            store->write(name, text);
        store->close();
    }

    fs::path m_folder;
    fs::path m_file;
};

TEST_P(StoreContract, ListsInWritingOrderAndReadsBack)
{
    write({{u"Left", u"312"}, {u"Top", u"184"}, {u"RadioGroup1.ItemIndex", u"0"}, {u"eDia.text", u"25.400"}});
    auto store = open();
    const std::vector<std::u16string> expected{u"Left", u"Top", u"RadioGroup1.ItemIndex", u"eDia.text"};
    EXPECT_EQ(store->names(), expected);
    EXPECT_EQ(store->read(u"Top"), u"184");
    EXPECT_EQ(store->read(u"eDia.text"), u"25.400");
}

TEST_P(StoreContract, TextsWithOtherScriptsAndEmptyTextsReadBack)
{
    write({{u"N\u00e4me", u"\u00e9t\u00e9 \u4e2d\u6587 \u20ac"}, {u"Empty", u""}});
    auto store = open();
    EXPECT_EQ(store->read(u"N\u00e4me"), u"\u00e9t\u00e9 \u4e2d\u6587 \u20ac");
    EXPECT_EQ(store->read(u"Empty"), u"");
}

TEST_P(StoreContract, AMissingValueReadsEmpty)
{
    write({{u"Left", u"1"}});
    EXPECT_EQ(open()->read(u"Nothing"), u"");
}

TEST_P(StoreContract, RemoveAllLeavesOnlyWhatIsWrittenAfter)
{
    write({{u"Old", u"1"}, {u"Left", u"2"}});
    write({{u"Top", u"3"}, {u"Left", u"4"}});
    auto store = open();
    const std::vector<std::u16string> expected{u"Top", u"Left"};
    EXPECT_EQ(store->names(), expected);
    EXPECT_EQ(store->read(u"Left"), u"4");
}

TEST_P(StoreContract, NothingWrittenBeforeCloseIsHalfStored)
{
    write({{u"Left", u"1"}, {u"Top", u"2"}});
    {
        auto store = open();
        store->removeAll();
        store->write(u"Left", u"9");
        // no close: as if the program stopped here
    }
    auto store = open();
    EXPECT_EQ(store->read(u"Left"), u"1");
    EXPECT_EQ(store->read(u"Top"), u"2");
}

TEST_P(StoreContract, ADamagedFileCountsAsEmptyAndIsReplacedByTheNextSave)
{
    {
        std::ofstream out(m_file, std::ios::binary);
        out << "[HKEY_CURRENT_USER\\Software\\Kestrova\\Form1]\n\"Left\"=\"1\n\x01\x02\xff garbage";
    }
    if (GetParam().isRegistry) {
        EXPECT_TRUE(open()->names().empty());
    }
    write({{u"Left", u"5"}});
    EXPECT_EQ(open()->read(u"Left"), u"5");
}

TEST_P(StoreContract, AFileThatCannotBeReadIsListedEmptyAndNeverOverwritten)
{
    fs::create_directory(m_file); // a folder where the file should be: unreadable for root too
    auto store = open();
    EXPECT_TRUE(store->names().empty());
    EXPECT_THROW(
        {
            store->removeAll();
            store->write(u"Left", u"1");
        },
        StoreError);
    store->close();
    EXPECT_TRUE(fs::is_directory(m_file));
}

INSTANTIATE_TEST_SUITE_P(Portable, StoreContract, ::testing::ValuesIn(kStores),
                         [](const ::testing::TestParamInfo<StoreKind> &kind) { return std::string(kind.param.name); });

TEST(FileRegistryKey, OpeningCreatesTheKey)
{
    char pattern[] = "/tmp/kestrova-store-XXXXXX";
    const fs::path folder(::mkdtemp(pattern));
    const fs::path file = folder / "config" / "registry.reg";
    openFileRegistryKey(file, u"\\Software\\Kestrova\\Form1")->close();
    const FileContents contents = readWholeFile(file);
    ASSERT_EQ(contents.state, FileState::Readable);
    const auto document = parseRegistryFile(contents.bytes);
    ASSERT_TRUE(document.has_value());
    ASSERT_NE(document->find(u"Software\\Kestrova\\Form1"), nullptr);
    EXPECT_TRUE(document->find(u"Software\\Kestrova\\Form1")->values.empty());
    fs::remove_all(folder);
}

TEST(FileRegistryKey, AValueOfAnotherTypeIsAFailureOfItsOwn)
{
    char pattern[] = "/tmp/kestrova-store-XXXXXX";
    const fs::path folder(::mkdtemp(pattern));
    const fs::path file = folder / "registry.reg";
    ASSERT_TRUE(writeFileAtomically(file, "[HKEY_CURRENT_USER\\Software\\Kestrova\\Form1]\n"
                                          "\"Left\"=dword:00000138\n"
                                          "\"Top\"=\"184\"\n"
                                          "\"Path\"=expand:\"%HOME%\\\\x\"\n"));
    auto store = openFileRegistryKey(file, u"Software\\Kestrova\\Form1");
    EXPECT_THROW(store->read(u"Left"), StoreError);
    EXPECT_EQ(store->read(u"Top"), u"184");
    EXPECT_EQ(store->read(u"Path"), u"%HOME%\\x"); // not expanded
    fs::remove_all(folder);
}

TEST(IniFileSection, ARefusedEraseNamesTheFile)
{
    char pattern[] = "/tmp/kestrova-store-XXXXXX";
    const fs::path folder(::mkdtemp(pattern));
    std::ofstream(folder / "not-a-folder") << "x";
    const fs::path file = folder / "not-a-folder" / "Settings.ini";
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
    char pattern[] = "/tmp/kestrova-store-XXXXXX";
    const fs::path folder(::mkdtemp(pattern));
    const fs::path file = folder / "Settings.ini";
    ASSERT_TRUE(writeFileAtomically(file, "[Other]\nkeep=1\n[Form1]\nLong=" + std::string(3000, 'x') + "\n"));
    auto store = openIniSection(file, u"Form1");
    EXPECT_EQ(store->read(u"Long").size(), 2047u);
    store->removeAll();
    store->write(u"Left", u"5");
    store->close();
    EXPECT_EQ(openIniSection(file, u"Other")->read(u"keep"), u"1");
    EXPECT_EQ(openIniSection(file, u"Form1")->names(), std::vector<std::u16string>{u"Left"});
    fs::remove_all(folder);
}

} // namespace
} // namespace kestrova::settings
