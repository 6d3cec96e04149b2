// Whether the striker is out, and how.
#include "document/document.h"
#include "engine/arithmetic.h"
#include "engine/how_out.h"

namespace creaseby {

int CCreaseby4Doc::DismissalTest() {
    MatchState& m = Match;
    const int i = m.CurrentInnings;
    InningsCard& card = m.Innings[i];
    const double avg = CareerFigures[m.BattingSide][m.Striker][BattingAverage];
    const double* bowler = CareerFigures[m.FieldingSide][m.Bowler];
    const PitchConditions& pitch = Pitch[m.HomeTeam];

    // Turn above 5 helps a spinner twice as much as movement above 5 helps the others.
    const bool spinner = bowler[BowlingType] == 3.0;
    const double srAdj =
        spinner ? bowler[StrikeRate] - (2 * pitch.Turn - 10) : bowler[StrikeRate] - (pitch.Movement - 5);

    int odds;
    if (MatchType == OneDay) {
        const int n = m.OversPerInnings;
        const int overs = card.Overs;
        double t = avg * srAdj;
        if (n >= 20) {
            t = t * (0.4 * n);
        } else {
            t = t * 8;
        }
        t = t / m.WicketDivisor;
        t = t - overs / 4;
        t = t - Random(25);
        t = t - 5.0f * m.Aggression;
        // Before the last fifth the bracket is negative and lowers the risk; at the death, with wickets in
        // hand, it raises it.
        if (overs > 0.8 * n - 5) t = t - 20 * ((overs - 0.8 * n) - card.Wickets);
        if (i == 2) {
            const float q = static_cast<float>(m.Target - card.Runs) / static_cast<float>(n + 1 - overs);
            t = t - static_cast<float>(n + 1 - overs) * q / 10;
        }
        odds = TruncateToInt(t);
    } else {
        const int balls = card.BallsFaced[m.Striker];
        const int fatigue = balls > 150 ? balls - 150 : 0;
        const double d = MatchType == TestMatch ? 55 : 50;
        odds = TruncateToInt(avg * srAdj * 20 / d) - fatigue;
    }
    if (odds < 1) odds = 5;
    if (Random(odds) >= 12) return 0;

    const int k = Random(10000);
    Manner manner;
    int fielder = m.Keeper;
    int credit = 0;
    if (k < 2 && Random(200) < 5) {
        manner = Manner::HitBallTwice;
    } else if (k < 4 && Random(200) < 5) {
        manner = Manner::HandledBall;
    } else if (k < 6 && Random(200) < 5) {
        manner = Manner::ObstructingField;
    } else if (k < 1000) {
        manner = Manner::Bowled;
    } else if (k < 1800 && spinner) {
        manner = Manner::Stumped;
        credit = 20;
    } else if (k < 2650) {
        manner = Manner::LegBeforeWicket;
    } else if (k < 3000) {
        manner = Manner::CaughtAndBowled;
    } else if (k < 3100) {
        manner = Manner::HitWicket;
    } else if (k < (MatchType == OneDay ? 4000 : 3250)) {
        manner = Manner::RunOut;
    } else if (k < 5000) {
        manner = Manner::Caught;
        credit = 10;
    } else {
        // The last slot of the eleven never takes a catch unless he keeps wicket.
        manner = Manner::Caught;
        credit = 10;
        fielder = m.Elevens[m.FieldingSide][Random(10)];
        if (fielder == m.Bowler) fielder = m.Keeper;
    }
    if (credit > 0) m.MomScore[m.FieldingSide][fielder] += credit;
    WriteHowOut(card.HowOut[m.Striker], manner, PlayerName[m.FieldingSide][fielder],
                PlayerName[m.FieldingSide][m.Bowler]);

    const bool bowlersWicket = manner != Manner::RunOut && manner != Manner::HitBallTwice &&
                               manner != Manner::HandledBall && manner != Manner::ObstructingField;
    return bowlersWicket ? 1 : 2;
}

}  // namespace creaseby
