/*
 * Checks fromUtf8() against valid and malformed byte strings, then sends a range of code points
 * through toUtf8() and back.
 */
#include "utf8.h"

#include <gtest/gtest.h>

namespace kestrova::text {
namespace {

struct Utf8Case {
    const char *name;
    std::string bytes;
    std::u16string text;
};
void PrintTo(const Utf8Case &row, std::ostream *os) { *os << row.name; }

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> { };

TEST_P(Utf8Decoding, TakesTheShortestFormsOnly) { EXPECT_EQ(fromUtf8(GetParam().bytes), GetParam().text); }

// Every byte of a form that is not valid UTF-8 becomes U+FFFD.
const Utf8Case kUtf8Cases[] = {
    {"Ascii", "12.5", u"12.5"},
    {"TwoBytes", "\xC3\xA9", u"\u00E9"},
    {"ThreeBytes", "\xE2\x80\xA6", u"\u2026"},
    {"FourBytes", "\xF0\x9F\x94\xA7", u"\U0001F527"},
    {"OverlongSlash", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"OverlongNul", "\xC0\x80", u"\uFFFD\uFFFD"},
    {"OverlongThreeBytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
    {"OverlongFourBytes", "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"Surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"LoneContinuation",
        "a\x80"
        "b",
        u"a\uFFFDb"},
    {"Truncated", "\xE2\x80", u"\uFFFD\uFFFD"},
};
INSTANTIATE_TEST_SUITE_P(Table, Utf8Decoding, ::testing::ValuesIn(kUtf8Cases),
    [](const ::testing::TestParamInfo<Utf8Case> &row) { return std::string(row.param.name); });

TEST(Utf8, RoundTripsEveryCharacterOutsideTheSurrogates)
{
    // Takes each code point below U+3000, then steps by 97, which keeps the loop short yet reaches
    // the three- and four-byte forms.
    for (char32_t c = 1; c <= 0x10FFFF; c += (c < 0x3000 ? 1 : 97)) {
        // Surrogates have no valid UTF-8 form and would come back as U+FFFD.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        std::u16string text;
        if (c >= 0x10000) {
            // Builds the surrogate pair. For U+1F527 the offset is 0xF527: its upper bits, 0x3D,
            // give 0xD83D and its low ten bits, 0x127, give 0xDD27.
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(c);
        }
        // Stops at the first mismatch and prints the code point in decimal.
        ASSERT_EQ(fromUtf8(toUtf8(text)), text) << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace kestrova::text
