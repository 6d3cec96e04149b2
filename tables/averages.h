// SPDX-License-Identifier: GPL-3.0-or-later
// Every player's batting and bowling record, overall and for the current series.
#pragma once

#include <cstdint>

#include "tables/capacities.h"

namespace creaseby {

// Sixteen 32-bit fields in this order; the state-of-play file stores them so.
struct PlayerAverages {
    int32_t Innings;
    int32_t NotOuts;
    int32_t Runs;
    int32_t HighScore;  // negative when not out
    int32_t OversBowled;
    int32_t Maidens;
    int32_t RunsConceded;
    int32_t Wickets;
    int32_t BestWickets;
    int32_t BestRuns;  // 1000: no best bowling yet
    int32_t Hundreds;
    int32_t Hauls;
    int32_t Fifties;
    int32_t DoubleHundreds;
    int32_t TenWicketMatches;
    int32_t MatchCount;
};

using AveragesTable = PlayerAverages[kMaxTeams][kMaxPlayers];

// Sort orders rebuilt each time an averages page is set up; never saved.
struct AveragesOrders {
    int32_t TeamBatting[kMaxPlayers];
    int32_t TeamBowling[kMaxPlayers];
    int32_t LeadingBatting[kMaxTeams * kMaxPlayers];
    int32_t LeadingBowling[kMaxTeams * kMaxPlayers];
};

}  // namespace creaseby
