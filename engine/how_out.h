// SPDX-License-Identifier: GPL-3.0-or-later
// The scorecard's how-out texts, laid out so that the bowler's name stands in a fixed column.
#pragma once

#include "tables/match_state.h"

namespace creaseby {

enum class Manner {
    Bowled,
    LegBeforeWicket,
    CaughtAndBowled,
    HitWicket,
    Stumped,
    Caught,
    RunOut,
    HitBallTwice,
    HandledBall,
    ObstructingField,
};

// Writes the text of a dismissal. fielder is the keeper of a stumping or the catcher, and is read only for
// those two manners; bowler is read only by the manners credited to him. Names are read up to the
// player-name capacity, so the text always fits.
void WriteHowOut(char (&text)[kHowOutSize], Manner manner, const char* fielder, const char* bowler);

}  // namespace creaseby
