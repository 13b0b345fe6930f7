/*
 * Turns the argument strings into a checked Request, or into one line saying what is wrong. The
 * first argument picks an entry in a table of commands, the options are gathered into a
 * name-to-value map checked against that entry, and small readers then convert the values. Readers
 * and checks give up by throwing BadInput, which parseArguments catches and hands back as the
 * problem. The order of the steps matters: the unit is read before the blades that are stored with
 * it, and the checks for shims look at fields filled in earlier.
 */
#include "options.h"

#include "lengths.h"

#include <length_text.h>
#include <utf8.h>

#include <algorithm>
#include <map>
#include <set>

namespace kestrova::cli {

namespace {

// The line must be the complete message, because parseArguments passes it on as it stands; the
// thrower puts in the option or command concerned.
struct BadInput {
    std::string line;
};

// The option is passed along only to name it in the message. A text that is not plain breaks out
// of the switch to the throw at the end.
calc::TenThousandths lengthOf(const std::string &option, const std::string &text)
{
    const calc::PlainLength length = calc::readPlainLength(text::fromUtf8(text));
    switch (length.status) {
    case calc::PlainLength::Status::Read: return length.count;
    case calc::PlainLength::Status::TooLong:
        throw BadInput{
            option + ": longer than " + std::string(calc::kLongestPlainLengthText) + ", the longest length taken"};
    case calc::PlainLength::Status::NotPlain: break;
    }
    throw BadInput{option + ": '" + text + "' is not a plain decimal number (digits and at most one '.')"};
}

// Keeps empty parts, so callers can count separators by counting parts: "1,,2" gives three parts
// and an empty text gives one empty part.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        // For the last part end is npos, and substr cuts the oversized count down to what is left
        // of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

calc::OffsetRange rangeOf(const std::string &option, const std::string &text)
{
    const std::vector<std::string> parts = split(text, ':');
    if (parts.size() != 3)
        throw BadInput{option + ": '" + text + "' is not FROM:TO:STEP"};
    const calc::OffsetRange range{lengthOf(option, parts[0]), lengthOf(option, parts[1]), lengthOf(option, parts[2])};
    // A zero step and a reversed range are refused first, so that rowCount is asked only about a
    // range that passed both checks.
    if (range.step == 0)
        throw BadInput{option + ": the step is 0"};
    if (range.from > range.to)
        throw BadInput{option + ": FROM " + number(range.from) + " is above TO " + number(range.to)};
    if (const std::uint64_t rows = calc::rowCount(range); rows > calc::kMostChartRows)
        throw BadInput{
            option + ": " + std::to_string(rows) + " rows, more than " + std::to_string(calc::kMostChartRows)};
    return range;
}

std::vector<calc::TenThousandths> packingsOf(const std::string &option, const std::string &text)
{
    const std::vector<std::string> parts = split(text, ',');
    // The count is checked before a single part is read, so a list that is too long is reported as
    // such even if it also holds a bad number.
    if (parts.size() > calc::kMostChartRows)
        throw BadInput{
            option + ": " + std::to_string(parts.size()) + " rows, more than " + std::to_string(calc::kMostChartRows)};
    std::vector<calc::TenThousandths> packings;
    for (const std::string &part : parts)
        packings.push_back(lengthOf(option, part));
    return packings;
}

// A length that is not negative: a thickness, a tolerance.
calc::TenThousandths notNegativeLengthOf(const std::string &option, const std::string &text)
{
    // The sign is judged on the text, not on the count, so "-0" is refused as well.
    if (text.starts_with('-'))
        throw BadInput{option + ": '" + text + "' is negative"};
    return lengthOf(option, text);
}

// The blades of --stock, B1,B2,...: a length given twice is two blades.
std::vector<calc::StockShim> stockOf(const std::string &option, const std::string &text, calc::Unit unit)
{
    // Splitting an empty text would give one empty part, which the loop would report as an empty
    // item instead of a missing list.
    if (text.empty())
        throw BadInput{option + ": no blade given"};
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() > calc::kMostChartRows)
        throw BadInput{option + ": " + std::to_string(parts.size()) + " blades, more than "
            + std::to_string(calc::kMostChartRows)};
    std::vector<calc::StockShim> stock;
    for (const std::string &part : parts) {
        if (part.empty())
            throw BadInput{option + ": an empty item in '" + text + "'"};
        // Caught ahead of lengthOf so that a leading minus gets the message about blades, whatever
        // follows it.
        if (part.starts_with('-'))
            throw BadInput{option + ": '" + part + "' is not a blade (0 or less)"};
        const calc::TenThousandths blade = lengthOf(option, part);
        // Zero has no sign to catch in the text, so "0.0" is found here by its count.
        if (blade <= 0)
            throw BadInput{option + ": '" + part + "' is not a blade (0 or less)"};
        stock.push_back({unit, blade});
    }
    return stock;
}

// An angle in degrees, a plain decimal from 0 to 360 (360 is 0), as a count.
calc::AngleCount angleOf(const std::string &option, const std::string &text)
{
    const calc::PlainLength angle = calc::readPlainLength(text::fromUtf8(text));
    // Too long, not plain and above a full turn share one message, so the status needs no switch
    // here.
    if (angle.status != calc::PlainLength::Status::Read || angle.count > calc::kFullTurn)
        throw BadInput{option + ": '" + text + "' is not an angle in degrees from 0 to 360 (a plain decimal number)"};
    // Exactly one full turn becomes 0 and smaller counts stay as they are, so one direction does
    // not get two values.
    return angle.count % calc::kFullTurn;
}

calc::JawShims shimsOf(const std::string &option, const std::string &text)
{
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() != 3)
        throw BadInput{option + ": '" + text + "' is not three lengths P1,P2,P3, under jaws 1, 2 and 3"};
    return {lengthOf(option, parts[0]), lengthOf(option, parts[1]), lengthOf(option, parts[2])};
}

