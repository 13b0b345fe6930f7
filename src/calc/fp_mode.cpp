/*
 * Sets the calling thread to round to nearest, then on x86 also rewrites the x87 control word.
 */
#include "fp_mode.h"

#include <cfenv>
#include <cstdint>

namespace kestrova::calc {

void useExtendedFloatingPointMode()
{
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    std::uint16_t control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    constexpr std::uint16_t kPrecisionBits = 0x0300; // 11: 64-bit significand
    constexpr std::uint16_t kRoundingBits = 0x0C00;  // 00: to nearest
    constexpr std::uint16_t kAllMasked = 0x003F;
    // The word's other bits stay as read: 0x027F becomes 0x037F, for example.
    control = static_cast<std::uint16_t>((control | kPrecisionBits | kAllMasked) & ~kRoundingBits);
    __asm__ volatile("fldcw %0" : : "m"(control));
#endif
}

} // namespace kestrova::calc
