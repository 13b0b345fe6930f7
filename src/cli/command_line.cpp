/*
 * Runs one command of the shim calculator and returns its exit code, output text and error text as
 * an Outcome, printing nothing itself. The arguments are parsed into a Request, the command's
 * function gets its figures from the calc library and words them, and exceptions become outcomes
 * at the outermost level. Lengths stay counts of 1/10000 until they are formatted. Commands that
 * take a drawer build their main answer first and then append the stack lines to it, so an
 * exception from the stack search discards the whole answer, not just the stack.
 */
#include "command_line.h"

#include "build_info.h"
#include "chart_text.h"
#include "lengths.h"
#include "options.h"

#include <any_jaw_shims.h>
#include <calc_errors.h>
#include <dial_correction.h>
#include <length_text.h>
#include <packing.h>
#include <shim_chart.h>
#include <shim_stack.h>
#include <utf8.h>

namespace kestrova::cli {

namespace {

// Printed as it stands. The exit codes, jaw angles and starting blades quoted in it are plain
// text, so a change to the code that decides them must be repeated here by hand.
const char kUsage[] = R"(Usage:
  kestrova-cli packing --diameter D --offset E --jaw-width W [--unit mm|inch]
  kestrova-cli offset  --diameter D --packing P --jaw-width W [--unit mm|inch]
  kestrova-cli chart   --diameter D --jaw-width W --offsets FROM:TO:STEP [--unit mm|inch] [--csv]
  kestrova-cli chart   --diameter D --jaw-width W --packings P1,P2,... [--unit mm|inch] [--csv]
  kestrova-cli correct --diameter D --jaw-width W --offset E --packing P --reading T [--unit mm|inch]
  kestrova-cli shims   --diameter D --jaw-width W [--offset E --toward A]
                       [--shims P1,P2,P3 --reading T --high-spot H] [--unit mm|inch]
  kestrova-cli stack   --thickness T [--stock B1,B2,...] [--within TOL] [--unit mm|inch]
  kestrova-cli --help | --version

packing, correct and shims also take [--stock B1,B2,...] [--within TOL].

packing  the packing thickness that sets a part off centre by the offset E
offset   the offset that a packing of thickness P gives
chart    packings for a range of offsets, or offsets for a list of packings,
         with the swing diameter the part then needs
correct  the shim to use instead of the shim P, when the offset E was wanted
         and a dial indicator on the part swings T in all (the part runs at
         T/2): what the chuck adds, the offset found less the offset P gives,
         is taken off the offset packed for; the offset found, the offset
         P packs for and the chuck's error go to stderr, to the thousandth
         so that they add up
shims    shims under any of the three jaws: "jaw 1: ...", "jaw 2: ...",
         "jaw 3: ...", the least that do it (one of them is 0). With
         --offset E --toward A they set the part off centre by E toward A
         degrees (0 to 360, counted from jaw 1 toward jaw 2; jaw 2 sits at
         120, jaw 3 at 240; 180 packs jaw 1 alone, as packing does). With
         --reading T --high-spot H, the dial's total swing and the angle
         where it reads highest, the part runs at T/2 toward H; with the
         shims P1,P2,P3 in use (0,0,0 by default) the chuck's error is that
         less where those shims put the part, and the shims printed take it
         off: with no offset given, they true the part up. Two shims
         cannot overlap: packing two jaws, the part is held only while
         their shims clear each other
stack    the blades from a drawer that make up the thickness T:
         "B1 + B2 + ... = TOTAL", thickest first ("none = 0.000mm" when
         taking nothing is nearest). The total nearest T, then the fewest
         blades, then the thinner total; with --within TOL the fewest blades
         of the stacks within TOL of T (then the nearest), or the nearest
         when none is. The best over every combination of the blades, each
         used once for each time it is given. How far the total is from T
         goes to stderr. --stock lists the blades in --unit, a length given
         twice being two blades; without it the drawer is the shim chart's
         starting feeler set: 0.050, 0.100, 0.200, 0.300, 0.500 and 1.000 mm,
         or with --unit inch 0.002, 0.005, 0.010, 0.020, 0.030 and 0.050 inch.
         With --stock or --within, packing and correct print after their
         result the stack for it, and what offset it gives on stderr; shims
         prints a "jaw N stack: ..." line for each jaw with a shim, all from
         one drawer (the thickest shim's stack first, the next from the
         blades left), and on stderr where the stacks put the part's centre


Lengths are plain decimal numbers with '.' (12.7, 0.05), up to
99999999999.999, taken to three decimals as the calculator's entries take
them; --unit only chooses the mark (mm by default). Angles are plain
decimal numbers of degrees. Exit codes: 0 a result,
1 a floating-point error, 2 bad input, 3 the part would fall through
between the unpacked jaws, 4 (correct) without a shim the part already runs
further off centre than wanted, 5 the output could not be written.
The output is always in English, whatever the language of the windows:
scripts read it.
)";

std::string utf8(const std::u16string &text) { return text::toUtf8(text); }

// The calculator window's warning, in the same words, and the limit that
// was passed.
std::string fallThroughMessage(const std::string &limitLine)
{
    return "With these settings\nwork piece may fall through unpacked jaws.\n" + limitLine + "\n";
}

// The length found, or the fall-through warning with the largest value of
// the command's own input that still holds the part, as it would be given
// (worked out only then: at the extremes of a count it may itself fail).
template <typename Limit>
Outcome lengthOrFallThrough(const std::optional<calc::TenThousandths> &found, const Request &request,
    const std::string &limitName, Limit limitOf)
{
    if (!found) {
        // limitOf picks the field that matches what the user typed: an offset is answered with the
        // largest offset, a packing with the thickest packing.
        const calc::TenThousandths limit = limitOf(calc::fallThroughLimit(request.part));
        return {kFallsThrough, {},
            fallThroughMessage(limitName + " that holds the part: " + numberWithMark(limit, request.unit))};
    }
    return {kResult, numberWithMark(*found, request.unit) + "\n", {}};
}

// A stack as one line: its blades thickest first and their total.
std::string stackLine(const calc::Stack &stack, calc::Unit unit)
{
    std::string line;
    // Each blade carries the mark of its own unit, while the total is shown in the unit of the
    // request. With no blades the line stays empty and becomes "none" below.
    for (const calc::StockShim &blade : stack.blades)
        line += (line.empty() ? "" : " + ") + numberWithMark(blade.count, blade.unit);
    return (line.empty() ? std::string("none") : line) + " = " + numberWithMark(stack.total, unit) + "\n";
}

// How far a stack's total is from the thickness wanted, and whether it is
// within the tolerance asked for: the words of a sentence.
std::string stackDistance(const calc::Stack &stack, calc::TenThousandths wanted, const Request &request)
{
    const auto length = [&request](calc::TenThousandths count) { return numberWithMark(count, request.unit); };
    // Under a thousandth off shows as 0.000: say so rather than print it.
    const calc::TenThousandths off = stack.fromWanted < 0 ? -stack.fromWanted : stack.fromWanted;
    // An off of 4 counts is 0.0004 and would print as 0.000, so it reads "less than" 10 counts,
    // which is 0.001.
    const std::string by =
        calc::plainLengthText(off, calc::kPointFormat) == u"0.000" ? "less than " + length(10) : length(off);
    // The exact case is settled first; otherwise a stack with no difference, being not over, would
    // be worded as under.
    std::string text = stack.exact
        ? "the stack is exactly the " + length(wanted) + " wanted"
        : "the stack is " + by + (stack.over ? " over" : " under") + " the " + length(wanted) + " wanted";
    // The tolerance is optional, so its presence is tested before it is dereferenced. Without one
    // there is nothing the stack could have missed.
    if (request.within && !stack.within)
        text += "; no stack is within " + length(*request.within) + " of it, this is the nearest";
    return text;
}

// A sentence from its words: a capital first and a full stop.
std::string sentence(std::string words)
{
    // Only a plain lower-case letter is changed; words that start with a digit or a capital stay
    // as they are, and empty words give just the full stop.
    if (!words.empty() && words.front() >= 'a' && words.front() <= 'z')
        words.front() = static_cast<char>(words.front() - 'a' + 'A');
    return words + ".\n";
}

// Thrown when the stack search gives no answer. It is a type apart from CalcError so that
// runCommandLine can report bad input instead of a floating-point error. The line has neither the
// program's name nor a newline; the handler adds both.
struct NoStack {
    std::string line;
};

// Gives callers a stack or does not return: an empty search result becomes a NoStack, so none of
// them has to test for it.
calc::Stack stackOf(calc::TenThousandths wanted, const Request &request)
{
    const std::optional<calc::Stack> stack = calc::stackFor(wanted, request.unit, request.stock, request.within);
    if (!stack)
        throw NoStack{
            "--stock: too many blades, too fine, to search through for " + numberWithMark(wanted, request.unit)};
    return *stack;
}

// The stack itself is the result here, so its line goes to the output and its distance from the
// thickness to the error text, with the exit code of a result even when the tolerance is missed.
Outcome stack(const Request &request)
{
    const calc::Stack found = stackOf(request.thickness, request);
    return {kResult, stackLine(found, request.unit), sentence(stackDistance(found, request.thickness, request))};
}

// packing and correct with a drawer: the stack for the shim found after
// the result, and what offset it gives on stderr; `error` the chuck's,
// added to where the stack puts the part.
void addStack(Outcome &outcome, calc::TenThousandths shim, const Request &request,
    std::optional<calc::TenThousandths> error = std::nullopt)
{
    // Without a drawer or tolerance asked for, the outcome passes through unchanged, so callers
    // need not test for it themselves.
    if (!request.stacks)
        return;
    // Searched before the outcome is touched. If this throws, the shim already found is not
    // reported either, and the command ends as bad input.
    const calc::Stack found = stackOf(shim, request);
    outcome.out += stackLine(found, request.unit);
    std::string gives = stackDistance(found, shim, request);
    // Worked out from the total of the blades, not from the shim wanted, because the two may
    // differ. A stack can therefore let the part fall through although the shim would not; that is
    // only said in the error text, and the exit code stays.
    if (const auto offset = calc::offsetFor(request.part, found.total)) {
        gives += "; it gives an offset of " + numberWithMark(*offset, request.unit);
        // The error is signed and simply added: an offset of 5000 counts with an error of -200
        // runs at 4800, shown as 0.480.
        if (error)
            gives += ", with the chuck's error " + numberWithMark(*offset + *error, request.unit);
    } else {
        gives += "; the part falls through with it";
    }
    outcome.err += sentence(gives);
}

Outcome packing(const Request &request)
{
    const auto thickness = calc::packingFor(request.part, request.offset);
    Outcome outcome = lengthOrFallThrough(
        thickness, request, "The largest offset", [](const calc::FallThroughLimit &limit) { return limit.offset; });
    // There is a thickness only when the part is held, so a fall-through outcome never gets a
    // stack line.
    if (thickness)
        addStack(outcome, *thickness, request);
    return outcome;
}

Outcome offset(const Request &request)
{
    const auto found = calc::offsetFor(request.part, request.packing);
    // The packing is the user's own here, so there is no shim to build and no stack is added.
    return lengthOrFallThrough(found, request, "The thickest packing",
        [](const calc::FallThroughLimit &limit) { return limit.thickestPacking; });
}

// correct: the chuck alone sets the part further off centre than wanted,
// read in line with the jaw packed (or to be packed, with no shim in).
std::string noShimGivesIt(const Request &request, const calc::DialCorrection &found)
{
    const auto length = [&request](calc::TenThousandths count) { return numberWithMark(count, request.unit); };
    const calc::DialCorrection::Shown &shown = found.shown;
    // A packing of zero stands for no shim in the chuck. The running offset is then the chuck's
    // own, so that wording gives one figure where the other needs three.
    const bool shimIn = request.packing != 0;
    std::string text = shimIn ? "The part runs at an offset of " + length(shown.runsAt) + " where the shim packs for "
            + length(shown.shimPacksFor) + ": without a shim the chuck alone sets the part " + length(shown.chuckError)
            + " off centre, away from the packed jaw, further than the " + length(request.offset)
            + " wanted; no shim under this jaw gives it."
                              : "The part runs at an offset of " + length(shown.runsAt)
            + " with no shim in: the chuck alone sets it that far off centre, away from the jaw to be packed, "
              "further than the "
            + length(request.offset) + " wanted; no shim under that jaw gives it.";
    // Present only when shims under the other two jaws can do it. The array counts from zero, so
    // index 1 is jaw 2 and index 2 is jaw 3.
    if (const auto &shims = found.onTheOtherJaws)
        text += std::string(shimIn ? " With the shim taken out, " : " ") + length((*shims)[1]) + " under jaw 2 and "
            + length((*shims)[2]) + " under jaw 3 give it (kestrova-cli shims).";
    return text + "\n";
}

// correct: answered all the same, a reading the set-up cannot give asks for a check.
std::string readingCannotBe(const Request &request, const calc::DialCorrection &found)
{
    return "The shim used gives an offset of " + numberWithMark(found.shown.shimPacksFor, request.unit)
        + " by itself, and the reading puts the part at " + numberWithMark(found.shown.runsAt, request.unit)
        + ": that cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the "
          "dial again.\n";
}

// Words the correction alone; correct() adds the stack and the doubtful-reading note afterwards.
// Where a shim is the answer, only the bare length goes to the output and the explanation goes to
// the error text, so a script can read the number directly.
Outcome correctWithoutStack(const Request &request, const calc::DialCorrection &found)
{
    using Found = calc::DialCorrection::Outcome;
    const auto length = [&request](calc::TenThousandths count) { return numberWithMark(count, request.unit); };
    // The figures as shown add up: the running offset less the shim's offset is the error.
    const calc::DialCorrection::Shown &shown = found.shown;
    const std::string runsAt = "The part runs at an offset of " + length(shown.runsAt);
    // For example, a part running at 0.520 where the shim packs for 0.500 has a chuck error of
    // 0.020. Most cases below start from this text and finish the sentence, so it ends without a
    // full stop.
    const std::string report = runsAt + " where the shim packs for " + length(shown.shimPacksFor)
        + "; the chuck's error is " + length(shown.chuckError);
    switch (found.outcome) {
    case Found::UseShim: return {kResult, numberWithMark(found.shim, request.unit) + "\n", report + ".\n"};
    case Found::KeepShim:
        return {kResult, numberWithMark(found.shim, request.unit) + "\n",
            report + ": the reading gives the offset wanted, keep the shim.\n"};
    // Zero is printed as a length like any other shim, so this still counts as a result.
    case Found::NoShimNeeded:
        return {kResult, numberWithMark(0, request.unit) + "\n",
            report + ": the chuck's error alone gives the offset wanted, no shim is needed.\n"};
    case Found::NoShimGivesIt: return {kNoShimGivesIt, {}, noShimGivesIt(request, found)};
    // The message names the offset packed for, because that is what fails, and it can differ from
    // the offset the user wanted. The limit is worked out only in this case.
    case Found::FallsThrough:
        return {kFallsThrough, {},
            report + "; packing for " + length(shown.packedFor) + ":\n"
                + fallThroughMessage("The thickest packing that holds the part: "
                    + length(calc::fallThroughLimit(request.part).thickestPacking))};
    // Leaves the switch for the return below it, which blames the --packing value the user gave:
    // the shim said to be in use could not have held the part.
    case Found::ShimUsedFallsThrough: break;
    }
    return {kBadInput, {}, "kestrova-cli: --packing: the part falls through with a shim that thick\n"};
}

Outcome correct(const Request &request)
{
    const calc::DialCorrection found =
        calc::correctFromDial(request.part, {request.offset, request.packing, request.reading});
    Outcome outcome = correctWithoutStack(request, found);
    // Refusals have no shim to build from blades. The chuck's error goes along so that the stack's
    // offset is also given as the part will run with it.
    if (found.givesShim())
        addStack(outcome, found.shim, request, found.shown.chuckError);
    // Added last, after any stack sentence, and only to the error text: the shim and the exit code
    // stand.
    if (found.readingCannotBe)
        outcome.err += readingCannotBe(request, found);
    return outcome;
}

// shims: toward the angle given; with a reading, the direction is where
// the correction sends the part, which the user never typed: say so. The
// limit named is what gives way just past the largest offset: the part
// falling out between the jaws, or two shims meeting first.
std::string shimsFallThrough(const Request &request, const calc::AnyJawShims &found)
{
    const std::string toward = number(found.fallsThroughToward) + " degrees";
    const std::string largest = numberWithMark(found.largestOffset, request.unit);
    // The jaw numbers in the limit are read only when two shims meet; otherwise the gap between
    // the jaws is what gives way and no pair is named.
    const bool meet = found.limit.why == calc::NotHeld::Why::ShimsMeet;
    const std::string what = meet ? "the shims under jaws " + std::to_string(found.limit.jaws[0]) + " and "
            + std::to_string(found.limit.jaws[1]) + " would meet"
                                  : "the part would fall out between the jaws";
    const std::string holds = meet ? "before they meet" : "that still holds it";
    // With no high spot the direction and the offset are the user's own, so the limit is enough.
    // With one, the longer message also gives the offset that had to be packed for.
    if (!request.highSpot)
        return "kestrova-cli: " + what + "; the largest offset toward " + toward + " " + holds + ": " + largest + "\n";
    return "kestrova-cli: " + what + ": to run where wanted, with the chuck's error taken off, "
        + (meet ? "the part" : "it") + " must be packed " + numberWithMark(found.offsetPackedFor, request.unit)
        + " toward " + toward + "; the largest offset in that direction " + holds + ": " + largest + "\n";
}

// shims with a drawer: a stack for each jaw with a shim, from one drawer,
// and on stderr where the stacks put the part's centre: where the part
// runs (the chuck's error, with a reading, added) and how far that is
// from where it was wanted.
void addStacks(Outcome &outcome, const calc::AnyJawShims &found, const Request &request)
{
    // One call for all the jaws, because they share a drawer: separate searches could hand the
    // same blade to two jaws.
    const auto stacks = calc::stacksFromOneDrawer(found.shims, request.unit, request.stock, request.within);
    // Starts at zero, and a jaw without a shim keeps that zero, so the centre below is computed
    // for all three jaws.
    calc::JawShims totals{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (found.shims[i] == 0)
            continue;
        // Tested only for a jaw that needs a shim. With shims of 0, 5000 and 3000 counts, a
        // missing stack for jaw 1 is no failure, but one for jaw 2 or 3 ends the command.
        if (!stacks[i])
            throw NoStack{"--stock: too many blades, too fine, to search through for "
                + numberWithMark(found.shims[i], request.unit)};
        totals[i] = stacks[i]->total;
        outcome.out += "jaw " + std::to_string(i + 1) + " stack: " + stackLine(*stacks[i], request.unit);
        outcome.err +=
            "Jaw " + std::to_string(i + 1) + ": " + stackDistance(*stacks[i], found.shims[i], request) + ".\n";
    }
    const std::optional<calc::Point> centre = calc::centreFor(request.part, totals);
    // The shims and stack lines already written stay in the output with the exit code of a result;
    // only this sentence tells that the blades' totals, unlike the exact shims, do not hold the
    // part.
    if (!centre) {
        outcome.err += "The stacks would not hold the part.\n";
        return;
    }
    namespace ext = calc::ext;
    // The error has a direction, so it is added by components and not as a length.
    const calc::Point runs{ext::add(centre->x, found.chuckError.x), ext::add(centre->y, found.chuckError.y)};
    const calc::Point wanted = calc::offsetToward(request.offset, request.toward);
    // Coordinates are in counts already, so the root is rounded without scaling: x 300 and y 400
    // give 500 counts, shown as 0.050.
    const auto lengthOf = [](calc::Extended x, calc::Extended y) {
        return calc::ext::roundToCount(ext::sqrt(ext::add(ext::mul(x, x), ext::mul(y, y))));
    };
    const calc::TenThousandths offset = lengthOf(runs.x, runs.y);
    // The distance between the two points, not the difference of their offsets. A part at 0.500
    // toward 0 degrees and wanted at 0.500 toward 180 is 1.000 away, though the offsets are equal.
    const calc::TenThousandths off = lengthOf(ext::sub(runs.x, wanted.x), ext::sub(runs.y, wanted.y));
    outcome.err += "The stacks put the part's centre at an offset of " + numberWithMark(offset, request.unit)
        + " toward " + number(calc::angleOf(runs)) + " degrees, " + numberWithMark(off, request.unit)
        + " from where it was wanted.\n";
}

Outcome shims(const Request &request)
{
    using Found = calc::AnyJawShims::Outcome;
    std::optional<calc::AnyJawReading> dial;
    // The high spot decides whether there is a reading at all. Without it dial stays empty, and
    // the reading and the shims in use are not passed on.
    if (request.highSpot)
        dial = calc::AnyJawReading{request.shimsInUse, request.reading, *request.highSpot};
    const calc::AnyJawShims found = calc::shimsOnAnyJaw(request.part, request.offset, request.toward, dial);
    switch (found.outcome) {
    // The one outcome that goes on to the printing below; the other two return their message with
    // nothing in the output.
    case Found::Shims: break;
    case Found::ShimsInUseFallThrough:
        return {kBadInput, {}, "kestrova-cli: --shims: the shims in use would not hold the part\n"};
    case Found::FallsThrough: return {kFallsThrough, {}, shimsFallThrough(request, found)};
    }
    std::string out;
    // All three jaws are printed in order, those with a zero shim too, so the output has the same
    // three lines first whether or not stacks follow.
    for (std::size_t i = 0; i < 3; ++i)
        out += "jaw " + std::to_string(i + 1) + ": " + numberWithMark(found.shims[i], request.unit) + "\n";
    Outcome outcome{kResult, out, {}};
    if (request.stacks)
        addStacks(outcome, found, request);
    return outcome;
}

Outcome chart(const Request &request)
{
    // Whether a range of offsets was given decides the kind of chart; the list of packings is read
    // only without one. The rows and the column titles must follow the same choice.
    const bool byOffset = request.offsets.has_value();
    const std::vector<calc::ChartRow> rows = byOffset ? calc::offsetChart(request.part, *request.offsets)
                                                      : calc::packingChart(request.part, request.packings);
    const ChartKind kind = byOffset ? ChartKind::ByOffset : ChartKind::ByPacking;
    // Returns before the fall-through limit is worked out. The CSV does not show it, and at
    // extreme lengths that calculation could throw and lose the rows.
    if (request.csv)
        return {kResult, chartAsCsv(kind, rows), {}};
    const calc::FallThroughLimit limit = calc::fallThroughLimit(request.part);
    return {kResult, chartAsTable(kind, rows, request, limit), {}};
}

} // namespace

