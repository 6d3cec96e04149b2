// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <cstdio>
#include <cstring>

namespace creaseby {
namespace {

// Settles the program's own arguments in two passes. RunInformationOption scans the raw command
// line for help and version; TakeFileArgument checks what Qt has left over. Both return an exit
// status when the program should end and nullopt when it should go on.
constexpr char kUsage[] = "usage: creaseby [--help] [--version] [FILE.ckt | FILE.txt | --edit FILE.txt]\n";

constexpr char kHelp[] =
    "\n"
    "The Creaseby cricket simulator's desktop program. A FILE ending in .ckt is\n"
    "opened as a saved state of play; one ending in .txt is imported as player data.\n"
    "\n"
    "Options:\n"
    "  -h, --help       print this help and exit\n"
    "  --version        print the version and exit\n"
    "  --edit FILE.txt  open the player data editor on FILE.txt (a new file when\n"
    "                   there is none of that name yet)\n"
    "\n"
    "The options of every Qt program, such as -platform NAME and -style NAME, are\n"
    "taken as well. The setting CREASEBY_SEED fixes the chance, so that a session\n"
    "replays exactly. Press F1 in the program for its help page.\n";

}  // namespace

std::optional<int> RunInformationOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Words after -- are file names, so "-- --help" does not print the help.
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            // The version is joined on at compile time, so CREASEBY_VERSION must be a string
            // literal.
            std::fputs("creaseby " CREASEBY_VERSION "\n", stdout);
            return 0;
        }
    }
    return std::nullopt;
}

// Expects the program name to be gone from the list already, since the first entry is taken as an
// option or a file.
std::optional<int> TakeFileArgument(QStringList& arguments) {
    if (!arguments.isEmpty() && arguments.first() == kEditOption) {
        // The count includes --edit itself, and both entries stay in the list for the caller.
        if (arguments.size() != 2) {
            std::fprintf(stderr, "creaseby: --edit takes one file\n%s", kUsage);
            return 2;
        }
        return std::nullopt;
    }
    if (!arguments.isEmpty() && arguments.first() == "--") {
        arguments.removeFirst();
    } else if (!arguments.isEmpty() && arguments.first().startsWith('-')) {
        std::fprintf(stderr, "creaseby: unknown option %s\n%s", arguments.first().toLocal8Bit().constData(),
                     kUsage);
        return 2;
    }
    // Only the first entry is tested for a hyphen, so "a.txt -x" ends here as a second file.
    if (arguments.size() > 1) {
        std::fprintf(stderr, "creaseby: one file at most\n%s", kUsage);
        return 2;
    }
    return std::nullopt;
}

}  // namespace creaseby
