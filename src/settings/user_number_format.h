#pragma once

#include <number_format.h>

#include <QString>

#include <string>

namespace kestrova::settings {

// The separators of the user's locale as the conversions need them. Read
// afresh at each use, so a change of the locale's number format (announced
// to Qt as QEvent::LocaleChange) takes effect with the next conversion.
// A locale without one falls back to "." and ",".
calc::NumberFormat userNumberFormat();

inline QString toQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
}
inline std::u16string toU16(const QString &text) { return text.toStdU16String(); }

} // namespace kestrova::settings
