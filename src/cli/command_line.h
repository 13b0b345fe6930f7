#pragma once

#include <string>
#include <vector>

namespace kestrova::cli {

// How a run of kestrova-cli ends.
inline constexpr int kResult = 0;
inline constexpr int kFloatingPointError = 1;
inline constexpr int kBadInput = 2;
inline constexpr int kFallsThrough = 3;  // the part would fall through between the unpacked jaws
inline constexpr int kNoShimGivesIt = 4; // correct: the chuck's error alone exceeds the offset wanted
inline constexpr int kOutputNotWritten = 5;

// What one run of kestrova-cli prints and how it ends.
struct Outcome {
    int exitCode = 0;
    std::string out;
    std::string err;
};

// Runs the command line given (without the program's name).
Outcome runCommandLine(const std::vector<std::string> &arguments);

} // namespace kestrova::cli
