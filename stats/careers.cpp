// SPDX-License-Identifier: GPL-3.0-or-later
// The file the season was played from, read again and checked against the season, then combined with it.
#include "stats/careers.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "document/document.h"
#include "document/fixed_text.h"
#include "document/player_data_text.h"
#include "stats/careers_figures.h"
#include "stats/careers_preamble.h"

namespace creaseby {
namespace {

std::string Ordinal(int n) {
    static const char* const kWords[] = {"first",    "second",  "third",     "fourth", "fifth",
                                         "sixth",    "seventh", "eighth",    "ninth",  "tenth",
                                         "eleventh", "twelfth", "thirteenth"};
    if (n >= 1 && n <= 13) return kWords[n - 1];
    return "number " + std::to_string(n);
}

std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Figures the import adjusts (batting average, career overs, strike rate, economy) and those it keeps.
constexpr int kAdjusted[] = {BattingAverage, Overs, StrikeRate, Economy};
constexpr int kKept[] = {Matches, BattingPosition, Reserved, BowlingOrder, BowlingType, SelectionWeight};

// The first way in which the file is not the one the season was played from, or "".
std::string Difference(const CCreaseby4Doc& doc, const PlayerDataText& text) {
    if (text.Verdict != ImportVerdict::Accepted) return "the import would refuse it now";
    if (CountOf(text.Form) != doc.MatchType)
        return std::string("it holds ") + MatchTypeName(CountOf(text.Form)) + " and the season is " +
               MatchTypeName(doc.MatchType);
    const int teams = CountOf(text.TeamCount);
    if (teams != doc.TeamCount || static_cast<int>(text.Teams.size()) != teams)
        return "it has " + std::to_string(text.Teams.size()) + " teams and the season " +
               std::to_string(doc.TeamCount);
    for (int t = 0; t < teams; ++t) {
        const TeamText& team = text.Teams[t];
        const std::string name = ImportedName(team.Name.Text);
        const std::string season = FixedText(doc.TeamName[t]);
        if (name != season)
            return "its " + Ordinal(t + 1) + " team is " + name + " and the season's " + season;
        if (static_cast<int>(team.Players.size()) != doc.PlayerCount[t])
            return name + " has " + std::to_string(team.Players.size()) + " players in it and " +
                   std::to_string(doc.PlayerCount[t]) + " in the season";
        for (int p = 0; p < doc.PlayerCount[t]; ++p) {
            const std::string player = ImportedName(team.Players[p].Name.Text);
            const std::string seasonPlayer = ImportedName(FixedText(doc.PlayerName[t][p]));
            if (player != seasonPlayer)
                return "the " + Ordinal(p + 1) + " player of " + name + " is " + player +
                       " and in the season " + seasonPlayer;
            for (int f : kKept) {
                const double value = FigureOf(team.Players[p].Figures[f]);
                if (value != doc.CareerFigures[t][p][f])
                    return "figure " + std::to_string(f + 1) + " (" + FigureLabel(f) + ") of " + player +
                           " of " + name + " is " + Number(value) + " and in the season " +
                           Number(doc.CareerFigures[t][p][f]);
            }
        }
    }

    // The adjusted figures: the import's adjustment of the file, with the new-player correction on or off,
    // must give the season's.
    auto scratch = std::make_unique<CCreaseby4Doc>(nullptr, 0u);
    std::string firstMismatch;
    for (int correction : {doc.DataCorrection, 1 - doc.DataCorrection}) {
        scratch->TeamCount = teams;
        std::memset(scratch->CareerFigures, 0, sizeof scratch->CareerFigures);
        for (int t = 0; t < teams; ++t) {
            scratch->PlayerCount[t] = doc.PlayerCount[t];
            for (int p = 0; p < doc.PlayerCount[t]; ++p)
                for (int f = 0; f < kFigureCount; ++f)
                    scratch->CareerFigures[t][p][f] = FigureOf(text.Teams[t].Players[p].Figures[f]);
        }
        scratch->DataCorrection = correction;
        scratch->AdjustCareerFigures();
        std::string mismatch;
        for (int t = 0; t < teams && mismatch.empty(); ++t) {
            for (int p = 0; p < doc.PlayerCount[t] && mismatch.empty(); ++p) {
                for (int f : kAdjusted) {
                    const double adjusted = scratch->CareerFigures[t][p][f];
                    if (adjusted == doc.CareerFigures[t][p][f]) continue;
                    mismatch = "figure " + std::to_string(f + 1) + " (" + FigureLabel(f) + ") of " +
                               ImportedName(text.Teams[t].Players[p].Name.Text) + " of " +
                               ImportedName(text.Teams[t].Name.Text) + " is " +
                               Number(FigureOf(text.Teams[t].Players[p].Figures[f])) + ", which imports as " +
                               Number(adjusted) + ", and in the season " + Number(doc.CareerFigures[t][p][f]);
                    break;
                }
            }
        }
        if (mismatch.empty()) return "";
        if (firstMismatch.empty()) firstMismatch = mismatch;
    }
    return firstMismatch;
}

// Career overs are in cricket notation (a digit 0 to 5 of balls after the point) unless the converter made
// the file, or a figure shows a decimal of overs.
bool UsesCricketNotation(const PlayerDataText& text) {
    if (text.Preamble.find("made from Cricsheet match files") != std::string::npos) return false;
    for (const TeamText& team : text.Teams) {
        for (const PlayerText& player : team.Players) {
            const std::string& overs = player.Figures[Overs].Text;
            const size_t point = overs.find('.');
            if (point == std::string::npos) continue;
            const std::string fraction = overs.substr(point + 1);
            if (fraction.size() > 1 || (fraction.size() == 1 && (fraction[0] < '0' || fraction[0] > '5')))
                return false;
        }
    }
    return true;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The matches the overall averages hold: each side's matches, every match counted by both sides.
int64_t SeasonMatchCount(const CCreaseby4Doc& doc) {
    int64_t played = 0;
    for (int t = 0; t < TeamsInTables(doc.TeamCount); ++t) played += doc.Results.Played[t];
    return played / 2;
}

}  // namespace

std::string SeasonDescription(const CCreaseby4Doc& doc) {
    const int64_t matches = SeasonMatchCount(doc);
    const std::string count = matches == 1 ? "the 1 match" : "the " + std::to_string(matches) + " matches";
    if (doc.Results.ChampionshipInProgress == 1) return count + " since the current championship began";
    return count + " since the import, the state of play opened or the last championship began";
}

CareersPlan PlanCareers(const CCreaseby4Doc& doc) {
    const std::string path = FixedText(doc.DataFilePath);
    if (doc.DataLoaded != 1) {
        CareersPlan plan;
        plan.Refusal = "There is no season to carry forward: import a player data file first.";
        return plan;
    }
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!ReadPlayerDataFile(path, bytes, reason)) {
        CareersPlan plan;
        plan.SourcePath = path;
        plan.Refusal = "The player data file " + path + " could not be read (" + reason +
                       "): careers are carried forward from the file the season was played from.";
        return plan;
    }
    return PlanCareersFrom(doc, bytes, path);
}

CareersPlan PlanCareersFrom(const CCreaseby4Doc& doc, const std::vector<uint8_t>& bytes,
                            const std::string& sourcePath) {
    CareersPlan plan;
    plan.SourcePath = sourcePath;
    plan.Season = SeasonDescription(doc);
    plan.SeasonMatches = static_cast<int>(SeasonMatchCount(doc));

    const PlayerDataText text = ReadPlayerDataText(bytes);
    const std::string difference = Difference(doc, text);
    if (!difference.empty()) {
        plan.Refusal = sourcePath + " is not the file this season was played from: " + difference +
                       ". It may have been edited since the import. Nothing has been written.";
        return plan;
    }
    plan.Draft = DraftOf(text);
    CareerRules rules;
    rules.Form = doc.MatchType;
    rules.CricketNotation = UsesCricketNotation(text);
    std::string why;
    if (!ReadCareerScaling(plan.Draft.Preamble, rules.Scaling, why)) {
        plan.Refusal = "The figures of " + sourcePath + " cannot be carried forward: " + why + ".";
        return plan;
    }
    const int teams = static_cast<int>(plan.Draft.Teams.size());
    // Every career first, so that a bowler without a wicket can be rated against all the wickets.
    std::vector<std::vector<CareerTotals>> totals(teams);
    double allBalls = 0;
    double allWickets = 0;
    for (int t = 0; t < teams; ++t) {
        for (int p = 0; p < static_cast<int>(plan.Draft.Teams[t].Players.size()); ++p) {
            totals[t].push_back(
                CombineCareer(plan.Draft.Teams[t].Players[p].Figures, doc.OverallAverages[t][p], rules));
            allBalls += static_cast<double>(totals[t][p].Balls);
            allWickets += static_cast<double>(totals[t][p].Wickets);
        }
    }
    const double allStrikeRate = allWickets > 0 ? allBalls / allWickets : 0;

    for (int t = 0; t < teams; ++t) {
        TeamDraft& team = plan.Draft.Teams[t];
        for (int p = 0; p < static_cast<int>(team.Players.size()); ++p) {
            const PlayerAverages& season = doc.OverallAverages[t][p];
            CareerChange change;
            change.Team = t;
            change.Player = p;
            change.TeamName = team.Name;
            change.PlayerName = ImportedName(team.Players[p].Name);
            change.Before = team.Players[p].Figures;
            change.After = CarriedFigures(change.Before, season, totals[t][p], doc.Results.Played[t], rules,
                                          allStrikeRate);
            change.Played = season.MatchCount > 0;
            change.Estimated = totals[t][p].Estimated;
            plan.Estimated += change.Estimated;
            team.Players[p].Figures = change.After;
            plan.Changes.push_back(std::move(change));
        }
    }

    std::string preamble;
    if (!CarriedPreamble(plan.Draft.Preamble, BaseName(sourcePath), plan.Season, plan.Changes, preamble)) {
        plan.Refusal = "The notes at the head of " + sourcePath +
                       " leave no room to say what the new file was made from (the \"$\" must stand within "
                       "its first 2001 characters): shorten them in the player data editor.";
        return plan;
    }
    plan.Draft.Preamble = preamble;
    plan.Ready = true;
    return plan;
}

}  // namespace creaseby
