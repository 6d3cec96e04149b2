// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a draft in the player data format: the preamble and its "$", the form and the number of teams,
// then a line per team (name and number of players) and a line per player (name and ten figures), every
// value ended by a comma. A name as long as its value's width (22 characters for a team, 18 for a player)
// has no room for the line break in front of it, and stays on the line before.
#pragma once

#include <cstdint>
#include <vector>

#include "document/player_data_draft.h"

namespace creaseby {

std::vector<uint8_t> WritePlayerDataText(const PlayerDataDraft& draft);

}  // namespace creaseby
