#include "window_lengths.h"

#include <calc_errors.h>
#include <decimal_text.h>
#include <stored_lengths.h>

#include <QCoreApplication>

namespace kestrova::ui {

calc::Unit unitOf(int unitIndex) { return unitIndex == 0 ? calc::Unit::Inch : calc::Unit::Millimetre; }

// The core names the units in English, for the command line and the files;
// the windows translate the inch's name (mm is the same in every language).
QString unitNameOf(int unitIndex)
{
    if (unitOf(unitIndex) == calc::Unit::Inch) {
        //: The inch's name in a column title or a label, "Offset (inch)", and after an entry, "Stacks within [0.002]
        //: inch": a word or an abbreviation that reads in both, as "mm" does
        return QCoreApplication::translate("Unit", "inch");
    }
    return QString::fromStdU16String(std::u16string(calc::unitName(calc::Unit::Millimetre)));
}

QString unitInSentenceOf(int unitIndex)
{
    //: The inch's name after "in" in a sentence: "Part diameter 2.000", jaw width 0.500", in inches."
    return unitOf(unitIndex) == calc::Unit::Inch ? QCoreApplication::translate("Unit", "inches")
                                                 : unitNameOf(unitIndex);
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
