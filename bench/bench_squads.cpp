// SPDX-License-Identifier: GPL-3.0-or-later
// Squads made in code for the benchmark, so it runs before any data file exists.
#include <cstdio>

#include "bench/bench.h"
#include "document/document.h"

namespace creaseby {
namespace {

struct SquadPlayer {
    const char* Name;
    double Position;  // negative: one of the first eleven
    double Average;
    double OversPerMatch;
    double StrikeRate;
    double EconomyPer100;
    double BowlingOrder;  // -1 keeper
    double Type;          // 3 spinner
};

// Thirteen players per squad: the first eleven in batting order and two reserves.
constexpr SquadPlayer kSquad[13] = {
    {"Opener", -1, 43, 0, 0, 0, 20, 1},        {"Partner", -2, 38, 0, 0, 0, 20, 1},
    {"Number Three", -3, 47, 2, 92, 62, 8, 1}, {"Captain", -4, 41, 0, 0, 0, 20, 1},
    {"Strokemaker", -5, 35, 4, 78, 57, 6, 3},  {"All Rounder", -6, 30, 15, 61, 49, 5, 1},
    {"Gloveman", -7, 26, 0, 0, 0, -1, 1},      {"Seamer", -8, 15, 23, 54, 47, 1, 1},
    {"Swinger", -9, 12, 21, 57, 45, 2, 1},     {"Tweaker", -10, 9, 25, 65, 43, 3, 3},
    {"Quick", -11, 6, 19, 51, 53, 4, 1},       {"Twelfth Man", 4, 33, 0, 0, 0, 20, 1},
    {"Spare Seamer", 9, 10, 17, 59, 50, 7, 1},
};

constexpr const char* kTeams[] = {"Ashbury", "Brackley", "Colwick", "Dunmore", "Elsdon", "Fenwick"};

}  // namespace

void LoadBenchSquads(CCreaseby4Doc& doc, int matchType, int teamCount) {
    constexpr int kTeamNames = static_cast<int>(sizeof kTeams / sizeof kTeams[0]);
    if (teamCount > kTeamNames) teamCount = kTeamNames;
    const bool oneDay = matchType == OneDay;
    doc.MatchType = matchType;
    doc.TeamCount = teamCount;
    for (int t = 0; t < teamCount; ++t) {
        std::snprintf(doc.TeamName[t], kTeamNameSize, "%s", kTeams[t]);
        doc.PlayerCount[t] = 13;
        // Each side a little stronger with the bat and weaker with the ball than the one before it.
        const double batting = 0.92 + 0.03 * t;
        const double bowling = 0.94 + 0.025 * t;
        for (int p = 0; p < kMaxPlayers; ++p) {
            char name[32];
            if (p < 13) {
                std::snprintf(name, sizeof name, "%c %s", kTeams[t][0], kSquad[p].Name);
            } else {
                name[0] = '\0';
            }
            std::snprintf(doc.PlayerName[t][p], kPlayerNameSize, "%-18.18s", name);
            double* c = doc.CareerFigures[t][p];
            for (int f = 0; f < kFigureCount; ++f) c[f] = 0;
            if (p >= 13) continue;
            const SquadPlayer& s = kSquad[p];
            c[Matches] = 30 + 7 * p;
            c[BattingPosition] = s.Position;
            c[BattingAverage] = (oneDay ? 0.8 : 1.0) * s.Average * batting;
            c[Overs] = oneDay ? (s.OversPerMatch > 0 ? 4 + static_cast<int>(s.OversPerMatch / 5) : 0)
                              : s.OversPerMatch;
            c[StrikeRate] = (oneDay ? 0.7 : 1.0) * s.StrikeRate * bowling;
            c[Economy] = (oneDay ? 1.6 : 1.0) * s.EconomyPer100 * bowling;
            c[BowlingOrder] = s.BowlingOrder;
            c[BowlingType] = s.Type;
            c[SelectionWeight] = 5;
        }
    }
    doc.BowlersToPick = oneDay ? 5 : 4;
    doc.FixtureCount = teamCount * (teamCount - 1) / 2;
    doc.DataLoaded = 1;
}

}  // namespace creaseby
