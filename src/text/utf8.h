#pragma once

#include <string>
#include <string_view>

namespace kestrova::text {

// UTF-16, the form the windows and the stores hold, to UTF-8; a lone
// surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

// UTF-8 to UTF-16. Every byte of a form that is not valid UTF-8 (overlong,
// a surrogate, beyond U+10FFFF, cut short) becomes U+FFFD.
std::u16string fromUtf8(std::string_view text);

} // namespace kestrova::text
