// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the striker is out, and how.
#include "engine/delivery_rules.h"
#include "engine/engine.h"
#include "engine/how_out.h"

namespace creaseby {

int DismissalTest(CCreaseby4Doc& doc) {
    const MatchState& m = doc.Match;
    const InningsCard& card = m.Innings[m.CurrentInnings];
    const double avg = doc.CareerFigures[m.BattingSide][m.Striker][BattingAverage];
    const double* bowler = doc.CareerFigures[m.FieldingSide][m.Bowler];
    const bool spinner = delivery::IsSpinner(bowler);
    const double srAdj = delivery::AdjustedStrikeRate(bowler, doc.Pitch[m.HomeTeam], spinner);

    int odds;
    if (doc.MatchType == OneDay) {
        const double base = delivery::OneDayBaseOdds(avg, srAdj, m.OversPerInnings, m.WicketDivisor);
        odds = delivery::OneDayOdds(base, doc.Random(25), delivery::OneDayOverOf(m, card, m.CurrentInnings),
                                    card.Wickets, card.Runs, m.Target);
    } else {
        odds = delivery::MultiInningsOdds(delivery::MultiInningsBaseOdds(avg, srAdj, doc.MatchType),
                                          card.BallsFaced[m.Striker]);
    }
    if (doc.Random(odds) >= 12) return 0;
    return DismissBatsman(doc, spinner);
}

int DismissBatsman(CCreaseby4Doc& doc, bool spinner) {
    MatchState& m = doc.Match;
    InningsCard& card = m.Innings[m.CurrentInnings];
    const int k = doc.Random(10000);
    Manner manner;
    int fielder = m.Keeper;
    int credit = 0;
    if (k < 2 && doc.Random(200) < 5) {
        manner = Manner::HitBallTwice;
    } else if (k < 4 && doc.Random(200) < 5) {
        manner = Manner::HandledBall;
    } else if (k < 6 && doc.Random(200) < 5) {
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
    } else if (k < (doc.MatchType == OneDay ? 4000 : 3250)) {
        manner = Manner::RunOut;
    } else if (k < 5000) {
        manner = Manner::Caught;
        credit = 10;
    } else {
        // The last slot of the eleven never takes a catch unless he keeps wicket.
        manner = Manner::Caught;
        credit = 10;
        fielder = m.Elevens[m.FieldingSide][doc.Random(10)];
        if (fielder == m.Bowler) fielder = m.Keeper;
    }
    if (credit > 0) m.MomScore[m.FieldingSide][fielder] += credit;
    WriteHowOut(card.HowOut[m.Striker], manner, doc.PlayerName[m.FieldingSide][fielder],
                doc.PlayerName[m.FieldingSide][m.Bowler]);

    const bool bowlersWicket = manner != Manner::RunOut && manner != Manner::HitBallTwice &&
                               manner != Manner::HandledBall && manner != Manner::ObstructingField;
    m.Story.NoteWicket(static_cast<int>(manner), fielder, bowlersWicket, card.HowOut[m.Striker]);
    return bowlersWicket ? 1 : 2;
}

}  // namespace creaseby
