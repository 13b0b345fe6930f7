// A helper process for the fault tests: saves numbered sets of settings to
// the registry stand-in, once or in an endless loop.
//   store_saver <file> once <n>
//   store_saver <file> loop <n> <m>     (n, m, n, m, ... until killed)
#include "settings_sets.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char *argv[])
{
    using namespace kestrova::settings;
    if (argc < 4) {
        std::cerr << "usage: store_saver <file> once <n> | loop <n> <m>\n";
        return 2;
    }
    const std::filesystem::path file = argv[1];
    if (std::strcmp(argv[2], "once") == 0) {
        saveSet(file, std::atoi(argv[3]));
        return 0;
    }
    if (argc < 5)
        return 2;
    const int sets[2] = {std::atoi(argv[3]), std::atoi(argv[4])};
    for (unsigned i = 0;; ++i)
        saveSet(file, sets[i % 2]);
}
