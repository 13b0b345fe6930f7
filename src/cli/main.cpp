// kestrova-cli: the packing calculation, its inverse and shim charts on the
// command line, on the same core as the calculator window.
#include "command_line.h"

#include <fp_mode.h>

#include <cerrno>
#include <cstring>
#include <iostream>

int main(int argc, char *argv[])
{
    kestrova::calc::useExtendedFloatingPointMode();
    const kestrova::cli::Outcome outcome = kestrova::cli::runCommandLine({argv + 1, argv + argc});
    errno = 0;
    std::cout << outcome.out << std::flush;
    if (!std::cout) {
        // A full disk or a closed pipe: a script must not take an empty result for one.
        const int error = errno;
        std::cerr << "kestrova-cli: the output could not be written" << (error != 0 ? ": " : "")
                  << (error != 0 ? std::strerror(error) : "") << "\n";
        return kestrova::cli::kOutputNotWritten;
    }
    std::cerr << outcome.err << std::flush;
    return outcome.exitCode;
}
