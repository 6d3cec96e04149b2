// One over: six deliveries, each a dismissal test, then a scoring test, then a small chance of extras.
#include <algorithm>

#include "document/document.h"

namespace creaseby {

void CCreaseby4Doc::BowlOver() {
    MatchState& m = Match;
    InningsCard& card = m.Innings[m.CurrentInnings];
    if (MatchType == OneDay) {
        m.Aggression = static_cast<float>(10 - card.Wickets) /
                       static_cast<float>(m.OversPerInnings - card.Overs + 5) * 10.0f;
    }

    BowlingFigures& figures = card.Figures[m.Bowler];
    if (figures.Overs == 0 && card.BowlersUsedCount < kElevenSize) {
        card.BowlersUsed[card.BowlersUsedCount++] = m.Bowler;
    }

    int maiden = 1;
    int overRuns = 0;
    int overWickets = 0;
    int endedAt = 0;  // the delivery that ended the innings, 0 when all six were bowled
    for (int k = 1; k <= 6; ++k) {
        card.BallsFaced[m.Striker] += 1;

        const int w = DismissalTest();
        if (w > 0) {
            card.FallOfWicket[card.Wickets] = card.Runs;
            card.Wickets += 1;
            if (m.SpellLeft[m.Bowler] < 3) m.SpellLeft[m.Bowler] += 2;
            if (w == 1) overWickets += 1;
            if (card.Wickets < 10) {
                // The new batsman takes strike at the dismissed batsman's end.
                const int next = m.Elevens[m.BattingSide][card.Wickets + 1];
                if (m.Striker == m.BatsmanA) {
                    m.BatsmanA = next;
                } else {
                    m.BatsmanB = next;
                }
                m.Striker = next;
            }
            if (card.Wickets == 10) {
                m.AllOut = 1;
                endedAt = k;
                break;
            }
            m.PartnershipPair[card.Wickets] = {std::min(m.BatsmanA, m.BatsmanB),
                                               std::max(m.BatsmanA, m.BatsmanB)};
            continue;
        }

        const int r = ScoringTest();
        if (r > 0) {
            maiden = 0;
            card.BatsmanRuns[m.Striker] += r;
            if (m.BallsToHundred[m.Striker] == 0 && card.BatsmanRuns[m.Striker] > 99) {
                m.BallsToHundred[m.Striker] = card.BallsFaced[m.Striker];
            }
            if (r == 1 || r == 3) m.Striker = m.Striker == m.BatsmanA ? m.BatsmanB : m.BatsmanA;
            overRuns += r;
            card.Runs += r;
        } else if (Random(1000) > 965) {
            // Extras never change the strike and never add a delivery.
            const int y = Random(10);
            int v;
            if (y < 2) {
                v = Random(5);
                card.Wides += v;
                maiden = 0;
                overRuns += v;
            } else if (y < 4) {
                v = Random(2);
                card.NoBalls += v;
                maiden = 0;
                overRuns += v;
            } else if (y < 6) {
                v = Random(5);
                card.Byes += v;
            } else {
                v = Random(5);
                card.LegByes += v;
            }
            card.Extras += v;
            card.Runs += v;
        }

        if (card.Runs >= m.Target) {
            m.MatchOver = 1;
            endedAt = k;
            break;
        }
    }

    if (endedAt > 0 && endedAt < 6) {
        figures.Balls = endedAt;
    } else {
        figures.Overs += 1;
        if (maiden) figures.Maidens += 1;
    }
    figures.Runs += overRuns;
    figures.Wickets += overWickets;
}

}  // namespace creaseby
