// Runs off the bat from a delivery the batsman survived.
#include "document/document.h"

namespace creaseby {

int CCreaseby4Doc::ScoringTest() {
    MatchState& m = Match;
    const InningsCard& card = m.Innings[m.CurrentInnings];
    const double bat = CareerFigures[m.BattingSide][m.Striker][BattingAverage] + (Pitch[m.HomeTeam].Pace - 5);
    const double er = CareerFigures[m.FieldingSide][m.Bowler][Economy];
    const int balls = card.BallsFaced[m.Striker];
    const int form = m.TeamForm[m.BattingSide];

    if (MatchType != OneDay) {
        const int settle = balls < 50 ? balls / 5 : 10;
        if (!(Random(150) < 5 * form + bat + settle) && !(Random(80) < er)) return 0;
        const int s = Random(100);
        if (s >= 99) return 6;
        if (s >= 91) return 4;
        if (s >= 88) return 3;
        if (s >= 81) return 2;
        if (s >= 71) return 1;
        return 0;
    }

    // Three phases: the opening overs, the middle overs and the last fifth of the innings.
    const int n = m.OversPerInnings;
    const int overs = card.Overs;
    float settle;
    int draw;
    if (overs < (n - 5) / 3) {
        settle = overs + m.Aggression + static_cast<float>(balls) / 4;
        draw = Random(90);
    } else if (overs < static_cast<int>(0.8 * n)) {
        settle = (overs / 2 - 15) + m.Aggression + static_cast<float>(balls) / 4;
        draw = Random(100);
    } else {
        settle = overs + m.Aggression + static_cast<float>(balls) / 2;
        draw = Random(80);
    }
    if (!(draw < 5 * form + bat + settle) && !(Random(200) < er)) return 0;

    const int b = m.BoundaryShift;
    const int s = Random(m.ShotRange);
    if (s > b / 2 + 96) return 6;
    if (s > b + 84) return 4;
    if (s > b + 80) return 3;
    if (s > 2 * b + 65) return 2;
    if (s > 2 * b + 60) return 1;
    return 0;
}

}  // namespace creaseby
