// SPDX-License-Identifier: GPL-3.0-or-later
// Multi-innings matches: the bowlers' stamina and spells, and the bowler of each over.
#include <algorithm>

#include "engine/arithmetic.h"
#include "engine/engine.h"

namespace creaseby {
namespace {

// The range of a spell draw; always at least 1, even for a bowler whose figures give no stamina.
int SpellRange(int stamina, int divisor) {
    return std::max(1, stamina / divisor + 1);
}

// Overs per match truncated. Figures beyond any real career are held within a range in which freshness
// arithmetic cannot overflow; every bowler chosen by his figures has at least 1.
int StaminaFrom(double oversPerMatch) {
    return std::clamp(TruncateToInt(oversPerMatch), 0, 1000000);
}

}  // namespace

void PrepareBowlers(CCreaseby4Doc& doc) {
    MatchState& m = doc.Match;
    const InningsCard& card = m.Innings[m.CurrentInnings];
    for (int j = 0; j < card.AttackSize; ++j) {
        const int p = card.Attack[j];
        m.Stamina[p] = StaminaFrom(doc.CareerFigures[m.FieldingSide][p][Overs]);
        m.Freshness[p] = m.Stamina[p];
        if (j < 4) {
            const int d = doc.Random(SpellRange(m.Stamina[p], 4));
            m.SpellLeft[p] = m.Stamina[p] > 10 ? d + 3 : 0;
        } else {
            m.SpellLeft[p] = 0;
        }
    }
}

void ChooseNextBowler(CCreaseby4Doc& doc) {
    MatchState& m = doc.Match;
    const InningsCard& card = m.Innings[m.CurrentInnings];
    const int size = card.AttackSize;

    int chosen = -1;
    for (int j = 0; j < size && chosen < 0; ++j) {
        const int p = card.Attack[j];
        if (m.SpellLeft[p] > 0 && p != m.PreviousBowler) chosen = p;
    }
    if (chosen >= 0) {
        m.Bowler = chosen;
    } else {
        // The draw would be added to every candidate alike, so it never changes the choice.
        static_cast<void>(doc.Random(3));
        for (int j = 0; j < size; ++j) {
            const int p = card.Attack[j];
            if (p != m.PreviousBowler && (chosen < 0 || m.Freshness[p] > m.Freshness[chosen])) chosen = p;
        }
        if (chosen >= 0) {
            m.Bowler = chosen;
            m.SpellLeft[chosen] = doc.Random(SpellRange(m.Stamina[chosen], 2)) + 1;
        }
    }

    m.SpellLeft[m.Bowler] -= 1;
    m.Freshness[m.Bowler] = std::max(m.Freshness[m.Bowler] - 6, -20);
    for (int j = 0; j < size; ++j) {
        const int p = card.Attack[j];
        m.Freshness[p] = std::min(m.Freshness[p] + 1, m.Stamina[p]);
    }
    m.PreviousBowler = m.Bowler;
}

}  // namespace creaseby
