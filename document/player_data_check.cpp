// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/player_data_check.h"

#include "document/player_data_writer.h"

namespace creaseby {

// The draft goes through the text form and the reader the import uses, so both are judged by the
// same rules.
PlayerDataText CheckDraft(const PlayerDataDraft& draft) {
    return ReadPlayerDataText(WritePlayerDataText(draft));
}

// Column 0 is the name and figures start at column 1, so Figure 2 matches column 3.
bool IsCellProblem(const DataProblem& problem, int team, int player, int column) {
    if (problem.Team != team || problem.Player != player) return false;
    if (problem.Field == ProblemField::PlayerName) return column == 0;
    if (problem.Field == ProblemField::Figure) return column == problem.Figure + 1;
    return false;
}

// Player is not compared; the field alone decides.
bool IsTeamProblem(const DataProblem& problem, int team) {
    if (problem.Team != team) return false;
    return problem.Field == ProblemField::TeamName || problem.Field == ProblemField::PlayerCount ||
           problem.Field == ProblemField::Team;
}

}  // namespace creaseby
