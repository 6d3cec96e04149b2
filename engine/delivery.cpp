// SPDX-License-Identifier: GPL-3.0-or-later
// One over: six deliveries, each a dismissal test, then a scoring test, then a small chance of extras.
#include <algorithm>

#include "engine/delivery_rules.h"
#include "engine/engine.h"

namespace creaseby {
namespace {

// What the two tests need of a batsman against this over's bowler; worked out when he comes to the crease
// or the over begins, so each delivery only adds what changes from ball to ball.
struct AtTheCrease {
    int Player;
    int Balls;  // balls faced in the innings, kept here through the over
    double StrokeBase;
    double Threshold;  // multi-innings: StrokeBase + settle for Balls, which changes only every fifth ball
    double OneDayOdds;
    int32_t MultiInningsOdds;
};

}  // namespace

void BowlOver(CCreaseby4Doc& doc) {
    MatchState& m = doc.Match;
    const int innings = m.CurrentInnings;
    InningsCard& card = m.Innings[innings];
    const bool oneDay = doc.MatchType == OneDay;
    if (oneDay) {
        m.Aggression = static_cast<float>(10 - card.Wickets) /
                       static_cast<float>(m.OversPerInnings - card.Overs + 5) * 10.0f;
    }

    BowlingFigures& figures = card.Figures[m.Bowler];
    if (figures.Overs == 0 && card.BowlersUsedCount < kElevenSize) {
        card.BowlersUsed[card.BowlersUsedCount++] = m.Bowler;
    }

    const double* bowler = doc.CareerFigures[m.FieldingSide][m.Bowler];
    const bool spinner = delivery::IsSpinner(bowler);
    const double srAdj = delivery::AdjustedStrikeRate(bowler, doc.Pitch[m.HomeTeam], spinner);
    const double economy = bowler[Economy];
    const int form = m.TeamForm[m.BattingSide];
    const int pace = doc.Pitch[m.HomeTeam].Pace;
    auto arrive = [&](int player) {
        const double avg = doc.CareerFigures[m.BattingSide][player][BattingAverage];
        AtTheCrease at{player, card.BallsFaced[player], delivery::StrokeBase(form, avg, pace), 0.0, 0.0, 0};
        at.Threshold = at.StrokeBase + delivery::MultiInningsSettle(at.Balls);
        if (oneDay) {
            at.OneDayOdds = delivery::OneDayBaseOdds(avg, srAdj, m.OversPerInnings, m.WicketDivisor);
        } else {
            at.MultiInningsOdds = delivery::MultiInningsBaseOdds(avg, srAdj, doc.MatchType);
        }
        return at;
    };
    const delivery::OneDayOver over =
        oneDay ? delivery::OneDayOverOf(m, card, innings) : delivery::OneDayOver{};
    AtTheCrease endA = arrive(m.BatsmanA);
    AtTheCrease endB = m.BatsmanB == m.BatsmanA ? endA : arrive(m.BatsmanB);

    // The state of the delivery is kept in locals through the over and written back to the match at its
    // end, so that the generator's calls do not force it to be read back from the match after every draw.
    int striker = m.Striker, batsmanA = m.BatsmanA, batsmanB = m.BatsmanB;
    int runs = card.Runs, wickets = card.Wickets;
    const int target = m.Target;
    const int32_t* eleven = m.Elevens[m.BattingSide];

    int maiden = 1;
    int overRuns = 0;
    int overWickets = 0;
    int endedAt = 0;  // the delivery that ended the innings, 0 when all six were bowled
    // What every ball of the over shares; each delivery fills in the rest of its record.
    const uint64_t ballOfOver = DeliveryRecord::Pack(card.Overs, innings, m.Bowler);
    DeliveryRecord* const firstBall = m.Story.BeginOver();
    DeliveryRecord* ball = firstBall;
    for (int k = 1; k <= 6; ++k) {
        const int facing = striker;
        AtTheCrease other;
        AtTheCrease& at = striker == endA.Player   ? endA
                          : striker == endB.Player ? endB
                                                   : (other = arrive(striker));
        const int balls = at.Balls += 1;
        card.BallsFaced[striker] = balls;
        if (balls <= 50 && balls % 5 == 0) at.Threshold = at.StrokeBase + delivery::MultiInningsSettle(balls);

        const int odds =
            oneDay ? delivery::OneDayOdds(at.OneDayOdds, doc.Random(25), over, wickets, runs, target)
                   : delivery::MultiInningsOdds(at.MultiInningsOdds, balls);
        if (doc.Random(odds) < 12) {
            m.Striker = striker;
            const int w = DismissBatsman(doc, spinner);
            card.FallOfWicket[wickets] = runs;
            wickets += 1;
            if (m.SpellLeft[m.Bowler] < 3) m.SpellLeft[m.Bowler] += 2;
            if (w == 1) overWickets += 1;
            *ball++ = DeliveryRecord::Ball(ballOfOver, k, facing, 0, ExtraKind::None, 0, m.Story.WicketCount,
                                           runs, wickets);
            if (wickets < 10) {
                // The new batsman takes strike at the dismissed batsman's end.
                const int next = eleven[wickets + 1];
                if (striker == batsmanA) {
                    batsmanA = next;
                    endA = arrive(next);
                } else {
                    batsmanB = next;
                    endB = arrive(next);
                }
                striker = next;
            }
            if (wickets == 10) {
                m.AllOut = 1;
                endedAt = k;
                break;
            }
            m.PartnershipPair[wickets] = {std::min(batsmanA, batsmanB), std::max(batsmanA, batsmanB)};
            continue;
        }

        const int r = oneDay ? delivery::OneDayRuns(doc, at.StrokeBase, economy, balls, over)
                             : delivery::MultiInningsRunsAgainst(doc, at.Threshold, economy);
        ExtraKind extra = ExtraKind::None;
        int extraRuns = 0;
        if (r > 0) {
            maiden = 0;
            const int total = card.BatsmanRuns[striker] += r;
            if (m.BallsToHundred[striker] == 0 && total > 99) m.BallsToHundred[striker] = balls;
            if (r == 1 || r == 3) striker = striker == batsmanA ? batsmanB : batsmanA;
            overRuns += r;
            runs += r;
        } else if (doc.Random(1000) > 965) {
            // Extras never change the strike and never add a delivery.
            const int y = doc.Random(10);
            int v;
            if (y < 2) {
                v = doc.Random(5);
                extra = ExtraKind::Wide;
                card.Wides += v;
                maiden = 0;
                overRuns += v;
            } else if (y < 4) {
                v = doc.Random(2);
                extra = ExtraKind::NoBall;
                card.NoBalls += v;
                maiden = 0;
                overRuns += v;
            } else if (y < 6) {
                v = doc.Random(5);
                extra = ExtraKind::Bye;
                card.Byes += v;
            } else {
                v = doc.Random(5);
                extra = ExtraKind::LegBye;
                card.LegByes += v;
            }
            card.Extras += v;
            runs += v;
            extraRuns = v;
        }
        *ball++ = DeliveryRecord::Ball(ballOfOver, k, facing, r, extra, extraRuns, 0, runs, wickets);

        if (runs >= target) {
            m.MatchOver = 1;
            endedAt = k;
            break;
        }
    }
    m.Story.EndOver(ball, firstBall);
    m.Striker = striker;
    m.BatsmanA = batsmanA;
    m.BatsmanB = batsmanB;
    card.Runs = runs;
    card.Wickets = wickets;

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
