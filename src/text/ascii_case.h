#pragma once

#include <algorithm>
#include <string_view>

namespace kestrova::text {

// Names of keys, values, components and properties compare as the registry
// compares them: equal when they differ only in the case of ASCII letters.
constexpr bool sameNameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

} // namespace kestrova::text
