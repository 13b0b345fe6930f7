// The settings file reader on arbitrary bytes: it never fails, what it
// cannot read counts as empty, and what it reads writes back the same.
#include <registry_file.h>

#include <cstdint>
#include <string_view>

using namespace kestrova::settings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto document = parseRegistryFile(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!document)
        return 0;
    const std::string written = formatRegistryFile(*document);
    const auto again = parseRegistryFile(written);
    if (!again || formatRegistryFile(*again) != written)
        __builtin_trap();
    return 0;
}
