#pragma once

#include <cstdint>

namespace kestrova::calc {

// A length as a count of 1/10000 of the selected unit (0.0001 inch or
// 0.0001 mm). The count carries no unit: it is read in whatever unit is
// selected at that moment.
using TenThousandths = std::int64_t;

} // namespace kestrova::calc
