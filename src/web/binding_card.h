#pragma once

// What the dial and any-jaw tools share with their set-up card: angles as
// the tools take and write them, the drawer and the stack tolerance as
// kept, a stack and the chuck drawing's scene as JSON. The page words
// every sentence itself, through the translations.

#include "binding.h"

#include <chuck.h>
#include <length_in_unit.h>
#include <shim_stack.h>
#include <shim_stock.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::web {

// An angle as an entry holds it: degrees from 0 to 360 (360 being 0), a
// plain decimal as the command line takes it.
struct EnteredAngle {
    enum class Status { Empty, Angle, NotAnAngle };
    Status status = Status::Empty;
    calc::AngleCount angle = 0;
    bool isAngle() const { return status == Status::Angle; }
};
EnteredAngle readAngle(const char *utf8);

// An angle as the command line writes it, three decimals, in the page's format.
std::u16string angleText(calc::AngleCount angle);

// The drawer as the shim chart keeps it (mm:0.050;x2;0.100), or the
// chart's starting feeler set where none is kept or it does not read.
std::vector<calc::StockShim> drawerOf(const char *stored, calc::Unit unit);
// The stack tolerance as its entry holds it, in its own unit (0 inch,
// 1 mm); nothing, for the nearest stack, where the entry is empty or no
// length.
std::optional<calc::LengthInUnit> toleranceOf(const char *tolerance, int toleranceUnit);

// A stack for the page: its blades, thickest first, one item for each
// thickness with how many are taken; the total; how far it is from the
// shim ("offBy", or "lessThan" 0.001 where that shows as 0.000); and the
// tolerance that no stack met ("noneWithin").
std::string stackJson(const calc::Stack &stack, calc::Unit unit, const std::optional<calc::LengthInUnit> &within);

// What the chuck drawing shows, as the desktop's drawing takes it: the
// part, its centre, the shims and how far each face reaches in, where the
// dial says the part runs now and where the stacks put it, the direction
// and the high spot. Points in counts, x toward jaw 1, y toward jaw 2.
struct Scene {
    calc::PartInJaws part;
    calc::Point centre;
    std::optional<calc::JawShims> shims;
    std::optional<calc::Point> runningNow;
    std::optional<calc::Point> stacksPut;
    std::optional<calc::AngleCount> direction;
    std::optional<calc::AngleCount> highSpot;
    bool labelled = true; // the shims' thicknesses written beside the jaws
};
std::string sceneJson(const Scene &scene, calc::Unit unit);

} // namespace kestrova::web
