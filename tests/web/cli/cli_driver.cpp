// Runs the command line's core over many argument vectors in one process,
// so the native build and the Node build can be compared vector by vector
// in seconds rather than one process start each.
//
//   cli_driver VECTORS RESULTS
//
// VECTORS holds, for each run, a 32-bit little-endian argument count, then
// each argument as a 32-bit byte count and its bytes. RESULTS receives, for
// each run, the exit code, then stdout and stderr, each as a 32-bit byte
// count and its bytes. Both builds are little-endian.
#include <command_line.h>
#include <fp_mode.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool readCount(std::istream &in, std::uint32_t &count)
{
    unsigned char bytes[4];
    if (!in.read(reinterpret_cast<char *>(bytes), 4))
        return false;
    count = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
        | std::uint32_t(bytes[3]) << 24;
    return true;
}

void writeCount(std::ostream &out, std::uint32_t count)
{
    const char bytes[4] = {
        char(count & 0xFF), char(count >> 8 & 0xFF), char(count >> 16 & 0xFF), char(count >> 24 & 0xFF)};
    out.write(bytes, 4);
}

void writeText(std::ostream &out, const std::string &text)
{
    writeCount(out, std::uint32_t(text.size()));
    out.write(text.data(), std::streamsize(text.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "usage: cli_driver VECTORS RESULTS\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!in || !out) {
        std::cerr << "cli_driver: cannot open " << (!in ? argv[1] : argv[2]) << "\n";
        return 2;
    }
    kestrova::calc::useExtendedFloatingPointMode();
    std::uint32_t argumentCount = 0;
    std::uint64_t runs = 0;
    while (readCount(in, argumentCount)) {
        std::vector<std::string> arguments(argumentCount);
        for (std::string &argument : arguments) {
            std::uint32_t size = 0;
            if (!readCount(in, size)) {
                std::cerr << "cli_driver: vector " << runs << " is cut short\n";
                return 2;
            }
            argument.resize(size);
            if (!in.read(argument.data(), std::streamsize(size))) {
                std::cerr << "cli_driver: vector " << runs << " is cut short\n";
                return 2;
            }
        }
        const kestrova::cli::Outcome outcome = kestrova::cli::runCommandLine(arguments);
        writeCount(out, std::uint32_t(outcome.exitCode));
        writeText(out, outcome.out);
        writeText(out, outcome.err);
        ++runs;
    }
    if (!in.eof() || in.gcount() != 0) {
        std::cerr << "cli_driver: the vectors could not be read\n";
        return 2;
    }
    out.flush();
    if (!out) {
        std::cerr << "cli_driver: the results could not be written\n";
        return 2;
    }
    return 0;
}
