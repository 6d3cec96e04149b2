// SPDX-License-Identifier: GPL-3.0-or-later
// The reasons a command gives when it cannot act. The desktop shows them in its status bar, translated in
// the context kRefusalContext; creaseby-cli writes them to standard error.
#pragma once

#include "view/command_result.h"

namespace creaseby {

class CCreaseby4View;

inline constexpr char kRefusalContext[] = "creaseby::CommandRefusals";

// Navigation is held on the match just played (or watched) until its final innings is shown.
CommandResult NavigationHeld(const CCreaseby4View& view);
// The player data the averages, records and results pages need is not loaded.
CommandResult NoPlayerData();
// Continue and the Innings commands with no scorecards to show.
CommandResult NoScorecards(const CCreaseby4View& view);
// Innings 2 to 4 of a match that did not have it.
CommandResult InningsNotPlayed(int innings);
CommandResult MatchOver();
CommandResult NoSeriesInProgress();
CommandResult NoMatchPlayed();
CommandResult NoCurrentSeries();
CommandResult NoRecordsYet();
CommandResult NoNextPage();
CommandResult NoPreviousPage();
CommandResult NotOnTeamRecords();
CommandResult NoFurtherOpposition();
CommandResult NoEarlierOpposition();

}  // namespace creaseby
