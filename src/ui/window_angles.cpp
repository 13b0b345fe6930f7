/*
 * Converts typed degrees to whole counts of a turn and counts back to text, with kCountsPerDegree
 * as the scale in both directions.
 */
#include "window_angles.h"

#include <calc_errors.h>
#include <decimal_text.h>
#include <extended.h>

namespace kestrova::ui {

namespace {

constexpr calc::AngleCount kCountsPerDegree = calc::kFullTurn / 360;

} // namespace

EnteredAngle angleInEntry(const QString &text, const calc::NumberFormat &format)
{
    if (text.isEmpty())
        return {};
    try {
        const calc::Extended degrees = calc::ParseDecimalText(text.toStdU16String(), format);
        // Put as a negation so that a value for which neither comparison holds is refused as well.
        if (!(degrees >= 0 && degrees <= 360))
            return {EnteredAngle::Status::NotAnAngle};
        const calc::AngleCount count = calc::ext::roundToCount(calc::ext::mul(degrees, kCountsPerDegree));
        // The remainder turns a full turn into 0, whether 360 was typed or a value just below it
        // rounded up.
        return {EnteredAngle::Status::Angle, count % calc::kFullTurn};
    } catch (const calc::CalcError &) {
        return {EnteredAngle::Status::NotAnAngle};
    }
}

QString angleText(calc::AngleCount angle, const calc::NumberFormat &format)
{
    const calc::Extended degrees = calc::ext::div(static_cast<calc::Extended>(angle), kCountsPerDegree);
    return QString::fromStdU16String(calc::FormatFixed(degrees, 18, 3, format));
}

} // namespace kestrova::ui
