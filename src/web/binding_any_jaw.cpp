// Shims on any jaw and truing up, as the desktop's window and
// `kestrova-cli shims` work them out: the same core functions, so the
// same figures; the page words the sentences and draws the chuck.
#include "binding.h"
#include "binding_card.h"

#include <any_jaw_shims.h>
#include <extended.h>
#include <shim_stack.h>

#include <array>
#include <functional>

using namespace kestrova;
using web::Json;

namespace {

// The tool's entries, read: empty ones are nothing, angles in counts.
struct Typed {
    calc::PartInJaws part;
    std::optional<calc::TenThousandths> offset;
    web::EnteredAngle toward;
    std::array<std::optional<calc::TenThousandths>, 3> used;
    std::optional<calc::TenThousandths> reading;
    web::EnteredAngle highSpot;
    bool readingTyped = false; // something is in the reading's entry
};

// What the entries ask, or what is missing for the shims to be worked out.
struct Asked {
    std::string missing;
    calc::TenThousandths offset = 0;
    calc::AngleCount toward = 0;
    std::optional<calc::AnyJawReading> dial;
    std::optional<calc::JawShims> forTheOffset; // the shims the offset alone asks for: 0 for no offset
};

Asked askedBy(const Typed &typed)
{
    Asked asked;
    if (typed.part.diameter <= 0) {
        asked.missing = "part";
        return asked;
    }
    if (typed.toward.status == web::EnteredAngle::Status::NotAnAngle
        || typed.highSpot.status == web::EnteredAngle::Status::NotAnAngle) {
        asked.missing = "angles";
        return asked;
    }
    if (!typed.offset || *typed.offset == 0)
        asked.forTheOffset = calc::JawShims{};
    else if (typed.toward.isAngle())
        asked.forTheOffset = calc::shimsToward(typed.part, *typed.offset, typed.toward.angle);

    const bool dialGiven = typed.readingTyped || typed.highSpot.isAngle();
    if (dialGiven) {
        if (!typed.reading)
            asked.missing = "reading";
        else if (!typed.highSpot.isAngle())
            asked.missing = "highSpot";
        else if (!typed.used[0] || !typed.used[1] || !typed.used[2])
            asked.missing = "shimsInUse";
        else
            asked.dial = calc::AnyJawReading{
                {*typed.used[0], *typed.used[1], *typed.used[2]}, *typed.reading, typed.highSpot.angle};
        if (!asked.missing.empty())
            return asked;
    }
    if (!typed.offset && !dialGiven) {
        asked.missing = "offsetOrReading";
        return asked;
    }
    asked.offset = typed.offset.value_or(0); // with a reading and no offset: true the part up
    if (asked.offset != 0 && !typed.toward.isAngle()) {
        asked.missing = "direction";
        return asked;
    }
    asked.toward = typed.toward.isAngle() ? typed.toward.angle : 0;
    return asked;
}

std::string shimsJson(const calc::JawShims &shims, const std::function<std::u16string(calc::TenThousandths)> &text)
{
    return web::array({web::quoted(text(shims[0])), web::quoted(text(shims[1])), web::quoted(text(shims[2]))});
}

// Where half the dial's swing puts the part: toward the high spot. For the drawing.
calc::Point runningAt(calc::TenThousandths reading, calc::AngleCount highSpot)
{
    const calc::Point direction = calc::directionOf(highSpot);
    const calc::Extended half = calc::ext::div(static_cast<calc::Extended>(reading), 2);
    return {calc::ext::mul(direction.x, half), calc::ext::mul(direction.y, half)};
}

// The stacks from one drawer under the jaws with a shim, and where their
// totals put the part's centre (with a reading, the chuck's error added).
void addStacks(Json &json, web::Scene &scene, const calc::AnyJawShims &found, const Asked &asked,
    const calc::PartInJaws &part, calc::Unit unit, const char *drawer, const char *tolerance, int toleranceUnit)
{
    const std::optional<calc::LengthInUnit> within = web::toleranceOf(tolerance, toleranceUnit);
    if (within) // for the card's line on how the stacks were chosen
        json.text("tolerance", web::lengthWithMark(within->count, within->unit));
    const std::vector<calc::StockShim> stock = web::drawerOf(drawer, unit);
    const auto stacks = within ? calc::stacksFromOneDrawer(found.shims, unit, stock, *within)
                               : calc::stacksFromOneDrawer(found.shims, unit, stock, std::nullopt);
    calc::JawShims totals{};
    bool searched = true;
    std::vector<std::string> items;
    for (std::size_t i = 0; i < 3; ++i) {
        if (found.shims[i] == 0) {
            items.emplace_back("null"); // no shim, no stack
        } else if (!stacks[i]) {
            items.push_back(web::quoted("tooDeep"));
            searched = false;
        } else {
            totals[i] = stacks[i]->total;
            items.push_back(web::stackJson(*stacks[i], unit, within));
        }
    }
    json.raw("stacks", web::array(items));
    if (!searched)
        return;
    const std::optional<calc::Point> centre = calc::centreFor(part, totals);
    if (!centre) {
        json.flag("stacksNotHeld", true);
        return;
    }
    namespace ext = calc::ext;
    const calc::Point runs{ext::add(centre->x, found.chuckError.x), ext::add(centre->y, found.chuckError.y)};
    const calc::Point wanted = calc::offsetToward(asked.offset, asked.toward);
    const auto lengthOf = [](calc::Extended x, calc::Extended y) {
        return ext::roundToCount(ext::sqrt(ext::add(ext::mul(x, x), ext::mul(y, y))));
    };
    json.raw("stacksGive",
        Json()
            .text("offset", web::lengthWithMark(lengthOf(runs.x, runs.y), unit))
            .text("toward", web::angleText(calc::angleOf(runs)))
            .text("off", web::lengthWithMark(lengthOf(ext::sub(runs.x, wanted.x), ext::sub(runs.y, wanted.y)), unit))
            .done());
    scene.stacksPut = runs;
}

std::string shimsOnAnyJaw(
    const Typed &typed, calc::Unit unit, const char *drawer, const char *tolerance, int toleranceUnit, bool withStacks)
{
    using Outcome = calc::AnyJawShims::Outcome;
    const auto length = [unit](calc::TenThousandths count) { return web::lengthWithMark(count, unit); };
    Json json;
    json.text("diameter", length(typed.part.diameter)).text("width", length(typed.part.width));
    if (typed.toward.isAngle())
        json.number("towardAngle", typed.toward.angle);
    // The entries that read as lengths, with the unit's mark, for the copy and the card.
    Json marked;
    const auto mark = [&](std::string_view name, const std::optional<calc::TenThousandths> &count) {
        if (count)
            marked.text(name, length(*count));
    };
    mark("offset", typed.offset);
    mark("used1", typed.used[0]);
    mark("used2", typed.used[1]);
    mark("used3", typed.used[2]);
    mark("reading", typed.reading);
    json.raw("marked", marked.done());
    const Asked asked = askedBy(typed);
    if (asked.forTheOffset)
        json.raw(
            "forTheOffset", shimsJson(*asked.forTheOffset, [](calc::TenThousandths c) { return web::lengthAlone(c); }));

    web::Scene scene;
    scene.part = typed.part;
    scene.labelled = false;
    if (typed.highSpot.isAngle())
        scene.highSpot = typed.highSpot.angle;
    // The arrow shows an offset asked for; a part trued up has none.
    if (typed.toward.isAngle() && typed.offset && *typed.offset > 0)
        scene.direction = typed.toward.angle;
    if (asked.missing.empty())
        scene.centre = calc::offsetToward(asked.offset, asked.toward); // where the part is wanted
    if (asked.dial)
        scene.runningNow = runningAt(asked.dial->reading, asked.dial->highSpot);
    if (!asked.missing.empty())
        return json.text("missing", asked.missing).raw("scene", web::sceneJson(scene, unit)).done();

    json.flag("withReading", asked.dial.has_value());
    const calc::AnyJawShims found = calc::shimsOnAnyJaw(typed.part, asked.offset, asked.toward, asked.dial);
    switch (found.outcome) {
    case Outcome::Shims:
        json.text("outcome", "shims");
        json.raw("shims", shimsJson(found.shims, length));
        json.raw("shimsPlain", shimsJson(found.shims, [](calc::TenThousandths c) { return web::lengthAlone(c); }));
        scene.shims = found.shims;
        scene.labelled = true;
        if (withStacks)
            addStacks(json, scene, found, asked, typed.part, unit, drawer, tolerance, toleranceUnit);
        break;
    case Outcome::FallsThrough:
        json.text("outcome", "fallsThrough");
        json.text("limit", found.limit.why == calc::NotHeld::Why::ShimsMeet ? "shimsMeet" : "fallsOut");
        if (found.limit.why == calc::NotHeld::Why::ShimsMeet)
            json.raw("jaws", web::array({std::to_string(found.limit.jaws[0]), std::to_string(found.limit.jaws[1])}));
        json.text("packedFor", length(found.offsetPackedFor));
        json.text("toward", web::angleText(found.fallsThroughToward));
        json.text("largest", length(found.largestOffset));
        break;
    case Outcome::ShimsInUseFallThrough:
        json.text("outcome", "shimsInUseFallThrough");
        scene.centre = {};
        scene.runningNow.reset();
        break;
    }
    return json.raw("scene", web::sceneJson(scene, unit)).done();
}

} // namespace

