#pragma once

#include <length_text.h>
#include <number_format.h>
#include <tenthousandths.h>

#include <QString>

#include <optional>

namespace kestrova::ui {

// Lengths as the windows show and take them, for a unit given as the
// calculator's unit index (0 inch, any other mm).

calc::Unit unitOf(int unitIndex);
// The unit's name in the language the windows speak, as a column title, a
// label or the word after an entry writes it: "inch" ("Zoll"), "mm".
QString unitNameOf(int unitIndex);
// The unit as a sentence names it after "in": "in inches" ("in Zoll",
// "w calach") gives "inches", "in mm" "mm".
QString unitInSentenceOf(int unitIndex);

// "50.000mm": a length with its unit mark, every digit written, so that a
// number on a chart can be typed back in as the same length.
QString lengthWithMark(calc::TenThousandths count, int unitIndex, const calc::NumberFormat &format);
// "50.000": a length alone, written so too.
QString lengthAlone(calc::TenThousandths count, const calc::NumberFormat &format);

// An entry's text as a count, or nothing while it is no length (empty, not
// a number, too long for a count): 0.000 is a length.
std::optional<calc::TenThousandths> lengthInEntry(const QString &text, const calc::NumberFormat &format);

} // namespace kestrova::ui
