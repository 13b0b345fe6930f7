#include "stack_text.h"

#include "window_lengths.h"

#include <stack_fit.h>

#include <QCoreApplication>
#include <QStringList>

namespace kestrova::ui {

namespace {

constexpr calc::TenThousandths kLastDigitShown = 10; // 0.001 of the unit

} // namespace

QStringList bladeGroups(const calc::Stack &stack, const std::function<QString(const calc::StockShim &)> &bladeText)
{
    // Thickest first, so a blade taken again follows itself; each entry
    // may stand for several of it.
    QStringList groups;
    for (auto from = stack.blades.begin(); from != stack.blades.end();) {
        int taken = 0;
        auto to = from;
        for (; to != stack.blades.end() && to->unit == from->unit && to->count == from->count; ++to)
            taken += to->held;
        if (taken == 1) {
            groups << bladeText(*from);
        } else {
            //: A blade taken more than once in a stack, and how many times: "0.050mm × 199"
            groups << QCoreApplication::translate("StackText", "%1 \u00d7 %2")
                          .arg(bladeText(*from), QString::number(taken));
        }
        from = to;
    }
    return groups;
}

int bladesIn(const calc::Stack &stack)
{
    int taken = 0;
    for (const calc::StockShim &blade : stack.blades)
        taken += blade.held;
    return taken;
}

QString stackLine(const calc::Stack &stack, int unitIndex, const calc::NumberFormat &format)
{
    const QStringList blades = bladeGroups(stack, [&](const calc::StockShim &blade) {
        return lengthWithMark(blade.count, blade.unit == calc::Unit::Inch ? 0 : 1, format);
    });
    return (blades.isEmpty() ? QCoreApplication::translate("StackText", "none") : blades.join(QStringLiteral(" + ")))
        + QStringLiteral(" = ") + lengthWithMark(stack.total, unitIndex, format);
}

QString stackOffBy(const calc::Stack &stack, int unitIndex, const calc::NumberFormat &format)
{
    const calc::TenThousandths off = stack.fromWanted < 0 ? -stack.fromWanted : stack.fromWanted;
    // Under a thousandth off shows as 0.000: say so rather than show it.
    if (lengthAlone(off, format) == lengthAlone(0, format))
        return QCoreApplication::translate("StackText", "less than %1")
            .arg(lengthWithMark(kLastDigitShown, unitIndex, format));
    return lengthWithMark(off, unitIndex, format);
}

QString stackMissLine(const calc::Stack &stack, bool toleranceAsked, int unitIndex, const calc::NumberFormat &format)
{
    if (!calc::stackFit(stack, toleranceAsked).misses)
        return {};
    //: A stack of blades far from the shim it stands for: the sign is a warning sign, kept in every language
    return QCoreApplication::translate("StackText", "\u26a0 The stack misses by %1: the nearest the drawer holds")
        .arg(stackOffBy(stack, unitIndex, format));
}

QString stackMissMark(const calc::Stack &stack, bool toleranceAsked, int unitIndex, const calc::NumberFormat &format)
{
    if (!calc::stackFit(stack, toleranceAsked).misses)
        return {};
    //: After a chart's stack far from its packing; the sign is a warning sign, kept in every language
    return QCoreApplication::translate("StackText", "\u26a0 misses by %1").arg(stackOffBy(stack, unitIndex, format));
}

QString toleranceText(const calc::LengthInUnit &within, const calc::NumberFormat &format)
{
    return lengthWithMark(within.count, within.unit == calc::Unit::Inch ? 0 : 1, format);
}

QString stackDistance(const calc::Stack &stack, const std::optional<calc::LengthInUnit> &within, int unitIndex,
    const calc::NumberFormat &format)
{
    if (stack.exact)
        return QCoreApplication::translate("StackText", "exact");
    QString text = (stack.over ? QCoreApplication::translate("StackText", "%1 over")
                               : QCoreApplication::translate("StackText", "%1 under"))
                       .arg(stackOffBy(stack, unitIndex, format));
    if (within && !stack.within)
        text = QCoreApplication::translate("StackText", "%1, none within %2").arg(text, toleranceText(*within, format));
    return text;
}

QString stackChoiceLine(const std::optional<calc::LengthInUnit> &within, const calc::NumberFormat &format)
{
    if (!within)
        return QCoreApplication::translate("StackText", "Each stack is the nearest its shim the stock makes.");
    return QCoreApplication::translate(
        "StackText", "Each stack is the fewest blades within %1 of its shim, or the nearest where none is.")
        .arg(toleranceText(*within, format));
}

} // namespace kestrova::ui