// The shims under jaws 1, 2 and 3 for an offset toward an angle, and with
// a dial reading (total swing, high spot, shims in use) the shims that
// take the chuck's error off; with a reading and no offset, those that
// true the part up. `entries` holds the tool's seven entries, U+001F
// between them: offset, toward, shims in use under jaws 1, 2, 3, reading,
// high spot. The answer:
//   {"missing":"part"|"angles"|"reading"|"highSpot"|"shimsInUse"|"offsetOrReading"|"direction", "scene":{...}}
//   {"outcome":"shims","shims":[...],"stacks":[stack|null|"tooDeep",...],"stacksGive":{...}|"stacksNotHeld"}
//   {"outcome":"fallsThrough","limit":"fallsOut"|"shimsMeet","jaws":[a,b],"packedFor","toward","largest"}
//   {"outcome":"shimsInUseFallThrough"}
// with "diameter", "width", "towardAngle" (a count), "forTheOffset" (the
// shims the offset alone asks for, to start the shims in use from) and
// "withReading". With `withStacks` 0 the stacks are left out: the page
// shows the shims at once and asks for the stacks after, as a search in
// a deep drawer takes longer than a keystroke should.
KESTROVA_EXPORT const char *kestrova_any_jaw(const char *diameter, const char *width, int unit, const char *entries,
    const char *drawer, const char *tolerance, int toleranceUnit, int withStacks)
{
    return web::guarded([&] {
        std::array<std::string, 7> field{};
        std::string_view rest = entries ? entries : "";
        for (std::string &each : field) {
            const std::size_t end = rest.find('\x1f');
            each = std::string(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
        web::Entries read;
        Typed typed;
        typed.part = {read.optional("diameter", diameter).value_or(0), read.optional("width", width).value_or(0)};
        typed.offset = read.optional("offset", field[0].c_str());
        typed.toward = web::readAngle(field[1].c_str());
        for (std::size_t i = 0; i < 3; ++i)
            typed.used[i] = read.optional("used" + std::to_string(i + 1), field[2 + i].c_str());
        typed.reading = read.optional("reading", field[5].c_str());
        typed.readingTyped = !field[5].empty();
        typed.highSpot = web::readAngle(field[6].c_str());
        if (const auto problem = read.problem())
            return *problem;
        return shimsOnAnyJaw(typed, web::unitOf(unit), drawer, tolerance, toleranceUnit, withStacks != 0);
    });
}
