// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cricsheet_command.h"

#include <ostream>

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

int RunCricsheetCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h")) {
        out << CricsheetUsage();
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
