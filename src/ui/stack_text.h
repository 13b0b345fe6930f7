#pragma once

#include <length_in_unit.h>
#include <number_format.h>
#include <shim_stack.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrova::ui {

// A shim's stack of blades as the windows and the set-up cards show it.

// The blades of a stack, thickest first, each thickness once: one taken
// more than once with its count, "0.050mm × 199", so that a deep drawer's
// stack stays a line long. `bladeText` writes one blade.
QStringList bladeGroups(const calc::Stack &stack, const std::function<QString(const calc::StockShim &)> &bladeText);

// How many blades the stack takes, each counted as often as it is taken.
int bladesIn(const calc::Stack &stack);

// "1.000mm + 0.050mm × 2 = 1.100mm": the blades thickest first, each with
// its own unit's mark (bladeGroups), and their total in the window's unit
// (0 inch, 1 mm); "none = 0.000mm" when no blade is taken.
QString stackLine(const calc::Stack &stack, int unitIndex, const calc::NumberFormat &format);

// How far the total is from the shim, unsigned: "0.021mm", or "less than
// 0.001mm" when that shows as 0.000.
QString stackOffBy(const calc::Stack &stack, int unitIndex, const calc::NumberFormat &format);

// Where a stack misses its shim (calc::stackFit: past the tolerance, or
// past a thousandth with none), a line that says so as plainly as the
// stack: "⚠ The stack misses by 0.738mm: the nearest the drawer holds";
// empty where the stack answers for its shim.
QString stackMissLine(const calc::Stack &stack, bool toleranceAsked, int unitIndex, const calc::NumberFormat &format);

// The same as a mark after a chart's stack: "⚠ misses by 0.738mm"; empty
// where the stack answers for its shim.
QString stackMissMark(const calc::Stack &stack, bool toleranceAsked, int unitIndex, const calc::NumberFormat &format);

// A tolerance in its own unit, whatever the window's: "0.010mm".
QString toleranceText(const calc::LengthInUnit &within, const calc::NumberFormat &format);

// How far the total is from the shim: "exact", "0.021mm under", "less than
// 0.001mm over" (off by less than the last digit shown); with a tolerance
// no stack is within, that too: "0.030mm over, none within 0.010mm".
QString stackDistance(const calc::Stack &stack, const std::optional<calc::LengthInUnit> &within, int unitIndex,
    const calc::NumberFormat &format);

// How the stacks were chosen, for a card and a chart: the nearest each
// shim, or the fewest blades within a tolerance.
QString stackChoiceLine(const std::optional<calc::LengthInUnit> &within, const calc::NumberFormat &format);

} // namespace kestrova::ui
