// SPDX-License-Identifier: GPL-3.0-or-later
// The imported player data: teams, players and their ten career figures.
#pragma once

#include <cstdint>

#include "tables/capacities.h"

namespace creaseby {

// A plain table, so a dialog can take a copy of the whole of it.
struct PlayerData {
    int32_t MatchType;  // 1 one-day, 2 first-class, 3 test
    int32_t TeamCount;
    char TeamName[kTeamNameRows][kTeamNameSize];
    int32_t PlayerCount[kMaxTeams];
    char PlayerName[kMaxTeams][kMaxPlayers][kPlayerNameSize];  // 18 characters, blank-padded, after an import
    double CareerFigures[kMaxTeams][kMaxPlayers][kFigureCount];
};

struct PitchConditions {
    int32_t Pace, Movement, Turn;
};

// A venue that favours neither bat nor ball: where every venue starts, and what the sliders show for none.
inline constexpr PitchConditions kNeutralPitch{5, 5, 5};

// Display name of a form of the game, or "" for any other value.
const char* MatchTypeName(int32_t matchType);

}  // namespace creaseby
