// SPDX-License-Identifier: GPL-3.0-or-later
// Runs off the bat from a delivery the batsman survived.
#include "document/document.h"
#include "engine/delivery_rules.h"

namespace creaseby {

int CCreaseby4Doc::ScoringTest() {
    const MatchState& m = Match;
    const InningsCard& card = m.Innings[m.CurrentInnings];
    const double base =
        delivery::StrokeBase(m.TeamForm[m.BattingSide],
                             CareerFigures[m.BattingSide][m.Striker][BattingAverage], Pitch[m.HomeTeam].Pace);
    const double er = CareerFigures[m.FieldingSide][m.Bowler][Economy];
    const int balls = card.BallsFaced[m.Striker];
    if (MatchType == OneDay) {
        return delivery::OneDayRuns(*this, base, er, balls,
                                    delivery::OneDayOverOf(m, card, m.CurrentInnings));
    }
    return delivery::MultiInningsRuns(*this, base, er, balls);
}

}  // namespace creaseby
