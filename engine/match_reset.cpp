// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing the match state before a new match.
#include <cstring>

#include "engine/engine.h"

namespace creaseby {

void ResetMatchState(CCreaseby4Doc& doc) {
    MatchState& m = doc.Match;
    doc.StateSaved = 0;

    for (int i = 0; i < kInningsSlots; ++i) {
        InningsCard& card = m.Innings[i];
        card.AttackSize = 0;
        card.BowlersUsedCount = 0;
        card.Wickets = 0;
        card.Runs = 0;
        std::memset(card.Attack, 0, sizeof card.Attack);
        std::memset(card.BowlersUsed, 0, sizeof card.BowlersUsed);
        std::memset(card.FallOfWicket, 0, sizeof card.FallOfWicket);
        std::memset(card.BatsmanRuns, 0, sizeof card.BatsmanRuns);
        std::memset(card.BallsFaced, 0, sizeof card.BallsFaced);
        std::memset(card.Figures, 0, sizeof card.Figures);
        std::memset(card.ScoreMark, 0, sizeof card.ScoreMark);
        std::memset(card.FallOfWicketMark, 0, sizeof card.FallOfWicketMark);
        std::memset(card.FiguresMark, 0, sizeof card.FiguresMark);
        m.InningsTotal[i] = 0;
    }

    std::memset(m.Stamina, 0, sizeof m.Stamina);
    std::memset(m.Freshness, 0, sizeof m.Freshness);
    std::memset(m.SpellLeft, 0, sizeof m.SpellLeft);

    std::memset(m.MatchWickets, 0, sizeof m.MatchWickets);
    for (InningsCard& card : m.Innings) std::memset(card.HowOut, 0, sizeof card.HowOut);

    std::memset(m.PlanSpell, 0, sizeof m.PlanSpell);
    std::memset(m.MomScore, 0, sizeof m.MomScore);

    m.AllOut = 0;
    m.MatchOver = 0;
    m.FollowOn = 0;
    if (m.CurrentInnings >= 0 && m.CurrentInnings < kInningsSlots) m.Innings[m.CurrentInnings].Declared = 0;

    m.Winner = -1;
    m.InningsCount = 1;
    m.Aggression = 0.0f;
}

}  // namespace creaseby
