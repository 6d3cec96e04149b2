// SPDX-License-Identifier: GPL-3.0-or-later
// One-day matches: two innings of at most OversPerInnings overs, the bowlers planned before the first ball.
#include <cstring>

#include "document/document.h"

namespace creaseby {

void CCreaseby4Doc::PlayOneDayMatch() {
    MatchState& m = Match;
    ResetMatchState();
    m.Story.Begin();
    m.Target = kNoTarget;

    const int n = m.OversPerInnings;
    m.BoundaryShift = Random(5) + (n - 50) / 5;
    const int shotDraw = Random(5);
    m.ShotRange = 100 - (n - 50) / 5 + shotDraw;
    m.WicketDivisor = Random(15) + 38;

    CountMatchPlayed();

    m.CurrentInnings = 1;
    PlayOneDayInnings();
    UpdateAveragesAfterInnings();
    UpdateRecordsAfterInnings();
    ChangeOver();

    m.CurrentInnings = 2;
    PlayOneDayInnings();
    UpdateAveragesAfterInnings();
    UpdateRecordsAfterInnings();
    DecideResult();
}

void CCreaseby4Doc::PlayOneDayInnings() {
    MatchState& m = Match;
    const int i = m.CurrentInnings;
    const int n = m.OversPerInnings;
    InningsCard& card = m.Innings[i];
    if (i == 2) m.Target = m.Innings[1].Runs + 1;

    ChooseAttack();
    FindKeeper();
    PlanOneDayBowling(i);
    std::memset(m.PlanSpell, 0, sizeof m.PlanSpell);

    StartInningsCard(i);

    while (!m.AllOut && !m.MatchOver && card.Overs < n) {
        m.Bowler = m.BowlingPlan[(i - 1) * n + card.Overs + 1];
        BowlOver();
        m.Striker = m.Striker == m.BatsmanA ? m.BatsmanB : m.BatsmanA;
        card.Overs += 1;
    }
}

}  // namespace creaseby
