// SPDX-License-Identifier: GPL-3.0-or-later
// One-day matches: two innings of at most OversPerInnings overs, the bowlers planned before the first ball.
#include <cstring>

#include "engine/engine.h"

namespace creaseby {

void PlayOneDayMatch(CCreaseby4Doc& doc, MatchReports& reports) {
    MatchState& m = doc.Match;
    ResetMatchState(doc);
    m.Story.Begin();
    m.Target = kNoTarget;

    const int n = m.OversPerInnings;
    m.BoundaryShift = doc.Random(5) + (n - 50) / 5;
    const int shotDraw = doc.Random(5);
    m.ShotRange = 100 - (n - 50) / 5 + shotDraw;
    m.WicketDivisor = doc.Random(15) + 38;

    reports.MatchUnderWay();

    m.CurrentInnings = 1;
    PlayOneDayInnings(doc);
    reports.InningsFinished();
    ChangeOver(doc);

    m.CurrentInnings = 2;
    PlayOneDayInnings(doc);
    reports.InningsFinished();
    DecideResult(doc, reports);
}

void PlayOneDayInnings(CCreaseby4Doc& doc) {
    MatchState& m = doc.Match;
    const int i = m.CurrentInnings;
    const int n = m.OversPerInnings;
    InningsCard& card = m.Innings[i];
    if (i == 2) m.Target = m.Innings[1].Runs + 1;

    ChooseAttack(doc);
    FindKeeper(doc);
    PlanOneDayBowling(doc, i);
    std::memset(m.PlanSpell, 0, sizeof m.PlanSpell);

    StartInningsCard(doc, i);

    while (!m.AllOut && !m.MatchOver && card.Overs < n) {
        m.Bowler = m.BowlingPlan[(i - 1) * n + card.Overs + 1];
        BowlOver(doc);
        m.Striker = m.Striker == m.BatsmanA ? m.BatsmanB : m.BatsmanA;
        card.Overs += 1;
    }
}

}  // namespace creaseby
