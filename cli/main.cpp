// creaseby-cli [--seed N] [FILE.ckt | FILE.txt]... [SCRIPT | -]
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/cricsheet_command.h"
#include "cli/shell.h"
#include "cli/usage.h"
#include "document/random.h"

namespace {

// The extension decides, as a file dialog's filter would: .ckt opens, .txt imports, and any other file is a
// script. Case is ignored, since the state-of-play files carry ".CKT" on the systems that wrote them.
const char* CommandForFile(const std::string& path) {
    auto endsWith = [&](std::string_view ext) {
        if (path.size() <= ext.size()) return false;
        return std::equal(ext.begin(), ext.end(), path.end() - ext.size(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    if (endsWith(".ckt")) return "open";
    if (endsWith(".txt")) return "import";
    return nullptr;
}

std::optional<uint32_t> ParseSeed(std::string_view text) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int UsageError(const std::string& message) {
    std::cerr << "creaseby-cli: " << message << '\n' << creaseby::CliUsage();
    return 2;
}

bool Readable(const std::string& path) {
    return static_cast<bool>(std::ifstream(path));
}

}  // namespace

int main(int argc, char** argv) {
    // A subcommand names itself first and has options and statuses of its own.
    if (argc > 1 && std::string_view(argv[1]) == "cricsheet")
        return creaseby::RunCricsheetCommand({argv + 2, argv + argc}, std::cout, std::cerr);
    std::optional<uint32_t> seed = creaseby::SeedFromEnvironment();
    std::vector<std::string> dataFiles;
    std::string script;
    bool optionsDone = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                optionsDone = true;
            } else if (arg == "-h" || arg == "--help") {
                std::cout << creaseby::CliHelp();
                return 0;
            } else if (arg == "--version") {
                std::cout << creaseby::CliVersion();
                return 0;
            } else if (arg == "--seed" || arg.starts_with("--seed=")) {
                std::string value;
                if (arg == "--seed") {
                    if (i + 1 == argc) return UsageError("--seed needs a number");
                    value = argv[++i];
                } else {
                    value = arg.substr(7);
                }
                seed = ParseSeed(value);
                if (!seed)
                    return UsageError("--seed needs a number from 0 to 4294967295, not '" + value + "'");
            } else {
                return UsageError("unknown option '" + arg + "'");
            }
        } else if (CommandForFile(arg) != nullptr) {
            dataFiles.push_back(arg);
        } else if (script.empty()) {
            script = arg;
        } else {
            return UsageError("one script at a time: '" + script + "' and '" + arg + "'");
        }
    }
    for (const std::string& file : dataFiles) {
        if (!Readable(file)) {
            std::cerr << "creaseby-cli: cannot open " << file << '\n';
            return 2;
        }
    }
    std::ifstream in;
    if (!script.empty() && script != "-") {
        in.open(script);
        if (!in) {
            std::cerr << "creaseby-cli: cannot open " << script << '\n';
            return 2;
        }
    }

    creaseby::Shell shell(std::cout, std::cerr, seed);
    for (const std::string& file : dataFiles) {
        if (!shell.RunWords({CommandForFile(file), file})) return 2;
    }
    if (in.is_open()) return shell.Run(in, false);
    return shell.Run(std::cin, isatty(STDIN_FILENO) != 0);
}
