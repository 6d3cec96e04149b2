// SPDX-License-Identifier: GPL-3.0-or-later
#include "forecast/forecast_plan.h"

#include <algorithm>
#include <cstring>

#include "document/document.h"
#include "document/fixed_text.h"
#include "forecast/fingerprint.h"
#include "stats/eleven_rules.h"
#include "stats/selection.h"
#include "document/characters.h"

namespace creaseby {
namespace {

// Both automatic selections decide from the squad alone whether they can pick a side, before any draw;
// a scratch generator keeps the document's own untouched.
bool ComputerCanField(const CCreaseby4Doc& doc, int team) {
    RandomSource scratch(0);
    int32_t eleven[kElevenSize];
    int32_t keeper = 0;
    return ComputerSelection(doc, team, doc.BowlersToPick, scratch, eleven, keeper);
}

bool FirstElevenCanField(const CCreaseby4Doc& doc, int team, int32_t (&eleven)[kElevenSize]) {
    return FirstElevenSelection(doc, team, eleven);
}

bool HandPickedFits(const CCreaseby4Doc& doc, int team, const int32_t (&eleven)[kElevenSize]) {
    bool seen[kMaxPlayers] = {};
    for (int32_t p : eleven) {
        if (p < 0 || p >= kMaxPlayers || p >= doc.PlayerCount[team] || seen[p]) return false;
        seen[p] = true;
    }
    return true;
}

// The mode a team was last picked by. The last match's sides say so. Another team that has played is
// taken to have played its marked first eleven when its last eleven is exactly that, and the computer's
// side otherwise; one that has not played yet follows the last match, when both its sides were picked the
// same automatic way, and is left to the computer otherwise.
int32_t LastMode(const CCreaseby4Doc& doc, int team) {
    const MatchState& m = doc.Match;
    if (team == m.HomeTeam) return m.SelectionMode[0];
    if (team == m.AwayTeam) return m.SelectionMode[1];
    if (doc.Results.Played[team] == 0)
        return m.SelectionMode[0] == m.SelectionMode[1] && m.SelectionMode[0] == ModeFirstEleven
                   ? ModeFirstEleven
                   : ModeComputer;
    int32_t first[kElevenSize];
    if (FirstElevenCanField(doc, team, first) && std::equal(first, first + kElevenSize, m.Elevens[team]))
        return ModeFirstEleven;
    return ModeComputer;
}

// A first eleven stays a first eleven and a hand-picked side stays as picked while it still fits the
// squad; otherwise the computer picks. False when not even the computer can.
bool SettleMode(const CCreaseby4Doc& doc, int team, int32_t mode, ForecastPlan& plan) {
    std::memcpy(plan.HandEleven[team], doc.Match.Elevens[team], sizeof plan.HandEleven[team]);
    int32_t scratch[kElevenSize];
    if (mode == ModeManual && HandPickedFits(doc, team, plan.HandEleven[team])) {
        plan.Mode[team] = ModeManual;
        return true;
    }
    if (mode == ModeFirstEleven && FirstElevenCanField(doc, team, scratch)) {
        plan.Mode[team] = ModeFirstEleven;
        return true;
    }
    plan.Mode[team] = ModeComputer;
    return ComputerCanField(doc, team);
}

std::string DisplayName(const CCreaseby4Doc& doc, int team) {
    return ToUtf8(FixedText(doc.TeamName[team]));
}

uint64_t StateFingerprint(const CCreaseby4Doc& doc, const ForecastSetup& setup, const ForecastPlan& plan) {
    Fingerprint f;
    f.Int(static_cast<int32_t>(plan.Kind));
    f.Int(doc.MatchType);
    f.Int(doc.TeamCount);
    f.Int(doc.BowlersToPick);
    f.Int(doc.FixtureCount);
    f.Int(doc.HomeAndAway);
    f.Bytes(doc.TeamName, sizeof doc.TeamName);
    f.Ints(doc.PlayerCount);
    f.Bytes(doc.PlayerName, sizeof doc.PlayerName);
    for (const auto& team : doc.CareerFigures)
        for (const auto& player : team)
            for (double v : player) f.Real(v);
    for (const PitchConditions& p : doc.Pitch) {
        f.Int(p.Pace);
        f.Int(p.Movement);
        f.Int(p.Turn);
    }
    const Standings& s = doc.Results;
    // Not Points: the results page rewrites them from the counts whenever it is shown.
    for (const auto* column : {&s.Played, &s.PlayedSeries, &s.Won, &s.WonSeries, &s.Drawn, &s.DrawnSeries,
                               &s.Tied, &s.TiedSeries, &s.FixtureOrder})
        f.Ints(*column);
    for (const BonusPointsRecord& b : s.BonusPoints) {
        f.Int(b.Batting);
        f.Int(b.Bowling);
    }
    for (const RunRateRecord& r : s.RunRate)
        for (double v : {r.NetRunRate, r.RunsFor, r.OversFor, r.RunsAgainst, r.OversAgainst}) f.Real(v);
    for (int32_t v : {s.ChampionshipInProgress, s.FixtureOrderFixed, s.FixtureOffset, s.FixtureIndex,
                      s.OffsetStep, s.StepSign, s.ChampionshipMatches})
        f.Int(v);
    for (int32_t v : {setup.SeriesInProgress, setup.FirstTeam, setup.SecondTeam, setup.MatchesPerSeries,
                      setup.MatchPlayed, plan.Overs})
        f.Int(v);
    f.Ints(plan.Mode);
    for (const auto& eleven : plan.HandEleven) f.Ints(eleven);
    return f.Value();
}

bool ValidPair(int first, int second, int teams) {
    return first >= 0 && first < teams && second >= 0 && second < teams && first != second;
}

}  // namespace

const char* ForecastKindName(ForecastKind kind) {
    switch (kind) {
        case ForecastKind::Championship:
            return "championship";
        case ForecastKind::Series:
            return "series";
        case ForecastKind::NextMatch:
            break;
    }
    return "next-match";
}

std::optional<ForecastKind> ForecastKindFromName(const std::string& name) {
    for (ForecastKind k : {ForecastKind::Championship, ForecastKind::Series, ForecastKind::NextMatch})
        if (name == ForecastKindName(k)) return k;
    return std::nullopt;
}

std::optional<ForecastPlan> PlanForecast(const CCreaseby4Doc& doc, const ForecastSetup& setup,
                                         std::string& refusal) {
    if (doc.DataLoaded != 1) {
        refusal = "A forecast needs player data: import a team data file or open a saved state first.";
        return std::nullopt;
    }
    const int teams = TeamsInTables(doc.TeamCount);
    int fielding = 0;
    int32_t scratch[kElevenSize];
    for (int t = 0; t < teams; ++t)
        if (ComputerCanField(doc, t) || FirstElevenCanField(doc, t, scratch)) ++fielding;
    if (fielding < 2) {
        refusal = "A forecast needs at least two teams that can field an eleven.";
        return std::nullopt;
    }

    ForecastPlan plan;
    plan.MatchType = doc.MatchType;
    const Standings& s = doc.Results;
    const int32_t lastOvers = doc.Match.OversPerInnings;
    // Play Match offers the last match's overs once a match has been played, 50 before.
    plan.Overs = setup.MatchPlayed != 0 && lastOvers >= 10 && lastOvers <= 60 ? lastOvers : 50;

    if (s.ChampionshipInProgress == 1) {
        plan.Kind = ForecastKind::Championship;
        const int32_t legs = doc.HomeAndAway == 1 ? 2 : 1;
        plan.MatchesTotal = doc.FixtureCount * legs;
        plan.MatchesLeft = std::max(0, plan.MatchesTotal - s.ChampionshipMatches);
        for (int i = 0; i < teams; ++i) {
            if (s.FixtureOrder[i] < 0 || s.FixtureOrder[i] >= teams) {
                refusal = "The championship's fixtures name a team that is not in the team data.";
                return std::nullopt;
            }
        }
        for (int t = 0; t < teams; ++t) plan.Teams.push_back(t);
        plan.FirstTeam = doc.Match.HomeTeam;
        plan.SecondTeam = doc.Match.AwayTeam;
    } else {
        if (!ValidPair(setup.FirstTeam, setup.SecondTeam, teams)) {
            refusal = "The teams of the last match are not in the team data.";
            return std::nullopt;
        }
        plan.FirstTeam = setup.FirstTeam;
        plan.SecondTeam = setup.SecondTeam;
        plan.Teams = {setup.FirstTeam, setup.SecondTeam};
        if (setup.SeriesInProgress == 1) {
            plan.Kind = ForecastKind::Series;
            // Rematch keeps the last match's overs as they stand.
            plan.Overs = lastOvers;
            plan.MatchesTotal = setup.MatchesPerSeries;
            // A series whose length was lowered below the matches played counts as over.
            plan.MatchesLeft = std::max(0, setup.MatchesPerSeries - s.PlayedSeries[setup.FirstTeam]);
        } else {
            plan.Kind = ForecastKind::NextMatch;
            plan.MatchesTotal = plan.MatchesLeft = 1;
        }
    }

    for (int32_t t : plan.Teams) {
        // Rematch keeps each side's mode of the last match; elsewhere each team keeps its own.
        int32_t mode = LastMode(doc, t);
        if (plan.Kind == ForecastKind::Series) mode = doc.Match.SelectionMode[t == plan.FirstTeam ? 0 : 1];
        if (!SettleMode(doc, t, mode, plan) && plan.MatchesLeft > 0) {
            refusal = CannotFieldElevenMessage(doc, t, ModeComputer);
            return std::nullopt;
        }
        plan.Names.push_back(DisplayName(doc, t));
    }
    plan.Fingerprint = StateFingerprint(doc, setup, plan);
    return plan;
}

}  // namespace creaseby
