#pragma once

#include <chuck.h>
#include <number_format.h>

#include <QString>

namespace kestrova::ui {

// Angles as the windows show and take them: degrees from 0 to 360 (360 is
// the same as 0), in the user's number format, shown with three decimals.

struct EnteredAngle {
    enum class Status { Empty, Angle, NotAnAngle };
    Status status = Status::Empty;
    calc::AngleCount angle = 0; // with Angle: 0 up to a full turn, not included
    bool isAngle() const { return status == Status::Angle; }
};

EnteredAngle angleInEntry(const QString &text, const calc::NumberFormat &format);
QString angleText(calc::AngleCount angle, const calc::NumberFormat &format);

} // namespace kestrova::ui
