// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cricsheet_command.h"

#include <ostream>
#include <sstream>

#include "cricsheet/request_words.h"
#include "document/file_io.h"

namespace creaseby {

using cricsheet::ConversionOutcome;
using cricsheet::ConversionRequest;

std::string_view CricsheetUsage() {
    return "usage: creaseby-cli cricsheet SOURCE... out=FILE.txt [form=one-day|t20|first-class|test]\n"
           "       [from=YYYY-MM-DD] [to=YYYY-MM-DD] [teams=NAME,NAME,...] [gender=male|female]\n"
           "       [styles=FILE.csv] [keepers=FILE.csv] [figures=scaled|recorded] [realism=N] [seed=N]\n";
}

namespace {

// One row of the help's options: the option as it is written, and what it does. A new option gets a row
// here; the manual page's CRICSHEET OPTIONS lists the same options (a test compares them).
struct CricsheetOptionHelp {
    const char* Option;
    const char* Text;
};

constexpr CricsheetOptionHelp kCricsheetOptions[] = {
    {"out=FILE.txt",
     "the player data file to write (needed); it is written whole or not at all, and only a player data "
     "file is replaced"},
    {"form=one-day|t20|first-class|test",
     "which matches: one-day takes ODIs and other one-day matches of 50 overs a side, t20 T20 matches "
     "(written as one-day data, each strike rate multiplied by 50/20 = 2.5 for the one-day rules at 20 "
     "overs), first-class multi-day matches, test Test matches; without it, the form of the matches when "
     "they are all of one"},
    {"from=YYYY-MM-DD", "only matches whose first day of play is on or after this day"},
    {"to=YYYY-MM-DD", "only matches whose first day of play is on or before this day"},
    {"teams=NAME,NAME,...",
     "the teams to write, as the files spell them (upper or lower case alike); without it, the 25 teams "
     "with most matches"},
    {"gender=male|female", "the matches of men or of women; without it, the gender of most of the matches"},
    {"styles=FILE.csv",
     "lines player,style with style spin or seam; every bowler it does not name is taken as seam"},
    {"keepers=FILE.csv",
     "lines team,player naming each side's wicket-keeper; without it, the side's player with most "
     "stumpings, else most catches in matches he did not bowl in, else (a guess) most matches without "
     "bowling"},
    {"figures=scaled|recorded",
     "scaled (the default) writes T20 strike rates for the one-day rules, as the preamble says; recorded "
     "writes the figures as the matches have them"},
    {"realism=N",
     "the plain matches played from the file written for the realism report that ends the report (300 "
     "unless given, 0 for none)"},
    {"seed=N", "the seed the realism matches start from (a fixed one unless given)"},
    {"-h, --help", "print this help and exit"},
};

constexpr size_t kHelpTextColumn = 22;
constexpr size_t kHelpWidth = 79;

// The option at the left, its text wrapped in a column of its own; an option too long for its column has
// the text start on the next line.
void WriteOptionRow(std::ostream& out, const CricsheetOptionHelp& row) {
    std::string line = std::string("  ") + row.Option;
    if (line.size() + 2 > kHelpTextColumn) {
        out << line << '\n';
        line.clear();
    }
    line.resize(kHelpTextColumn, ' ');
    bool first = true;
    std::istringstream words(row.Text);
    std::string word;
    while (words >> word) {
        if (!first && line.size() + 1 + word.size() > kHelpWidth) {
            out << line << '\n';
            line.assign(kHelpTextColumn, ' ');
            first = true;
        }
        if (!first) line += ' ';
        line += word;
        first = false;
    }
    out << line << '\n';
}

}  // namespace

std::string CricsheetHelp() {
    std::ostringstream out;
    out << CricsheetUsage()
        << "\n"
           "Makes a player data file from Cricsheet's ball-by-ball match files (JSON). Each\n"
           "SOURCE is a match file, a folder of them (searched with its subfolders, zips in\n"
           "it included) or a .zip of them. Each player's figures are his whole record in\n"
           "the matches kept; a report of the matches read and kept, every team's players,\n"
           "every inference and every name changed goes to standard output.\n"
           "\n"
           "Options:\n";
    for (const CricsheetOptionHelp& row : kCricsheetOptions) WriteOptionRow(out, row);
    out << "\n"
           "Exit status: 0 when the file was written; 1 when it was written but some files\n"
           "could not be read, or when nothing could be written; 2 for a bad option\n"
           "(nothing is read or written).\n";
    return out.str();
}

int RunCricsheetCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h")) {
        out << CricsheetHelp();
        return 0;
    }
    ConversionRequest request;
    std::string outPath;
    std::string why;
    if (!cricsheet::ReadRequestWords(words, request, outPath, why)) {
        err << "creaseby-cli cricsheet: " << why << '\n' << CricsheetUsage();
        return 2;
    }
    cricsheet::ConversionResult result = cricsheet::ConvertMatchFiles(request);
    if (result.Outcome == ConversionOutcome::Refused) {
        err << "creaseby-cli cricsheet: " << result.Refusal << '\n';
        return 2;
    }
    out << result.Report;
    if (result.Outcome != ConversionOutcome::Made) return 1;
    std::vector<uint8_t> bytes(result.FileText.begin(), result.FileText.end());
    std::string reason;
    if (!ReplaceFile(outPath, bytes, &reason)) {
        out << "\nThe player data could not be written to " << outPath << ".\n";
        err << "creaseby-cli cricsheet: cannot write " << outPath << ": " << reason << '\n';
        return 1;
    }
    out << "\nPlayer data written to " << outPath << ": " << result.TeamCount
        << (result.TeamCount == 1 ? " team, " : " teams, ") << result.PlayerCount
        << (result.PlayerCount == 1 ? " player.\n" : " players.\n");
    out << result.Realism;
    return result.UnreadFiles > 0 ? 1 : 0;
}

}  // namespace creaseby
