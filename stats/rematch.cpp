// SPDX-License-Identifier: GPL-3.0-or-later
// Rematch: the next match of the series between the last match's sides, without the team-selection dialog.
#include "stats/rematch.h"

#include <cstring>

#include "document/fixed_text.h"
#include "stats/stats.h"

namespace creaseby {
namespace {

// A side picked by hand plays its last eleven again, as long as it still names eleven different players
// of the squad (a state-of-play file opened since may hold other teams).
bool HandPickedElevenFits(const PlayerData& data, int team, const int32_t (&eleven)[kElevenSize]) {
    bool seen[kMaxPlayers] = {};
    for (int32_t p : eleven) {
        if (p < 0 || p >= data.PlayerCount[team] || p >= kMaxPlayers || seen[p]) return false;
        seen[p] = true;
    }
    return true;
}

}  // namespace

bool SelectRematchElevens(CCreaseby4Doc& doc, int home, int away, int32_t (&homeEleven)[kElevenSize],
                          int32_t (&awayEleven)[kElevenSize], std::string& refusal,
                          const ElevenRules& rules) {
    int teams = TeamsInTables(doc.TeamCount);
    if (home < 0 || home >= teams || away < 0 || away >= teams || home == away) {
        refusal = "The teams of the last match are not in the team data.";
        return false;
    }
    const int sides[2] = {home, away};
    int32_t(*elevens[2])[kElevenSize] = {&homeEleven, &awayEleven};
    for (int side = 0; side < 2; ++side) {
        int team = sides[side];
        int32_t(&eleven)[kElevenSize] = *elevens[side];
        int mode = doc.Match.SelectionMode[side];
        if (mode == ModeManual) {
            std::memcpy(eleven, doc.Match.Elevens[team], sizeof eleven);
            if (!HandPickedElevenFits(doc, team, eleven)) {
                refusal = "The eleven last picked by hand for " + FixedText(doc.TeamName[team]) +
                          " no longer fits the team data.";
                return false;
            }
            continue;
        }
        bool picked = false;
        if (mode == ModeFirstEleven) {
            picked = rules.FirstEleven(doc, team, eleven);
        } else {
            int32_t keeper = 0;
            picked = rules.Computer(doc, team, doc.BowlersToPick, doc.Rng, eleven, keeper);
        }
        if (!picked) {
            refusal = rules.CannotField(doc, team, mode == ModeFirstEleven ? ModeFirstEleven : ModeComputer);
            return false;
        }
    }
    return true;
}

void ContinueSeriesForRematch(CCreaseby4Doc& doc) {
    doc.Results.ChampionshipInProgress = 0;
    doc.Results.FixtureOffset = doc.TeamCount / 2;
    doc.Results.FixtureIndex = 0;
}

}  // namespace creaseby
