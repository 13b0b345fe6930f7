#include "binding_card.h"

#include <extended.h>
#include <length_text.h>
#include <stack_fit.h>
#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kestrova::web {

namespace {

// The most blades a drawer holds, as the shim chart reads it.
constexpr std::size_t kMostDrawerBlades = 10'000;

// For the drawing only: thousandths of a count, or millionths of a
// direction's unit vector, are finer than any screen.
std::string coordinate(calc::Extended value, int decimals = 3)
{
    const long long scale = decimals == 6 ? 1'000'000 : 1000;
    const calc::TenThousandths fine = calc::ext::roundToCount(calc::ext::mul(value, scale));
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, static_cast<double>(fine) / static_cast<double>(scale));
    return digits;
}

std::string pointJson(const calc::Point &point, int decimals = 3)
{
    return Json().raw("x", coordinate(point.x, decimals)).raw("y", coordinate(point.y, decimals)).done();
}

} // namespace

EnteredAngle readAngle(const char *utf8)
{
    const Entry entry = readEntry(utf8);
    switch (entry.status) {
    case Entry::Status::Empty: return {};
    case Entry::Status::Read:
        if (entry.count <= calc::kFullTurn)
            return {EnteredAngle::Status::Angle, entry.count % calc::kFullTurn};
        break;
    case Entry::Status::NotPlain:
    case Entry::Status::TooLong: break;
    }
    return {EnteredAngle::Status::NotAnAngle};
}

std::u16string angleText(calc::AngleCount angle)
{
    // A count of ten-thousandths of a degree, written as a length's count is.
    return lengthAlone(angle);
}

std::vector<calc::StockShim> drawerOf(const char *stored, calc::Unit unit)
{
    if (auto stock = calc::readShimStock(text::fromUtf8(stored ? stored : ""), kMostDrawerBlades))
        return std::move(*stock);
    return calc::commonStock(calc::CommonStock::StartingFeelers, unit);
}

std::optional<calc::LengthInUnit> toleranceOf(const char *tolerance, int toleranceUnit)
{
    const Entry entry = readEntry(tolerance);
    if (entry.status != Entry::Status::Read)
        return std::nullopt;
    return calc::LengthInUnit{unitOf(toleranceUnit), entry.count};
}

std::string stackJson(const calc::Stack &stack, calc::Unit unit, const std::optional<calc::LengthInUnit> &within)
{
    // Thickest first, so a blade taken again follows itself.
    std::vector<std::string> groups;
    for (auto from = stack.blades.begin(); from != stack.blades.end();) {
        int taken = 0;
        auto to = from;
        for (; to != stack.blades.end() && to->unit == from->unit && to->count == from->count; ++to)
            taken += to->held;
        groups.push_back(Json().text("blade", lengthWithMark(from->count, from->unit)).number("times", taken).done());
        from = to;
    }
    Json json;
    json.raw("blades", array(groups)).text("total", lengthWithMark(stack.total, unit));
    json.flag("exact", stack.exact).flag("over", stack.over);
    // Under a thousandth off shows as 0.000: the page says "less than 0.001" instead.
    const calc::TenThousandths off = stack.fromWanted < 0 ? -stack.fromWanted : stack.fromWanted;
    if (lengthAlone(off) == lengthAlone(0))
        json.text("lessThan", lengthWithMark(10, unit));
    else
        json.text("offBy", lengthWithMark(off, unit));
    if (within && !stack.within)
        json.text("noneWithin", lengthWithMark(within->count, within->unit));
    // Far from its shim: the page says so as plainly as it shows the stack.
    if (calc::stackFit(stack, within.has_value()).misses)
        json.flag("misses", true);
    return json.done();
}

namespace {

// The drawing's proportions, as the desktop's chuck drawing has them at
// the size it prints at (the page's drawing is that size, scaled).
constexpr double kHalfSize = 190;
constexpr double kPartShare = 0.36;          // the part's radius, of the half size
constexpr double kVisibleOffsetShare = 0.12; // of the part's radius
constexpr double kVisibleShim = 5;           // drawing units
constexpr int kMostMagnification = 1'000'000;

double toDouble(calc::Extended value)
{
    return static_cast<double>(calc::ext::roundToCount(calc::ext::mul(value, 1000))) / 1000;
}

double distanceOf(const calc::Point &p) { return std::hypot(toDouble(p.x), toDouble(p.y)); }

// How much larger than life the offset and the shims are drawn: a power
// of ten that makes a small offset or shim visible, never so far that the
// drawn part leaves its jaws.
int magnificationOf(const Scene &scene)
{
    const auto radius = static_cast<double>(calc::radiusOf(scene.part.diameter));
    const double reference = radius > 0 ? radius : std::max<double>(static_cast<double>(scene.part.width), 1);
    const double pixels = kPartShare * kHalfSize / reference;
    const double partPixels = radius * pixels;
    double farthest = distanceOf(scene.centre);
    if (scene.runningNow)
        farthest = std::max(farthest, distanceOf(*scene.runningNow));
    if (scene.stacksPut)
        farthest = std::max(farthest, distanceOf(*scene.stacksPut));
    const double offsetPixels = farthest * pixels;
    double needed = 1;
    if (offsetPixels > 0)
        needed = std::max(needed, kVisibleOffsetShare * partPixels / offsetPixels);
    if (scene.shims) {
        const auto thickest = static_cast<double>(*std::max_element(scene.shims->begin(), scene.shims->end()));
        if (thickest > 0)
            needed = std::max(needed, kVisibleShim / (thickest * pixels));
    }
    int times = 1;
    while (times < needed && times < kMostMagnification)
        times *= 10;
    while (times > 1 && offsetPixels * times > 0.3 * partPixels)
        times /= 10;
    return times;
}

} // namespace

std::string sceneJson(const Scene &scene, calc::Unit unit)
{
    const int times = magnificationOf(scene);
    Json json;
    json.number("radius", calc::radiusOf(scene.part.diameter)).number("width", scene.part.width);
    json.number("magnification", times);
    json.raw("centre", pointJson(scene.centre));
    // The faces reach in to the part as drawn, at its magnified offset.
    const auto radius = static_cast<calc::Extended>(calc::radiusOf(scene.part.diameter));
    std::array<calc::Extended, 3> reach{radius, radius, radius};
    if (scene.shims) {
        const calc::Point drawn{calc::ext::mul(scene.centre.x, times), calc::ext::mul(scene.centre.y, times)};
        if (const auto found = calc::reachesFor(scene.part, drawn))
            reach = *found;
        std::vector<std::string> shims;
        std::vector<std::string> texts;
        for (const calc::TenThousandths shim : *scene.shims) {
            shims.push_back(std::to_string(shim));
            texts.push_back(quoted(lengthWithMark(shim, unit)));
        }
        json.raw("shims", array(shims));
        if (scene.labelled)
            json.raw("shimTexts", array(texts));
    }
    json.raw("reaches", array({coordinate(reach[0]), coordinate(reach[1]), coordinate(reach[2])}));
    if (scene.runningNow)
        json.raw("runningNow", pointJson(*scene.runningNow));
    if (scene.stacksPut)
        json.raw("stacksPut", pointJson(*scene.stacksPut));
    if (scene.direction)
        json.raw("direction", pointJson(calc::directionOf(*scene.direction), 6));
    if (scene.highSpot)
        json.raw("highSpot", pointJson(calc::directionOf(*scene.highSpot), 6));
    return json.done();
}

} // namespace kestrova::web
