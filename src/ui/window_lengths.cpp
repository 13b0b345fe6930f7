#include "window_lengths.h"

#include <calc_errors.h>
#include <decimal_text.h>
#include <stored_lengths.h>

namespace kestrova::ui {

calc::Unit unitOf(int unitIndex) { return unitIndex == 0 ? calc::Unit::Inch : calc::Unit::Millimetre; }

QString unitNameOf(int unitIndex)
{
    return QString::fromStdU16String(std::u16string(calc::unitName(unitOf(unitIndex))));
}

QString lengthWithMark(calc::TenThousandths count, int unitIndex, const calc::NumberFormat &format)
{
    return QString::fromStdU16String(calc::plainLengthWithMark(count, unitOf(unitIndex), format));
}

QString lengthAlone(calc::TenThousandths count, const calc::NumberFormat &format)
{
    return QString::fromStdU16String(calc::plainLengthText(count, format));
}

std::optional<calc::TenThousandths> lengthInEntry(const QString &text, const calc::NumberFormat &format)
{
    try {
        return calc::countOfLength(calc::ParseDecimalText(text.toStdU16String(), format));
    } catch (const calc::CalcError &) {
        return std::nullopt;
    }
}

} // namespace kestrova::ui
