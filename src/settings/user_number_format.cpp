/*
 * Builds the number separators from Qt's default locale, one UTF-16 unit each.
 */
#include "user_number_format.h"

#include <QLocale>

namespace kestrova::settings {

calc::NumberFormat userNumberFormat()
{
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString thousand = locale.groupSeparator();
    calc::NumberFormat format;
    // The emptiness test comes first because front() needs a non-empty string.
    format.decimalSeparator = decimal.isEmpty() ? u'.' : decimal.front().unicode();
    format.thousandSeparator = thousand.isEmpty() ? u',' : thousand.front().unicode();
    return format;
}

} // namespace kestrova::settings
