// creaseby-cli [--seed N] [SCRIPT]
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "cli/shell.h"
#include "document/random.h"

int main(int argc, char** argv) {
    std::optional<uint32_t> seed = creaseby::SeedFromEnvironment();
    std::string script;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            unsigned long value = std::strtoul(argv[++i], &end, 10);
            if (*end != '\0') {
                std::cerr << "creaseby-cli: --seed needs a number\n";
                return 2;
            }
            seed = static_cast<uint32_t>(value);
        } else if (script.empty() && (arg == "-" || arg[0] != '-')) {
            script = arg;
        } else {
            std::cerr << "usage: creaseby-cli [--seed N] [SCRIPT]\n";
            return 2;
        }
    }
    creaseby::Shell shell(std::cout, std::cerr, seed);
    if (script.empty() || script == "-") {
        return shell.Run(std::cin, isatty(STDIN_FILENO) != 0);
    }
    std::ifstream in(script);
    if (!in) {
        std::cerr << "creaseby-cli: cannot open " << script << '\n';
        return 2;
    }
    return shell.Run(in, false);
}
