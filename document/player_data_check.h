// SPDX-License-Identifier: GPL-3.0-or-later
// A draft checked as the import will read it: written out and read back by the one shared reading, so that
// the editor, the import and the command-line check can never disagree.
#pragma once

#include "document/player_data_draft.h"
#include "document/player_data_text.h"

namespace creaseby {

// The reading of the file the draft would be saved as.
PlayerDataText CheckDraft(const PlayerDataDraft& draft);

// Whether a problem belongs to a player's cell (column 0 the name, 1..10 the figures).
bool IsCellProblem(const DataProblem& problem, int team, int player, int column);
// Whether a problem belongs to a team's name or to the team as a whole (its players, keeper, bowlers).
bool IsTeamProblem(const DataProblem& problem, int team);

}  // namespace creaseby
