// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic selections as a set of functions, so the dialogs and Rematch can be tried with stand-ins.
#pragma once

#include <cstdint>
#include <string>

#include "tables/capacities.h"
#include "tables/player_data.h"
#include "document/random.h"
#include "stats/selection.h"

namespace creaseby {

struct ElevenRules {
    bool (*Computer)(const PlayerData&, int team, int bowlersToPick, RandomSource&, int32_t (&)[kElevenSize],
                     int32_t& keeper) = ComputerSelection;
    bool (*FirstEleven)(const PlayerData&, int team, int32_t (&)[kElevenSize]) = FirstElevenSelection;
    std::string (*CannotField)(const PlayerData&, int team, int mode) = CannotFieldElevenMessage;
};

// Selection modes as kept in the match state.
enum SelectionModeValue : int32_t { ModeComputer = 0, ModeFirstEleven = 1, ModeManual = 2 };

// Caption of the box that refuses a side which cannot field an eleven.
inline constexpr char kCannotFieldCaption[] = "Team Selection";

}  // namespace creaseby