calc::Unit unitOf(const std::string &option, const std::string &text)
{
    // The name is matched by the core's unitNamed, and the message lists the names through nameOf,
    // so no unit name is spelled out here.
    if (const std::optional<calc::Unit> unit = calc::unitNamed(text::fromUtf8(text)))
        return *unit;
    throw BadInput{option + ": '" + text + "' is not a unit (" + nameOf(calc::Unit::Millimetre) + " or "
        + nameOf(calc::Unit::Inch) + ")"};
}

// An option is known to a command only if it stands in one of the two sets, with its dashes; an
// option in neither is refused by parse.
struct CommandSpec {
    Command command;
    std::set<std::string> required;
    std::set<std::string> optional;
};

// The table is built on the first call and lives until the program ends, so parse can keep a
// reference to an entry.
const std::map<std::string, CommandSpec> &commands()
{
    static const std::map<std::string, CommandSpec> table{
        {"packing", {Command::Packing, {"--diameter", "--offset", "--jaw-width"}, {"--unit", "--stock", "--within"}}},
        {"offset", {Command::Offset, {"--diameter", "--packing", "--jaw-width"}, {"--unit"}}},
        {"chart", {Command::Chart, {"--diameter", "--jaw-width"}, {"--offsets", "--packings", "--unit", "--csv"}}},
        {"correct",
            {Command::Correct, {"--diameter", "--jaw-width", "--offset", "--packing", "--reading"},
                {"--unit", "--stock", "--within"}}},
        {"shims",
            {Command::Shims, {"--diameter", "--jaw-width"},
                {"--offset", "--toward", "--shims", "--reading", "--high-spot", "--unit", "--stock", "--within"}}},
        {"stack", {Command::Stack, {"--thickness"}, {"--stock", "--within", "--unit"}}},
    };
    return table;
}

// A flag stands alone: parse does not take the argument after it as its value.
bool isFlag(const std::string &option) { return option == "--csv"; }

// For commands that need no options; the other fields keep their defaults.
Request only(Command command)
{
    Request request;
    request.command = command;
    return request;
}

// shims: a part of some diameter (one of none cannot be set off centre
// by shims, whatever they are); the direction, needed with an offset; a reading and its high spot
// together; the shims in use only with them.
void readShimsOptions(Request &request, const std::map<std::string, std::string> &given)
{
    if (request.part.diameter == 0)
        throw BadInput{"--diameter: 0 is no part; shims needs the part's diameter"};
    // A direction is read even when the offset is 0; it is only demanded when the offset is
    // something else.
    if (const auto toward = given.find("--toward"); toward != given.end())
        request.toward = angleOf("--toward", toward->second);
    else if (request.offset != 0)
        throw BadInput{"shims needs --toward with an --offset other than 0"};
    const bool reading = given.contains("--reading"), highSpot = given.contains("--high-spot");
    if (reading && !highSpot)
        throw BadInput{"--reading needs --high-spot, the angle where the dial reads highest"};
    if (highSpot && !reading)
        throw BadInput{"--high-spot needs --reading, the dial's total swing"};
    if (highSpot)
        request.highSpot = angleOf("--high-spot", given.at("--high-spot"));
    if (const auto shims = given.find("--shims"); shims != given.end()) {
        if (!reading)
            throw BadInput{"--shims are the shims in use while the dial was read: they need --reading and --high-spot"};
        request.shimsInUse = shimsOf("--shims", shims->second);
    }
}

