// kestrova-cli: the packing calculation, its inverse and shim charts on the
// command line, on the same core as the calculator window.
#include "command_line.h"

#include <fp_mode.h>

#include <iostream>

int main(int argc, char *argv[])
{
    kestrova::calc::useExtendedFloatingPointMode();
    const kestrova::cli::Outcome outcome = kestrova::cli::runCommandLine({argv + 1, argv + argc});
    std::cout << outcome.out << std::flush;
    std::cerr << outcome.err << std::flush;
    return outcome.exitCode;
}
