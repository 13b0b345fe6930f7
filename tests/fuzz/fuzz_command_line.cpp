// The command line on arbitrary argument vectors, as a script might feed
// it: the arguments are the input split at NUL bytes. Every run ends in a
// result or a clear error with its exit code: a result on stdout alone, an
// error on stderr alone, one line or more, each ended.
#include <command_line.h>
#include <fp_mode.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

bool endsWithNewline(const std::string &text) { return !text.empty() && text.back() == '\n'; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool fpMode = (kestrova::calc::useExtendedFloatingPointMode(), true);
    (void)fpMode;
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    if (size == 0)
        arguments.clear();

    namespace cli = kestrova::cli;
    const cli::Outcome outcome = cli::runCommandLine(arguments);
    switch (outcome.exitCode) {
    case cli::kResult:
        if (!endsWithNewline(outcome.out))
            __builtin_trap(); // a result is printed, and ends its line
        break;
    case cli::kFloatingPointError:
    case cli::kBadInput:
    case cli::kFallsThrough:
    case cli::kNoShimGivesIt:
        if (!outcome.out.empty() || !endsWithNewline(outcome.err))
            __builtin_trap(); // a failure says why on stderr and prints no result
        break;
    default: __builtin_trap(); // no other code comes from a run
    }
    if (!outcome.err.empty() && !endsWithNewline(outcome.err))
        __builtin_trap();
    return 0;
}
