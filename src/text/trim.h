#pragma once

#include <cstddef>
#include <string_view>

namespace kestrova::text {

// A text without the blanks and control characters (U+0000 to U+0020) at
// either end, as a settings list line or a pasted number is taken. Other
// white space (a no-break space) is kept: it is no blank to those readers.
constexpr std::u16string_view trimmed(std::u16string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] <= u' ')
        ++first;
    while (last > first && text[last - 1] <= u' ')
        --last;
    return text.substr(first, last - first);
}

} // namespace kestrova::text
