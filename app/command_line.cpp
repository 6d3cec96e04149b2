// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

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

// The program's options. A word after a single hyphen is one option (-platform, -stylesheet), never a run
// of letters, so that none of Qt's options reads as -h.
struct Options {
    QCommandLineParser Parser;
    QCommandLineOption Help{{"h", "help"}};
    QCommandLineOption Version{"version"};
    QCommandLineOption Edit{kEditOption + 2, "", "FILE.txt"};

    Options() {
        Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parser.addOptions({Help, Version, Edit});
    }
    // The parser reads the first word as the program's name.
    bool Parse(const QStringList& arguments) { return Parser.parse(QStringList{"creaseby"} + arguments); }
};

int Refuse(const QString& why) {
    std::fprintf(stderr, "creaseby: %s\n%s", why.toLocal8Bit().constData(), kUsage);
    return 2;
}

}  // namespace

std::optional<int> RunInformationOption(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options are not known yet, so they are unknown here; only the two that end the program count.
    Options options;
    options.Parse(arguments);
    if (options.Parser.isSet(options.Help)) {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (options.Parser.isSet(options.Version)) {
        std::fputs("creaseby " CREASEBY_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> TakeFileArgument(QStringList& arguments) {
    Options options;
    if (!options.Parse(arguments)) {
        const QStringList unknown = options.Parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Named as it was written.
            for (const QString& word : arguments) {
                if (word.startsWith('-') && word.mid(word.startsWith("--") ? 2 : 1) == unknown.first())
                    return Refuse(QString("unknown option %1").arg(word));
            }
            return Refuse(QString("unknown option %1").arg(unknown.first()));
        }
        return Refuse(QString("%1 takes one file").arg(kEditOption));
    }
    const QStringList files = options.Parser.positionalArguments();
    if (options.Parser.isSet(options.Edit)) {
        if (!files.isEmpty() || options.Parser.values(options.Edit).size() != 1)
            return Refuse(QString("%1 takes one file").arg(kEditOption));
        arguments = {kEditOption, options.Parser.value(options.Edit)};
        return std::nullopt;
    }
    if (files.size() > 1) return Refuse("one file at most");
    arguments = files;
    return std::nullopt;
}

}  // namespace creaseby
