// SPDX-License-Identifier: GPL-3.0-or-later
// Elevens chosen without the user: the computer's balanced side, or the team's marked first eleven.
#pragma once

#include <cstdint>
#include <string>

#include "tables/capacities.h"
#include "tables/player_data.h"
#include "document/random.h"

namespace creaseby {

// Fills eleven with 11 player indexes in batting order (slot 0 bats first) and sets keeper.
// Returns false, drawing nothing and leaving both untouched, when the squad cannot field such a side.
bool ComputerSelection(const PlayerData& data, int team, int bowlersToPick, RandomSource& rng,
                       int32_t (&eleven)[kElevenSize], int32_t& keeper);

// Fills eleven with the team's marked first eleven in batting order; false (eleven untouched) when the
// squad cannot field one.
bool FirstElevenSelection(const PlayerData& data, int team, int32_t (&eleven)[kElevenSize]);

// The squad's first wicket-keeper (bowling order -1), or -1 when it has none.
int32_t FirstKeeper(const PlayerData& data, int team);

// What the user is told when a team cannot field an eleven by the given mode (0 computer, 1 first eleven).
std::string CannotFieldElevenMessage(const PlayerData& data, int team, int mode);

}  // namespace creaseby
