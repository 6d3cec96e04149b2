// SPDX-License-Identifier: GPL-3.0-or-later
// Small hand-made player data for tests: plausible squads with their figures as stored after an import.
#pragma once

#include <cstdio>
#include <cstring>

#include "document/document.h"

namespace creaseby::testing {

// Copies a player name padded with blanks to 18 characters, as an import leaves it.
inline void SetPlayerName(PlayerData& d, int team, int player, const char* name) {
    std::snprintf(d.PlayerName[team][player], kPlayerNameSize, "%-18.18s", name);
}

struct FixturePlayer {
    const char* Name;
    double Position;  // negative: one of the first eleven
    double Average;
    double OversPerMatch;
    double StrikeRate;
    double EconomyPer100;  // runs per 100 balls
    double BowlingOrder;   // -1 keeper
    double Type;           // 3 spinner
};

// Fourteen players: the first eleven (openers, middle order, all-rounder, keeper, four bowlers) and three
// reserves.
inline const FixturePlayer kSquad[14] = {
    {"Opener One", -1, 44, 0, 0, 0, 20, 1},     {"Opener Two", -2, 40, 0, 0, 0, 20, 1},
    {"First Drop", -3, 46, 2, 90, 60, 7, 1},    {"Middle Four", -4, 42, 0, 0, 0, 20, 1},
    {"Middle Five", -5, 36, 3, 80, 58, 6, 3},   {"All Rounder", -6, 31, 16, 62, 50, 5, 1},
    {"The Keeper", -7, 27, 0, 0, 0, -1, 1},     {"Seam Bowler", -8, 14, 24, 55, 48, 1, 1},
    {"Swing Bowler", -9, 12, 22, 58, 46, 2, 1}, {"Spin Bowler", -10, 10, 26, 66, 44, 3, 3},
    {"Fast Bowler", -11, 6, 20, 52, 52, 4, 1},  {"Reserve Bat", 3, 38, 0, 0, 0, 20, 1},
    {"Reserve Seamer", 9, 9, 18, 60, 50, 8, 1}, {"Reserve Keeper", 7, 22, 0, 0, 0, -1, 1},
};

// Fills teams 0..teamCount-1 with the squad above (names prefixed by the team's initial), sets the
// data-set fields an import would set, and marks the data loaded.
inline void LoadFixtureTeams(CCreaseby4Doc& doc, int matchType, int teamCount) {
    static const char* kTeamNames[] = {"Northshire", "Southmoor", "Eastbridge", "Westvale",   "Midcombe",
                                       "Highfield",  "Lowmarsh",  "Kingsport",  "Queensbury", "Ashdown"};
    doc.MatchType = matchType;
    doc.TeamCount = teamCount;
    for (int t = 0; t < teamCount; ++t) {
        std::snprintf(doc.TeamName[t], kTeamNameSize, "%s", kTeamNames[t % 10]);
        doc.PlayerCount[t] = 14;
        for (int p = 0; p < kMaxPlayers; ++p) SetPlayerName(doc, t, p, "");
        for (int p = 0; p < 14; ++p) {
            const FixturePlayer& f = kSquad[p];
            char name[32];
            std::snprintf(name, sizeof name, "%c %s", kTeamNames[t % 10][0], f.Name);
            SetPlayerName(doc, t, p, name);
            double* c = doc.CareerFigures[t][p];
            bool oneDay = matchType == OneDay;
            c[Matches] = 40;
            c[BattingPosition] = f.Position;
            c[BattingAverage] = oneDay ? f.Average * 0.8 : f.Average;
            c[Reserved] = 0;
            c[Overs] = oneDay ? (f.OversPerMatch > 0 ? 4 + f.OversPerMatch / 5 : 0) : f.OversPerMatch;
            c[StrikeRate] = oneDay && f.StrikeRate > 0 ? f.StrikeRate * 0.7 : f.StrikeRate;
            c[Economy] = oneDay && f.EconomyPer100 > 0 ? f.EconomyPer100 * 1.6 : f.EconomyPer100;
            c[BowlingOrder] = f.BowlingOrder;
            c[BowlingType] = f.Type;
            c[SelectionWeight] = 5;
        }
    }
    std::snprintf(doc.DataFilePath, kDataPathSize, "%s", "/nonexistent/fixture.txt");
    doc.BowlersToPick = matchType == OneDay ? 5 : 4;
    doc.FixtureCount = teamCount * (teamCount - 1) / 2;
    doc.DataLoaded = 1;
}

}  // namespace creaseby::testing
