// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usage.h"

#include <string>

#include "view/command_table.h"

namespace creaseby {
namespace {

#define CREASEBY_CLI_USAGE "usage: creaseby-cli [--seed N] [FILE.ckt | FILE.txt]... [SCRIPT | -]\n"

// The program's options, as --help lists them: the names, then the help, its lines as printed.
struct OptionHelp {
    const char* Names;
    const char* Help;
};

constexpr OptionHelp kOptions[] = {
    {"--seed N",
     "fix the chance, so that a whole session replays exactly\n"
     "(the setting CREASEBY_SEED does the same)"},
    {"-h, --help", "print this help and exit"},
    {"--version", "print the version and exit"},
};

constexpr size_t kOptionHelpColumn = 16;
constexpr size_t kCommandHelpColumn = 31;

// Writes the lines of a help text, the first after `line` padded to the column (or on a line of its own when
// `line` reaches it), the others under it.
void AppendHelp(std::string& out, std::string line, std::string_view help, size_t column) {
    if (line.size() + 2 > column) {
        out += line + '\n';
        line.clear();
    }
    while (true) {
        const size_t end = help.find('\n');
        line.resize(column, ' ');
        out += line;
        out += help.substr(0, end);
        out += '\n';
        if (end == std::string_view::npos) break;
        help.remove_prefix(end + 1);
        line.clear();
    }
}

// A command's word and arguments, their later lines under the first argument, then its help.
void AppendCommand(std::string& out, const CommandSpec& row) {
    std::string_view arguments = row.Arguments;
    std::string line = std::string("  ") + row.Word;
    const std::string under(line.size() + 1, ' ');
    if (!arguments.empty()) line += ' ';
    while (true) {
        const size_t end = arguments.find('\n');
        line += arguments.substr(0, end);
        if (end == std::string_view::npos) break;
        out += line + '\n';
        arguments.remove_prefix(end + 1);
        line = under;
    }
    AppendHelp(out, line, row.Help, kCommandHelpColumn);
}

std::string BuildHelp() {
    std::string out = CREASEBY_CLI_USAGE
        "       creaseby-cli check [--strict] FILE...\n"
        "       creaseby-cli cricsheet SOURCE... out=FILE.txt [form=...] [from=...] [to=...]\n"
        "                    [teams=...] [gender=...] [styles=FILE.csv] [keepers=FILE.csv]\n"
        "\n"
        "Plays cricket matches ball by ball from players' career statistics. Runs the\n"
        "commands of SCRIPT, or of standard input when SCRIPT is absent or -, against\n"
        "one document, as the desktop program runs them. Each FILE is taken first: one\n"
        "ending in .ckt is opened as a saved state of play, one ending in .txt is\n"
        "imported as player data; any other name is the SCRIPT.\n"
        "\n"
        "Options:\n";
    for (const OptionHelp& option : kOptions)
        AppendHelp(out, std::string("  ") + option.Names, option.Help, kOptionHelpColumn);
    out +=
        "\n"
        "Commands, one to a line (blank lines and lines starting with # are skipped;\n"
        "double quotes keep a name with spaces together):\n";
    for (const CommandSpec& row : CommandTable())
        if (row.Place == CommandPlace::Script) AppendCommand(out, row);
    out +=
        "\n"
        "Subcommands, named by the first argument (a script called check or cricsheet\n"
        "runs as ./check, or from standard input):\n";
    for (const CommandSpec& row : CommandTable())
        if (row.Place == CommandPlace::Subcommand) AppendCommand(out, row);
    out +=
        "\n"
        "Every message the program shows is printed as one line [CAPTION] TEXT.\n"
        "A FILE that cannot be opened or imported stops the run before the script;\n"
        "to run a script whose name ends in .txt, give it after -- or on standard\n"
        "input (creaseby-cli - < FILE). SIGTERM, SIGHUP and SIGINT (Ctrl+C) end the\n"
        "run as its end does: a forecast or bench under way stops within a second,\n"
        "no further command runs, and the records book is written.\n"
        "\n"
        "Exit status:\n"
        "  0  every command did its work\n"
        "  1  a file could not be read or written (a refused import or open, a\n"
        "     failed save, export or chart, a records book not written, standard\n"
        "     output not written); the run still goes on to its end, but a write\n"
        "     error on standard output (a closed pipe) ends it at once\n"
        "  2  an option or a line could not be understood, or forecast or\n"
        "     forecast-merge stopped at a bad word or a refused shard (the message\n"
        "     names the line, and no later line runs)\n"
        "  130  the run was stopped by SIGINT (Ctrl+C); the records book is written\n";
    return out;
}

}  // namespace

std::string_view CliUsage() {
    return CREASEBY_CLI_USAGE;
}

// The command list is the command table's: a command added there is listed here too.
std::string_view CliHelp() {
    static const std::string help = BuildHelp();
    return help;
}

std::string_view CliVersion() {
    return "creaseby-cli " CREASEBY_VERSION "\n";
}

}  // namespace creaseby
