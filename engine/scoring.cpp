// SPDX-License-Identifier: GPL-3.0-or-later
// Runs off the bat from a delivery the batsman survived.
#include "engine/delivery_rules.h"
#include "engine/engine.h"

namespace creaseby {

int ScoringTest(CCreaseby4Doc& doc) {
    const MatchState& m = doc.Match;
    const InningsCard& card = m.Innings[m.CurrentInnings];
    const double base = delivery::StrokeBase(m.TeamForm[m.BattingSide],
                                             doc.CareerFigures[m.BattingSide][m.Striker][BattingAverage],
                                             doc.Pitch[m.HomeTeam].Pace);
    const double er = doc.CareerFigures[m.FieldingSide][m.Bowler][Economy];
    const int balls = card.BallsFaced[m.Striker];
    if (doc.MatchType == OneDay) {
        return delivery::OneDayRuns(doc, base, er, balls, delivery::OneDayOverOf(m, card, m.CurrentInnings));
    }
    return delivery::MultiInningsRuns(doc, base, er, balls);
}

}  // namespace creaseby
