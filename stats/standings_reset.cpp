// SPDX-License-Identifier: GPL-3.0-or-later
// The results reset (new data, New, a new championship) and the series reset (every new series).
#include "stats/stats.h"

namespace creaseby {
namespace {

// A fixed order is only worth keeping while its first TeamCount entries still name each team once;
// after an import with fewer teams it may name teams that no longer exist.
bool OrderFitsTeams(const Standings& s, int teamCount) {
    bool seen[kMaxTeams] = {};
    for (int i = 0; i < teamCount; ++i) {
        int32_t t = s.FixtureOrder[i];
        if (t < 0 || t >= teamCount || seen[t]) return false;
        seen[t] = true;
    }
    return true;
}

}  // namespace

void ResetResults(CCreaseby4Doc& doc) {
    Standings& s = doc.Results;
    int teams = TeamsInTables(doc.TeamCount);
    bool keepOrder = s.FixtureOrderFixed != 0 && OrderFitsTeams(s, teams);
    for (int t = 0; t < kMaxTeams; ++t) {
        s.Played[t] = s.Won[t] = s.Drawn[t] = s.Tied[t] = s.Points[t] = 0;
        s.BonusPoints[t] = {0, 0};
        s.RunRate[t] = {0, 0, 0, 0, 0};
        if (!keepOrder) s.FixtureOrder[t] = t;
    }
    ResetOverallAverages(doc);
    s.ChampionshipInProgress = 0;
    s.ChampionshipMatches = 0;
    s.RewindFixtures(teams);
    if (!keepOrder) {
        for (int t = 0; t < teams; ++t) {
            int r = doc.Random(teams);
            int32_t held = s.FixtureOrder[t];
            s.FixtureOrder[t] = s.FixtureOrder[r];
            s.FixtureOrder[r] = held;
        }
    }
    ResetSeries(doc);
}

void ResetSeries(CCreaseby4Doc& doc) {
    ResetSeriesAverages(doc);
    Standings& s = doc.Results;
    for (int t = 0; t < kMaxTeams; ++t) {
        s.PlayedSeries[t] = s.WonSeries[t] = s.DrawnSeries[t] = s.TiedSeries[t] = s.SeriesPoints[t] = 0;
    }
}

}  // namespace creaseby
