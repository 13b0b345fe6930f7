/*
 * Turns counts and units into UTF-8 text for the command line; both number functions pass the same
 * point format to the core's formatters.
 */
#include "lengths.h"

#include <utf8.h>

namespace kestrova::cli {

std::string number(calc::TenThousandths count)
{
    return text::toUtf8(calc::plainLengthText(count, calc::kPointFormat));
}

std::string numberWithMark(calc::TenThousandths count, calc::Unit unit)
{
    return text::toUtf8(calc::plainLengthWithMark(count, unit, calc::kPointFormat));
}

std::string nameOf(calc::Unit unit) { return text::toUtf8(std::u16string(calc::unitName(unit))); }

} // namespace kestrova::cli