// The single entry point: whatever the command, the caller gets an Outcome for bad arguments, an
// impossible stack search and calculator errors alike. Exceptions of other types are not caught
// and pass to the caller.
Outcome runCommandLine(const std::vector<std::string> &arguments)
{
    try {
        const Parsed parsed = parseArguments(arguments);
        // The request is used only once parsing reports no problem.
        if (parsed.problem)
            return {kBadInput, {}, "kestrova-cli: " + *parsed.problem + "\n"};
        const Request &request = parsed.request;
        // Kept inside the try block, since the commands throw both NoStack and CalcError out of
        // their calculations.
        switch (request.command) {
        case Command::Help: return {kResult, kUsage, {}};
        case Command::Version: return {kResult, std::string("kestrova-cli ") + build::kVersion + "\n", {}};
        case Command::Packing: return packing(request);
        case Command::Offset: return offset(request);
        case Command::Chart: return chart(request);
        case Command::Correct: return correct(request);
        case Command::Shims: return shims(request);
        case Command::Stack: return stack(request);
        }
    } catch (const NoStack &none) {
        return {kBadInput, {}, "kestrova-cli: " + none.line + "\n"};
    } catch (const calc::CalcError &error) {
        // The calculator's own message, as its error box shows it.
        return {kFloatingPointError, {}, utf8(calc::messageAsShown(error.message())) + "\n"};
    }
    // Reached only when the command matches no case above; the usage then goes to the error text,
    // while --help sends it to the output.
    return {kBadInput, {}, kUsage};
}

} // namespace kestrova::cli
