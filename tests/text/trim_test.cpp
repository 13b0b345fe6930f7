/*
 * Runs trimmed() over a table: characters up to U+0020 go from both ends, and everything else
 * stays, inner blanks included.
 */
#include "trim.h"

#include <gtest/gtest.h>

namespace kestrova::text {
namespace {

struct TrimCase {
    const char *name;
    std::u16string_view given;
    std::u16string_view kept;
};
void PrintTo(const TrimCase &row, std::ostream *os) { *os << row.name; }

class Trimming : public ::testing::TestWithParam<TrimCase> { };

TEST_P(Trimming, DropsBlanksAndControlsAtBothEndsOnly) { EXPECT_EQ(trimmed(GetParam().given), GetParam().kept); }

// The NUL row gives its length, 4, because a view of the bare literal would stop at the first NUL.
// Splitting a literal ends the hex escape before it, which would otherwise take in a following 'a'
// or '1'.
const TrimCase kTrimCases[] = {
    {"Nothing", u"", u""},
    {"OnlyBlanks", u" \t\r\n ", u""},
    {"Untouched", u"eDia.text", u"eDia.text"},
    {"BothEnds", u"  12.5\t", u"12.5"},
    {"InnerBlanksKept", u" 1 000 ", u"1 000"},
    {"NulAndControls",
        std::u16string_view(u"\0\x1F"
                            u"a\x01",
            4),
        u"a"},
    {"SpaceIsTheLastTrimmed", u"! !", u"! !"},
    {"NoBreakSpaceKept", u"\u00A01\u00A0", u"\u00A01\u00A0"},
    {"DeleteKept",
        u"\x7F"
        u"1",
        u"\x7F"
        u"1"},
};
INSTANTIATE_TEST_SUITE_P(Table, Trimming, ::testing::ValuesIn(kTrimCases),
    [](const ::testing::TestParamInfo<TrimCase> &row) { return std::string(row.param.name); });

} // namespace
} // namespace kestrova::text
