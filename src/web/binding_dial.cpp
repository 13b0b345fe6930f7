// The correction from a dial reading, as the desktop's dial window and
// `kestrova-cli correct` work it out: the same core functions, so the
// same figures; the page words the sentences.
#include "binding.h"
#include "binding_card.h"

#include <dial_correction.h>
#include <length_text.h>
#include <shim_stack.h>

using namespace kestrova;
using web::Json;

namespace {

const char *outcomeName(calc::DialCorrection::Outcome outcome)
{
    using Outcome = calc::DialCorrection::Outcome;
    switch (outcome) {
    case Outcome::UseShim: return "useShim";
    case Outcome::KeepShim: return "keepShim";
    case Outcome::NoShimNeeded: return "noShimNeeded";
    case Outcome::NoShimGivesIt: return "noShimGivesIt";
    case Outcome::FallsThrough: return "fallsThrough";
    case Outcome::ShimUsedFallsThrough: return "shimUsedFallsThrough";
    }
    return "";
}

// The stack for the shim to use, from the drawer, and where it puts the
// part by the calculation and with the chuck's error added.
void addStack(Json &json, web::Scene &scene, const calc::PartInJaws &part, const calc::DialCorrection &found,
    calc::Unit unit, const char *drawer, const char *tolerance, int toleranceUnit)
{
    constexpr calc::AngleCount kAwayFromJaw1 = calc::kFullTurn / 2;
    const std::optional<calc::LengthInUnit> within = web::toleranceOf(tolerance, toleranceUnit);
    if (within) // for the card's line on how the stacks were chosen
        json.text("tolerance", web::lengthWithMark(within->count, within->unit));
    const std::vector<calc::StockShim> stock = web::drawerOf(drawer, unit);
    const std::optional<calc::Stack> stack = within ? calc::stackFor(found.shim, unit, stock, *within)
                                                    : calc::stackFor(found.shim, unit, stock, std::nullopt);
    if (!stack) {
        json.flag("tooDeep", true);
        return;
    }
    json.raw("stack", web::stackJson(*stack, unit, within));
    if (const auto offset = calc::offsetFor(part, stack->total)) {
        json.text("stackOffset", web::lengthWithMark(*offset, unit));
        json.text("stackOffsetWithError", web::lengthWithMark(*offset + found.shown.chuckError, unit));
        scene.stacksPut = calc::offsetToward(*offset + found.shown.chuckError, kAwayFromJaw1);
    } else {
        json.flag("stackFallsThrough", true);
    }
}

std::string correction(const calc::PartInJaws &part, calc::TenThousandths wanted, calc::Unit unit,
    std::optional<calc::TenThousandths> shimUsed, std::optional<calc::TenThousandths> reading, const char *drawer,
    const char *tolerance, int toleranceUnit)
{
    using Outcome = calc::DialCorrection::Outcome;
    const auto length = [unit](calc::TenThousandths count) { return web::lengthWithMark(count, unit); };
    Json json;
    json.text("diameter", length(part.diameter)).text("width", length(part.width)).text("wanted", length(wanted));
    // An empty entry is not given yet, while 0.000 is a length: the part runs true.
    if (!shimUsed || !reading)
        return json.text("missing", !shimUsed && !reading ? "both" : !shimUsed ? "shim" : "reading").done();
    json.text("shimUsed", length(*shimUsed)).text("reading", length(*reading)).flag("shimIn", *shimUsed != 0);

    const calc::DialCorrection found = calc::correctFromDial(part, {wanted, *shimUsed, *reading});
    json.text("outcome", outcomeName(found.outcome));
    // The figures as shown add up: the offset the part runs at less the shim's own offset is the error.
    json.text("runsAt", length(found.shown.runsAt));
    if (found.outcome != Outcome::ShimUsedFallsThrough) // no error without the shim's own offset
        json.text("chuckError", length(found.shown.chuckError)).text("packedFor", length(found.shown.packedFor));
    if (found.outcome == Outcome::FallsThrough)
        json.text("thickestPacking", length(calc::fallThroughLimit(part).thickestPacking));
    if (found.readingCannotBe) // answered all the same, with a line asking to check the set-up
        json.flag("readingCannotBe", true).text("shimPacksFor", length(found.shown.shimPacksFor));
    if (found.onTheOtherJaws) {
        const calc::JawShims &other = *found.onTheOtherJaws;
        json.raw("otherJaws", web::array({web::quoted(length(other[1])), web::quoted(length(other[2]))}));
        // What the any-jaw tool opens with: this reading, read in line with this jaw.
        constexpr calc::AngleCount kAwayFromThisJaw = calc::kFullTurn / 2;
        const std::u16string none = web::lengthAlone(0);
        json.raw("anyJaw",
            Json()
                .text("offset", web::lengthAlone(wanted))
                .text("toward", web::angleText(kAwayFromThisJaw))
                .raw("shimsInUse",
                    web::array({web::quoted(web::lengthAlone(*shimUsed)), web::quoted(none), web::quoted(none)}))
                .text("reading", web::lengthAlone(*reading))
                .text("highSpot", web::angleText(kAwayFromThisJaw))
                .done());
    }
    if (!found.givesShim())
        return json.done();
    json.text("shim", length(found.shim));

    // Packing one jaw, the part goes away from it: jaw 1, toward 180 degrees.
    constexpr calc::AngleCount kAwayFromJaw1 = calc::kFullTurn / 2;
    web::Scene scene;
    scene.part = part;
    scene.shims = calc::JawShims{found.shim, 0, 0};
    scene.centre = calc::offsetToward(wanted, kAwayFromJaw1);
    scene.runningNow = calc::offsetToward(found.shown.runsAt, kAwayFromJaw1);
    if (wanted > 0)
        scene.direction = kAwayFromJaw1;
    addStack(json, scene, part, found, unit, drawer, tolerance, toleranceUnit);
    json.raw("scene", web::sceneJson(scene, unit));
    return json.done();
}

} // namespace

// The shim to use instead of the shim used, from the dial's total swing,
// for the calculator's part, jaws and offset:
//   {"missing":"both"|"shim"|"reading"} while the shim used or the reading is empty;
//   {"outcome":"useShim"|"keepShim"|"noShimNeeded"|"noShimGivesIt"|"fallsThrough"|"shimUsedFallsThrough",
//    "runsAt","chuckError","packedFor","shim", "thickestPacking", "otherJaws":[jaw 2, jaw 3], "anyJaw":{...},
//    "readingCannotBe" with "shimPacksFor" where the set-up cannot give the reading,
//    "stack":{...} or "tooDeep", "stackOffset","stackOffsetWithError" or "stackFallsThrough", "scene":{...}}
// with "diameter", "width", "wanted" as shown. `drawer` is the stored
// stock; `tolerance` the stacks' tolerance as typed (empty: the nearest stack)
// in its own unit `toleranceUnit`.
KESTROVA_EXPORT const char *kestrova_dial_correction(const char *diameter, const char *width, const char *offset,
    int unit, const char *shimUsed, const char *reading, const char *drawer, const char *tolerance, int toleranceUnit)
{
    return web::guarded([&] {
        web::Entries entries;
        const calc::PartInJaws part{entries("diameter", diameter), entries("width", width)};
        const calc::TenThousandths wanted = entries("offset", offset);
        const auto used = entries.optional("shimUsed", shimUsed);
        const auto swing = entries.optional("reading", reading);
        if (const auto problem = entries.problem())
            return *problem;
        return correction(part, wanted, web::unitOf(unit), used, swing, drawer, tolerance, toleranceUnit);
    });
}
