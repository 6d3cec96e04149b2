// SPDX-License-Identifier: GPL-3.0-or-later
// What a match tells the level above the engine as it is played: the points at which the season's
// averages, records and standings take it in. The engine itself changes only the match state.
#pragma once

#include "document/document.h"  // MatchOutcome

namespace creaseby {

class MatchReports {
public:
    // In the toss, after each side's form is drawn and before the coin.
    virtual void MatchStarting(int home, int touring) = 0;
    // Once the match's conditions are drawn, before the first ball.
    virtual void MatchUnderWay() = 0;
    // After each innings, with CurrentInnings, BattingSide and FieldingSide still those of the innings.
    virtual void InningsFinished() = 0;
    // Once the result is decided, before the man of the match is chosen.
    virtual void MatchFinished(MatchOutcome outcome) = 0;

protected:
    ~MatchReports() = default;
};

}  // namespace creaseby
