#pragma once

#include <chuck.h>
#include <shim_chart.h>
#include <shim_stock.h>
#include <stored_lengths.h>

#include <optional>
#include <string>
#include <vector>

namespace kestrova::cli {

enum class Command { Help, Version, Packing, Offset, Chart, Correct, Shims, Stack };

// A command line read and checked: every length a count, as the
// calculator's entry would store it for the same text.
struct Request {
    Command command = Command::Help;
    calc::PartInJaws part;
    calc::TenThousandths offset = 0;
    calc::TenThousandths packing = 0;
    calc::TenThousandths reading = 0; // correct, shims: the dial's total swing
    calc::Unit unit = calc::Unit::Millimetre;
    std::optional<calc::OffsetRange> offsets;   // chart --offsets
    std::vector<calc::TenThousandths> packings; // chart --packings
    bool csv = false;
    calc::AngleCount toward = 0;              // shims: the offset's direction
    std::optional<calc::AngleCount> highSpot; // shims: where the dial reads highest, with a reading
    calc::JawShims shimsInUse{};              // shims: under jaws 1, 2, 3 while the dial was read
    calc::TenThousandths thickness = 0;       // stack: the thickness wanted
    // stack, and packing, correct and shims with --stock or --within: the
    // drawer the stacks are taken from (--stock, in --unit, or the chart's
    // starting feelers) and the tolerance (--within).
    bool stacks = false;
    std::vector<calc::StockShim> stock;
    std::optional<calc::TenThousandths> within;
};

// The request, or one line naming the option and what is wrong with it.
struct Parsed {
    Request request;
    std::optional<std::string> problem;
};

// Reads the arguments after the program's name.
Parsed parseArguments(const std::vector<std::string> &arguments);

} // namespace kestrova::cli
