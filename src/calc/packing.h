#pragma once

#include "chuck.h"
#include "number_format.h"
#include "stored_lengths.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::calc {

// The texts the three entries show; an all-"0.000" set means nothing to do.
struct EntryTexts {
    std::u16string_view diameter;
    std::u16string_view offset;
    std::u16string_view width;
};

// What the Calculate handler has to show after a calculation.
struct PackingOutcome {
    bool warnFallThrough = false;             // show the warning box first
    std::optional<std::u16string> resultText; // the result label's new text, if it changes
};

// The packing thickness from the stored diameter, offset and jaw width:
//   a warning when e > (R + w) / sqrt(3),
//   1.5 e when w > sqrt(3) e,
//   otherwise 1.5 e - R + sqrt(4 R^2 - (sqrt(3) e - w)^2) / 2,
// with R the radius, e the offset and w the jaw width. Writes RadiusValue
// and, when a number results, PackingValue. Raises InvalidOperationError
// (and its siblings) when the arithmetic fails; what was stored stays.
PackingOutcome calculatePacking(
    StoredLengths &values, const EntryTexts &entries, int unitIndex, const NumberFormat &format);

} // namespace kestrova::calc
