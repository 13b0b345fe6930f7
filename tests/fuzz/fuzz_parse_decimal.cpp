// ParseDecimalText on arbitrary text, with "." or "," as the separator: a
// value, or the conversion error naming the whole text; a value read back
// from its three-decimal form reads again.
#include <calc_errors.h>
#include <decimal_text.h>
#include <utf8.h>

#include <cmath>
#include <cstdint>
#include <string_view>

using namespace kestrova::calc;
using kestrova::text::fromUtf8;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const NumberFormat format = (data[0] & 1) != 0 ? NumberFormat{u',', u'.'} : NumberFormat{u'.', u','};
    const std::u16string text = fromUtf8(std::string_view(reinterpret_cast<const char *>(data + 1), size - 1));
    try {
        const Extended value = ParseDecimalText(text, format);
        if (!std::isfinite(value))
            __builtin_trap();
        // Close to the top of the range the 18-digit form rounds beyond it.
        if (std::fabs(value) < 1e4900L)
            ParseDecimalText(FormatFixed(value, 18, 3, format), format);
    } catch (const ConversionError &error) {
        if (error.message() != u"'" + text + u"' is not a valid floating point value")
            __builtin_trap();
    }
    return 0;
}