Request parse(const std::vector<std::string> &arguments)
{
    if (arguments.empty())
        throw BadInput{"no command given; see kestrova-cli --help"};
    const std::string &first = arguments.front();
    if (first == "--help" || first == "-h")
        return only(Command::Help);
    if (first == "--version")
        return only(Command::Version);
    const auto found = commands().find(first);
    if (found == commands().end())
        throw BadInput{"unknown command '" + first + "'; see kestrova-cli --help"};
    const CommandSpec &spec = found->second;

    // Every option once, as "--name value" or "--name=value".
    std::map<std::string, std::string> given;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Only a name starting with "--" is cut, at its first '=': "--offset=0.5" becomes
        // "--offset" and "0.5". In "--stock=" the value is present but empty, which is not the
        // same as no value.
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            // The value has to be copied out before the name is shortened, which drops it.
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        // Help wins over required options still missing, but not over a mistake in an earlier
        // argument, which has already thrown.
        if (name == "--help" || name == "-h")
            return only(Command::Help);
        if (!spec.required.contains(name) && !spec.optional.contains(name))
            throw BadInput{"unknown option '" + name + "' for " + first};
        if (given.contains(name))
            throw BadInput{name + " is given more than once"};
        if (isFlag(name)) {
            // Tests whether a value is present, not whether it has text, so "--csv=" is refused
            // too.
            if (value)
                throw BadInput{name + " takes no value"};
            value = "";
        } else if (!value) {
            if (i + 1 >= arguments.size())
                throw BadInput{name + " needs a value"};
            // The next argument is taken whatever it looks like, so a value may start with '-'; in
            // "--offset --help" the second word is the value. Advancing i keeps it from being read
            // as an option.
            value = arguments[++i];
        }
        given[name] = *value;
    }
    // The set is sorted, so with several options missing the first by name is reported: a bare
    // "packing" is told that it needs --diameter.
    for (const std::string &name : spec.required) {
        if (!given.contains(name))
            throw BadInput{first + " needs " + name};
    }

    Request request;
    request.command = spec.command;
    if (const auto unit = given.find("--unit"); unit != given.end())
        request.unit = unitOf("--unit", unit->second);
    // The loop above has proved that the required options are there, so indexing the map here
    // finds them and does not insert an empty value.
    if (spec.command == Command::Stack)
        request.thickness = notNegativeLengthOf("--thickness", given["--thickness"]);
    else {
        request.part.diameter = lengthOf("--diameter", given["--diameter"]);
        request.part.width = lengthOf("--jaw-width", given["--jaw-width"]);
    }
    // --within alone is enough to ask for stacks; the blades then come from the common stock in
    // the chosen unit.
    request.stacks = spec.command == Command::Stack || given.contains("--stock") || given.contains("--within");
    if (const auto stock = given.find("--stock"); stock != given.end())
        request.stock = stockOf("--stock", stock->second, request.unit);
    else if (request.stacks)
        request.stock = calc::commonStock(calc::CommonStock::StartingFeelers, request.unit);
    if (const auto within = given.find("--within"); within != given.end())
        request.within = notNegativeLengthOf("--within", within->second);
    // No test of the command is needed here, since an option foreign to it was refused earlier; an
    // option not given leaves the count at 0.
    if (given.contains("--offset"))
        request.offset = lengthOf("--offset", given["--offset"]);
    if (given.contains("--packing"))
        request.packing = lengthOf("--packing", given["--packing"]);
    if (given.contains("--reading"))
        request.reading = lengthOf("--reading", given["--reading"]);
    if (spec.command == Command::Chart) {
        const bool offsets = given.contains("--offsets"), packings = given.contains("--packings");
        // Equal means both or neither, and offsets alone then tells which of the two it was.
        if (offsets == packings)
            throw BadInput{
                offsets ? "chart takes --offsets or --packings, not both" : "chart needs --offsets or --packings"};
        if (offsets)
            request.offsets = rangeOf("--offsets", given["--offsets"]);
        else
            request.packings = packingsOf("--packings", given["--packings"]);
        request.csv = given.contains("--csv");
    }
    // Left until last because it checks the diameter and the offset already stored in the request.
    if (spec.command == Command::Shims)
        readShimsOptions(request, given);
    return request;
}

} // namespace

// On a problem the request returned is a default one, whose command is Help, so callers must look
// at problem first.
Parsed parseArguments(const std::vector<std::string> &arguments)
{
    try {
        return {parse(arguments), std::nullopt};
    } catch (const BadInput &bad) {
        return {{}, bad.line};
    }
}

} // namespace kestrova::cli
