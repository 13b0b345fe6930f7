#pragma once

#include <string>
#include <vector>

namespace kestrova::cli {

// What one run of kestrova-cli prints and how it ends:
//   0 a result, 1 a floating-point error, 2 bad input, 3 the part would
//   fall through.
struct Outcome {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// Runs the command line given (without the program's name).
Outcome runCommandLine(const std::vector<std::string> &arguments);

} // namespace kestrova::cli
