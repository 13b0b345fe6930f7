#pragma once

#include "extended.h"
#include "number_format.h"
#include "tenthousandths.h"

#include <string>
#include <string_view>

namespace kestrova::calc {

// The five lengths of the program. They exist once, start at zero and are
// always read in the unit selected at that moment.
struct StoredLengths {
    TenThousandths DiaValue = 0;
    TenThousandths OffsetValue = 0;
    TenThousandths WidthValue = 0;
    TenThousandths RadiusValue = 0;
    TenThousandths PackingValue = 0;
};

// The measuring unit is the index of the unit choice.
enum class Unit : int { Inch = 0, Millimetre = 1 };

// round(x x 10000), the product in extended, ties to even. A count beyond
// 64 bits is an invalid operation.
TenThousandths countOfLength(Extended length);

// What the three entry change handlers do with the entry's new text. The
// diameter entry ignores an empty text (the count stays); the offset and
// width entries reject it like any other text that is no number.
void storeDiameterText(StoredLengths &values, std::u16string_view text, const NumberFormat &format);
void storeOffsetText(StoredLengths &values, std::u16string_view text, const NumberFormat &format);
void storeWidthText(StoredLengths &values, std::u16string_view text, const NumberFormat &format);

// The text a unit switch hands to an entry for one count: the count read in
// the old unit, converted to the newly selected one (index 1 = mm, any
// other = inch), at 15 significant digits.
std::u16string unitSwitchText(TenThousandths count, int newUnitIndex, const NumberFormat &format);

// How a decimal entry shows a text it is given or is left with: thousands
// separators dropped, read leniently (empty or unreadable counts as 0),
// written with exactly three decimals.
std::u16string renderEntryText(std::u16string_view text, const NumberFormat &format);

// The count an entry ends up storing for a text pasted into it and left:
// the text rendered with three decimals, then read as a length.
TenThousandths countOfEntryText(std::u16string_view text, const NumberFormat &format);

} // namespace kestrova::calc
