/*
 * Checks the reader and the writer of the registry text format against each other and against
 * hand-written input. One test builds a document in memory, formats it, parses the text and
 * compares the values field by field, then formats the result once more. A second reads loosely
 * laid out text, and a parameterized suite feeds in broken texts that must give no document at
 * all. A failed parse shows as an empty optional, so the checks on contents come after an ASSERT
 * on has_value().
 */
#include <registry_file.h>

#include <utf8.h>

#include <gtest/gtest.h>

namespace kestrova::settings {
namespace {

using text::toUtf8;

TEST(RegistryFile, KeepsKeysValuesTypesAndOrderThroughARoundTrip)
{
    RegistryDocument document;
    document.findOrAdd(u"Software\\Kestrova\\Form1");
    document.findOrAdd(u"Software\\Other");
    // Both keys are added before this reference is taken, so that growing the list of keys cannot
    // move the key it refers to.
    RegistryKey &key = document.keys[0];
    key.values.push_back({u"Top", RegistryValue::Type::String, u"184", 0, {}});
    key.values.push_back({u"Left", RegistryValue::Type::String, u"312", 0, {}});
    key.values.push_back({u"", RegistryValue::Type::String, u"default", 0, {}});
    key.values.push_back({u"quote \" and \\ back", RegistryValue::Type::String, u"line\nbreak \u00e9\u4e2d", 0, {}});
    key.values.push_back({u"Count", RegistryValue::Type::DWord, {}, 0x12c, {}});
    key.values.push_back({u"Path", RegistryValue::Type::ExpandString, u"%HOME%", 0, {}});
    // This type keeps its data as unparsed text in raw, while text and number stay at their
    // defaults.
    key.values.push_back({u"Blob", RegistryValue::Type::Other, {}, 0, "hex:01,02"});
    key.values.push_back({u"Empty", RegistryValue::Type::String, u"", 0, {}});

    const std::string text = formatRegistryFile(document);
    const auto parsed = parseRegistryFile(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    ASSERT_EQ(parsed->keys.size(), 2u);
    const RegistryKey &back = parsed->keys[0];
    EXPECT_EQ(toUtf8(back.path), "Software\\Kestrova\\Form1");
    ASSERT_EQ(back.values.size(), key.values.size());
    for (std::size_t i = 0; i < key.values.size(); ++i) {
        EXPECT_EQ(back.values[i].name, key.values[i].name) << i;
        EXPECT_EQ(back.values[i].type, key.values[i].type) << i;
        EXPECT_EQ(back.values[i].text, key.values[i].text) << i;
        EXPECT_EQ(back.values[i].number, key.values[i].number) << i;
        EXPECT_EQ(back.values[i].raw, key.values[i].raw) << i;
    }
    // Formatting the parsed document again must give the same text; this also covers the second
    // key, whose path the checks above do not look at.
    EXPECT_EQ(formatRegistryFile(*parsed), text);
}

TEST(RegistryFile, ReadsWhatAPersonWrites)
{
    const auto parsed = parseRegistryFile("; my settings\r\n"
                                          "[HKEY_CURRENT_USER\\Software\\Kestrova\\Form1]\r\n"
                                          "\"Left\"=\"10\"\r\n"
                                          "\r\n"
                                          "\"left\"=\"20\"\r\n");
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->keys.size(), 1u);
    ASSERT_EQ(parsed->keys[0].values.size(), 1u); // names compare without case: the later one wins
    EXPECT_EQ(parsed->keys[0].values[0].text, u"20");
    EXPECT_NE(parsed->find(u"software\\KESTROVA\\form1"), nullptr);
}

class DamagedRegistryFile : public ::testing::TestWithParam<const char *> { };

// One bad line must fail the whole parse: the keys and values before it are not handed back as a
// partial document.
TEST_P(DamagedRegistryFile, CountsAsUnreadable) { EXPECT_FALSE(parseRegistryFile(GetParam()).has_value()); }

INSTANTIATE_TEST_SUITE_P(Texts, DamagedRegistryFile,
    ::testing::Values("\"Left\"=\"1\"\n",              // no key yet
        "[HKEY_LOCAL_MACHINE\\Software]\n",            // another root
        "[HKEY_CURRENT_USER\\Software\n",              // unclosed section
        "[HKEY_CURRENT_USERX]\n",                      // not the root
        "[HKEY_CURRENT_USER\\K]\n\"Left\"=\"1\n",      // truncated text
        "[HKEY_CURRENT_USER\\K]\n\"Left\"=1\n",        // unquoted text
        "[HKEY_CURRENT_USER\\K]\n\"Left\"=dword:12\n", // short dword
        "[HKEY_CURRENT_USER\\K]\n\"Le\\qft\"=\"1\"\n", // unknown escape
        "[HKEY_CURRENT_USER\\K]\nLeft=1\n",            // INI, not ours
        "[HKEY_CURRENT_USER\\K]\n\"Left\"=\"1\" trailing\n",
        // binary data holding what a line end would eat
        "[HKEY_CURRENT_USER\\K]\n\"b\"=hex:01\r\r\n"));

} // namespace
} // namespace kestrova::settings
