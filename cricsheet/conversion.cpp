// SPDX-License-Identifier: GPL-3.0-or-later
#include "cricsheet/conversion.h"

#include <cstdio>

#include "cricsheet/conversion_steps.h"
#include "cricsheet/fitted_names.h"
#include "cricsheet/match_files.h"
#include "cricsheet/match_reader.h"
#include "cricsheet/realism.h"
#include "document/figure_scaling.h"

namespace creaseby::cricsheet {
namespace {

// Cricsheet's licence asks for this line wherever its data goes; then what each player's line holds. One
// array, so the compiler keeps it whole rather than building it from pieces.
constexpr char kAttributionAndLayout[] =
    "Contains information from Cricsheet (https://cricsheet.org), which is made available under the\n"
    "Open Data Commons Attribution License (ODC-By 1.0).\n"
    "Each player: name, matches, batting position, batting average, career runs, career overs,\n"
    "balls per wicket, runs per over, bowling order (-1 for the keeper), bowler type (3 spin, 1 seam),\n"
    "selection weight.";

int FormCode(MatchForm form) {
    switch (form) {
        case MatchForm::Test:
            return 3;
        case MatchForm::FirstClass:
            return 2;
        default:
            return 1;
    }
}

std::string Plural(size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string DatesText(const ConversionRequest& request) {
    if (request.From.empty() && request.To.empty()) return "every date";
    if (request.To.empty()) return "from " + request.From;
    if (request.From.empty()) return "up to " + request.To;
    return "from " + request.From + " to " + request.To;
}

std::string FileText(const MatchSelection& selection, const std::vector<WrittenTeam>& teams,
                     const ConversionRequest& request) {
    std::string first = selection.Kept.front()->FirstDay;
    std::string last = first;
    for (const MatchTally* match : selection.Kept) {
        first = std::min(first, match->FirstDay);
        last = std::max(last, match->FirstDay);
    }
    std::string text;
    text += "Player data made from Cricsheet match files by " + request.MadeBy + ": ";
    text += std::string(FormWord(selection.Form)) + ", " + selection.Gender + ", " +
            Plural(selection.Kept.size(), "match", "matches") + " played from " + first + " to " + last +
            " (" + DatesText(request) + " asked).\n";
    const double factor = StrikeRateFactor(selection.Form, request);
    if (factor != 1.0) {
        text += ScaledFiguresLine({kT20Overs, factor}) + "\n";
    } else {
        text += std::string(RecordedFiguresLine()) + "\n";
    }
    text += kAttributionAndLayout;
    text += '$';
    text += std::to_string(FormCode(selection.Form));
    text += ',';
    text += std::to_string(teams.size());
    text += ',';
    // One line a team and a player. The line break before a name is read as part of it, so a player name
    // of the full 18 bytes, which would not fit with it, goes on at the end of the line before.
    for (const WrittenTeam& team : teams) {
        text += "\n" + team.Name + "," + std::to_string(team.Players.size()) + ",";
        for (const WrittenPlayer& player : team.Players) {
            if (player.Name.size() < kPlayerNameBytes) text += '\n';
            text += player.Name + ",";
            for (const std::string& figure : player.Figures) text += figure + ",";
        }
    }
    text += '\n';
    return text;
}

std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string RightAligned(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

void AddTeams(std::string& report, const std::vector<WrittenTeam>& teams) {
    static const char* const kHeadings[10] = {"Matches",   "Position",  "Average", "Car. runs", "Overs",
                                              "Balls/wkt", "Runs/over", "Order",   "Type",      "Weight"};
    for (const WrittenTeam& team : teams) {
        report += "\n" + team.Name + ": " + Plural(team.Matches, "match", "matches") + " kept, " +
                  Plural(team.Players.size(), "player", "players") + "\n";
        std::string heading(2, ' ');
        heading += Padded("Player", 18);
        for (const char* title : kHeadings) {
            heading += ' ';
            heading += RightAligned(title, 9);
        }
        report += heading + "\n";
        for (const WrittenPlayer& player : team.Players) {
            std::string line(2, ' ');
            line += Padded(player.Name, 18);
            for (const std::string& figure : player.Figures) {
                line += ' ';
                line += RightAligned(figure, 9);
            }
            report += line + "\n";
        }
        report += "  Wicket-keeper: " + team.KeeperNote + "\n";
        if (!team.Spinners.empty()) report += "  Spin, from the styles list: " + Joined(team.Spinners) + "\n";
        if (!team.AssumedSeamers.empty())
            report += "  Seam, as the styles list does not name them: " + Joined(team.AssumedSeamers) + "\n";
        for (const std::string& note : team.Notes) report += "  Note: " + note + "\n";
    }
}

}  // namespace

const char* FormWord(MatchForm form) {
    switch (form) {
        case MatchForm::OneDay:
            return "one-day";
        case MatchForm::T20:
            return "t20";
        case MatchForm::FirstClass:
            return "first-class";
        case MatchForm::Test:
            return "test";
        case MatchForm::None:
            break;
    }
    return "";
}

MatchForm FormFromWord(const std::string& word) {
    for (MatchForm form : {MatchForm::OneDay, MatchForm::T20, MatchForm::FirstClass, MatchForm::Test}) {
        if (word == FormWord(form)) return form;
    }
    return MatchForm::None;
}

ConversionResult ConvertMatchFiles(const ConversionRequest& request, ConversionProgress* progress) {
    ConversionResult result;
    MatchFiles files(request.Sources);
    std::vector<UnreadFile> unread = files.Problems();
    if (progress) progress->Total = files.Count();

    std::vector<MatchTally> matches;
    matches.reserve(files.Count());
    MatchReader reader;
    std::vector<char> buffer;
    MatchTally match;
    for (size_t i = 0; i < files.Count(); ++i) {
        if (progress && progress->Cancel.load(std::memory_order_relaxed)) {
            result.Outcome = ConversionOutcome::Cancelled;
            return result;
        }
        size_t size = 0;
        std::string why;
        if (files.Read(i, buffer, kReadPadding, size, why) && reader.Read(buffer.data(), size, match, why)) {
            matches.push_back(std::move(match));
        } else {
            unread.push_back({files.Name(i), why});
        }
        if (progress) {
            progress->Done.store(i + 1, std::memory_order_relaxed);
            if (progress->FileRead) progress->FileRead(i + 1, files.Count());
        }
    }
    result.UnreadFiles = unread.size();

    MatchSelection selection = SelectMatches(matches, request);
    if (!selection.Refusal.empty()) {
        result.Outcome = ConversionOutcome::Refused;
        result.Refusal = selection.Refusal;
        return result;
    }
    std::vector<WrittenTeam> teams;
    std::vector<std::string> listNotes;
    if (!selection.Kept.empty()) teams = MakeTeams(selection, request, listNotes);

    std::string& report = result.Report;
    report += "Match files read: " + std::to_string(matches.size()) + " of " + std::to_string(files.Count());
    if (!unread.empty()) report += " (" + Plural(unread.size(), "file", "files") + " could not be read)";
    report += "\n";
    if (selection.Form != MatchForm::None) {
        report += "Form: " + std::string(FormWord(selection.Form)) + " (" + selection.FormNote + ")\n";
        report += "Gender: " + selection.Gender + " (" + selection.GenderNote + ")\n";
        report += "Dates: " + DatesText(request) + "\n";
        report += "Teams: " + selection.TeamsNote + "\n";
    } else {
        report +=
            "Form: none of the matches is a Test, a one-day match of 50 overs a side, a T20 or a multi-day "
            "match\n";
    }
    report += "Matches kept: " + std::to_string(selection.Kept.size()) + "\n";
    size_t notKept = 0;
    for (const auto& [reason, count] : selection.NotKept) notKept += count;
    report += "Matches not kept: " + std::to_string(notKept) + "\n";
    for (const auto& [reason, count] : selection.NotKept)
        report += "  " + std::to_string(count) + " " + reason + "\n";
    if (!selection.TeamsWithoutMatches.empty())
        report += "Teams asked for without a match kept: " + Joined(selection.TeamsWithoutMatches) + "\n";
    AddTeams(report, teams);
    if (!listNotes.empty()) {
        report += "\nLines of the lists not used:\n";
        for (const std::string& note : listNotes) report += "  " + note + "\n";
    }

    std::vector<std::string> changes;
    for (const WrittenTeam& team : teams) {
        if (team.Name != team.Original)
            changes.push_back("team \"" + team.Original + "\" is written \"" + team.Name + "\"");
        for (const WrittenPlayer& player : team.Players) {
            if (player.Name != player.Original)
                changes.push_back("player \"" + player.Original + "\" of " + team.Name + " is written \"" +
                                  player.Name + "\"");
        }
    }
    if (!changes.empty()) {
        report += "\nNames changed to fit the player data file:\n";
        for (const std::string& change : changes) report += "  " + change + "\n";
    }
    if (!files.Skipped().empty()) {
        report += "\nSkipped in the folders:\n";
        for (const UnreadFile& file : files.Skipped()) report += "  " + file.Name + ": " + file.Why + "\n";
    }
    if (!unread.empty()) {
        report += "\nFiles that could not be read:\n";
        for (const UnreadFile& file : unread) report += "  " + file.Name + ": " + file.Why + "\n";
    }

    if (teams.empty()) {
        result.Outcome = ConversionOutcome::Nothing;
        report += "\nNo match was kept, so there is no player data to write.\n";
        return result;
    }
    result.FileText = FileText(selection, teams, request);
    result.Outcome = ConversionOutcome::Made;
    if (request.RealismMatches > 0) {
        result.Figures =
            MeasureRealism(selection, teams, result.FileText, request.RealismMatches, request.RealismSeed);
        result.Realism = RealismText(result.Figures, selection.Form);
    }
    result.TeamCount = static_cast<int>(teams.size());
    for (const WrittenTeam& team : teams) result.PlayerCount += static_cast<int>(team.Players.size());
    return result;
}

}  // namespace creaseby::cricsheet
