#pragma once

namespace kestrova::calc {

// Puts the x87 unit into the mode the arithmetic assumes: 64-bit
// significand, round to nearest with ties to even. The faults are masked in
// hardware; the checked operations of extended.h raise them as errors.
void useExtendedFloatingPointMode();

} // namespace kestrova::calc
