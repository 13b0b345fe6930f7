#include "command_line.h"

#include "build_info.h"
#include "chart_text.h"
#include "options.h"

#include <calc_errors.h>
#include <packing.h>
#include <shim_chart.h>
#include <utf8.h>

namespace kestrova::cli {

namespace {

constexpr calc::NumberFormat kPointFormat{u'.', u','};
constexpr int kFloatingPointError = 1;
constexpr int kBadInput = 2;
constexpr int kFallsThrough = 3;

const char kUsage[] = R"(Usage:
  kestrova-cli packing --diameter D --offset E --jaw-width W [--unit mm|inch]
  kestrova-cli offset  --diameter D --packing P --jaw-width W [--unit mm|inch]
  kestrova-cli chart   --diameter D --jaw-width W --offsets FROM:TO:STEP [--unit mm|inch] [--csv]
  kestrova-cli chart   --diameter D --jaw-width W --packings P1,P2,... [--unit mm|inch] [--csv]
  kestrova-cli --help | --version

packing  the packing thickness that sets a part off centre by the offset E
offset   the offset that a packing of thickness P gives
chart    packings for a range of offsets, or offsets for a list of packings,
         with the swing diameter the part then needs

Lengths are plain decimal numbers with '.' (12.7, 0.05), taken to three
decimals as the calculator's entries take them; --unit only chooses the
mark (mm by default). Exit codes: 0 a result, 1 a floating-point error,
2 bad input, 3 the part would fall through between the unpacked jaws.
)";

std::string utf8(const std::u16string &text) { return text::toUtf8(text); }

std::string withUnit(calc::TenThousandths count, calc::Unit unit)
{
    return utf8(*calc::resultText(count, static_cast<int>(unit), kPointFormat));
}

// The calculator window's warning, in the same words, and the limit that
// was passed.
std::string fallThroughMessage(const std::string &limitLine)
{
    return "With these settings\nwork piece may fall through unpacked jaws.\n" + limitLine + "\n";
}

// The length found, or the fall-through warning with the limit passed
// (worked out only then: at the extremes of a count it may itself fail).
template <typename Limit>
Outcome lengthOrFallThrough(const std::optional<calc::TenThousandths> &found, const Request &request,
    const std::string &limitName, Limit limitOf)
{
    if (!found) {
        const calc::TenThousandths limit = limitOf(calc::fallThroughLimit(request.diameter, request.width));
        return {kFallsThrough, {},
            fallThroughMessage(limitName + " that holds the part: " + withUnit(limit, request.unit))};
    }
    return {0, withUnit(*found, request.unit) + "\n", {}};
}

Outcome packing(const Request &request)
{
    const auto thickness = calc::packingFor(calc::radiusOf(request.diameter), request.offset, request.width);
    return lengthOrFallThrough(
        thickness, request, "The largest offset", [](const calc::FallThroughLimit &limit) { return limit.offset; });
}

Outcome offset(const Request &request)
{
    const auto found = calc::offsetFor(request.diameter, request.packing, request.width);
    return lengthOrFallThrough(
        found, request, "The thickest packing", [](const calc::FallThroughLimit &limit) { return limit.packing; });
}

Outcome chart(const Request &request)
{
    const bool byOffset = request.offsets.has_value();
    const std::vector<calc::ChartRow> rows = byOffset
        ? calc::offsetChart(request.diameter, request.width, *request.offsets)
        : calc::packingChart(request.diameter, request.width, request.packings);
    const ChartKind kind = byOffset ? ChartKind::ByOffset : ChartKind::ByPacking;
    if (request.csv)
        return {0, chartAsCsv(kind, rows), {}};
    const calc::FallThroughLimit limit = calc::fallThroughLimit(request.diameter, request.width);
    return {0, chartAsTable(kind, rows, request, limit), {}};
}

} // namespace

Outcome runCommandLine(const std::vector<std::string> &arguments)
{
    try {
        const Parsed parsed = parseArguments(arguments);
        if (parsed.problem)
            return {kBadInput, {}, "kestrova-cli: " + *parsed.problem + "\n"};
        const Request &request = parsed.request;
        switch (request.command) {
        case Command::Help: return {0, kUsage, {}};
        case Command::Version: return {0, std::string("kestrova-cli ") + build::kVersion + "\n", {}};
        case Command::Packing: return packing(request);
        case Command::Offset: return offset(request);
        case Command::Chart: return chart(request);
        }
    } catch (const calc::CalcError &error) {
        // The calculator's own message, as its error box shows it.
        return {kFloatingPointError, {}, utf8(calc::messageAsShown(error.message())) + "\n"};
    }
    return {kBadInput, {}, kUsage};
}

} // namespace kestrova::cli
