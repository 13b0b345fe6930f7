#pragma once

#include "stored_lengths.h"
#include "tenthousandths.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::calc {

// A length kept in the unit it was entered in, so that showing it in the
// other unit and storing it again changes no digit. Stored as the unit's
// name, a colon and the length with three decimals and '.': "mm:2.000",
// "inch:0.100".
struct LengthInUnit {
    Unit unit = Unit::Millimetre;
    TenThousandths count = 0; // in its own unit
    bool operator==(const LengthInUnit &) const = default;
};

std::u16string storedLengthText(const LengthInUnit &length);
// Strictly: nothing unless a unit's name, a colon and a plain length.
std::optional<LengthInUnit> readStoredLength(std::u16string_view stored);

// The length in `unit`, converted as the calculator converts its entries
// when the unit is switched.
TenThousandths countIn(const LengthInUnit &length, Unit unit);

} // namespace kestrova::calc
