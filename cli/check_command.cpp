// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/check_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "document/player_data_text.h"
#include "tables/capacities.h"

namespace creaseby {
namespace {

// A file name as a message line shows it: as it is, unless it holds a control character, a quote or a
// backslash; then in double quotes with C's escapes, as compilers show such names, so that a newline in a
// name cannot start a line of its own.
std::string ShownName(const std::string& name) {
    const bool plain = std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == '"' || c == '\\';
    });
    if (plain) return name;
    std::string shown = "\"";
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '\n':
                shown += "\\n";
                break;
            case '\t':
                shown += "\\t";
                break;
            case '\r':
                shown += "\\r";
                break;
            case '"':
                shown += "\\\"";
                break;
            case '\\':
                shown += "\\\\";
                break;
            default:
                if (u < 0x20 || u == 0x7f) {
                    char octal[5];
                    std::snprintf(octal, sizeof octal, "\\%03o", u);
                    shown += octal;
                } else {
                    shown += c;
                }
        }
    }
    return shown + "\"";
}

}  // namespace

std::string CheckHelp() {
    return "usage: creaseby-cli check [--strict] FILE...\n"
           "\n"
           "Reads each player data FILE as the import reads it and prints every problem\n"
           "found, one to a line, as FILE:LINE:COLUMN: error: MESSAGE for what makes the\n"
           "import refuse the file, and FILE:LINE:COLUMN: warning: MESSAGE for what it\n"
           "takes but is not what was meant (a value longer than its width, which shifts\n"
           "every later value) or leaves a team unable to play (fewer than 11 players, no\n"
           "wicket-keeper, too few bowlers, a name the team selection cannot take). Lines\n"
           "count from 1, columns in bytes from 1. A file that cannot be read is printed\n"
           "as FILE: error: MESSAGE.\n"
           "\n"
           "Options:\n"
           "  --strict      a warning fails the check too\n"
           "  -h, --help    print this help and exit\n"
           "\n"
           "Exit status: 0 when every file would import (warnings may be printed); 1 when\n"
           "a file would be refused or cannot be read, or with --strict has a warning; 2\n"
           "for an option it does not know or no FILE.\n";
}

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool strict = false, optionsDone = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                optionsDone = true;
            } else if (arg == "--strict") {
                strict = true;
            } else if (arg == "-h" || arg == "--help") {
                out << CheckHelp();
                return 0;
            } else {
                err << "creaseby-cli check: unknown option '" << arg << "'\n"
                    << "usage: creaseby-cli check [--strict] FILE...\n";
                return 2;
            }
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        err << "creaseby-cli check: no FILE to check\nusage: creaseby-cli check [--strict] FILE...\n";
        return 2;
    }

    int status = 0;
    for (const std::string& file : files) {
        const std::string shown = ShownName(file);
        std::vector<uint8_t> bytes;
        std::string reason;
        if (!ReadPlayerDataFile(file, bytes, reason)) {
            out << shown << ": error: cannot be read: " << reason << '\n';
            status = 1;
            continue;
        }
        // The import keeps the full name of the file it reads, and refuses one too long to keep.
        std::error_code error;
        const std::string full = std::filesystem::absolute(file, error).string();
        if (!error && full.size() >= static_cast<size_t>(kDataPathSize)) {
            out << shown << ": error: its full name is " << full.size()
                << " characters long, and the import takes at most " << kDataPathSize - 1 << '\n';
            status = 1;
        }
        const PlayerDataText text = ReadPlayerDataText(bytes);
        for (const DataProblem& problem : text.Problems) {
            out << shown << ':' << DescribeProblem(problem) << '\n';
            if (problem.Kind == ProblemKind::Warning && strict) status = 1;
        }
        if (text.Verdict != ImportVerdict::Accepted) status = 1;
    }
    out.flush();
    return status;
}

}  // namespace creaseby
