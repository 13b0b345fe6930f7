// The count conversion, the unit switch and the packing calculation on
// arbitrary counts: a result, or one of the three floating-point errors.
#include <calc_errors.h>
#include <decimal_text.h>
#include <packing.h>
#include <stored_lengths.h>

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace kestrova::calc;

// The input is laid out as 24 bytes of counts, one unit byte and, if enough bytes remain, a long
// double. Results are dropped; the run only has to finish without an unexpected exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::int64_t counts[3] = {};
    std::uint8_t unit = 0;
    long double length = 0;
    if (size < sizeof counts + 1)
        return 0;
    std::memcpy(counts, data, sizeof counts);
    unit = data[sizeof counts];
    if (size >= sizeof counts + 1 + sizeof length)
        std::memcpy(&length, data + sizeof counts + 1, sizeof length);
    const NumberFormat format{u'.', u','};
    // The remainder 0 to 3 is shifted down by one, so a unit byte of 7 gives 3 and then 2.
    const int unitIndex = static_cast<int>(unit % 4) - 1; // -1, 0, 1, 2

    // Each step gets its own guard, so an expected error ends that step alone. Any other exception
    // escapes and stops the fuzzer.
    auto guarded = [](auto &&step) {
        try {
            step();
        } catch (const InvalidOperationError &) {
        } catch (const DivisionByZeroError &) {
        } catch (const OverflowError &) {
        }
    };
    if (std::isfinite(length))
        guarded([&] { (void)countOfLength(length); });

    StoredLengths values{counts[0], counts[1], counts[2], 0, 0};
    for (TenThousandths *count : {&values.OffsetValue, &values.DiaValue, &values.WidthValue}) {
        guarded([&] {
            const std::u16string shown = renderEntryText(unitSwitchText(*count, unitIndex, format), format);
            storeOffsetText(values, shown, format); // a rendered text always reads
        });
    }
    // The loop stored texts into values, so the packing step starts again from the raw counts.
    values = StoredLengths{counts[0], counts[1], counts[2], 0, 0};
    guarded([&] { (void)calculatePacking(values, {u"1.000", u"0.000", u"0.000"}, unitIndex, format); });
    return 0;
}
