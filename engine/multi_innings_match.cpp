// SPDX-License-Identifier: GPL-3.0-or-later
// First-class and test matches: up to four innings within the match's overs allowance.
#include "engine/engine.h"

namespace creaseby {
namespace {

constexpr int kDeclarationBase = 170;
constexpr int kBonusOversLimit = 120;

bool NearMilestone(int runs) {
    return (runs >= 85 && runs <= 99) || (runs >= 185 && runs <= 199);
}

}  // namespace

void PlayMultiInningsMatch(CCreaseby4Doc& doc, MatchReports& reports) {
    MatchState& m = doc.Match;
    ResetMatchState(doc);
    m.Story.Begin();
    reports.MatchUnderWay();

    m.Target = kNoTarget;
    m.MatchLength = doc.MatchType == FirstClass ? 401 : 451;
    m.OversLeft = m.MatchLength;

    for (int i = 1; i <= 3 && m.OversLeft > 1; ++i) {
        m.CurrentInnings = i;
        PlayMultiInningsInnings(doc);
        reports.InningsFinished();
        m.InningsTotal[i] = m.Innings[i].Runs;
        // The follow-on is always enforced.
        if (i == 2 && FollowOnDue(doc)) m.FollowOn = 1;
        ChangeOver(doc);
    }

    m.CurrentInnings = 4;
    if (m.OversLeft > 1) {
        m.Target = FourthInningsTarget(doc);
        // A target of 0 or less means the side due to bat last has already lost by an innings.
        if (m.Target > 0) {
            m.FollowOn = 0;
            PlayMultiInningsInnings(doc);
            reports.InningsFinished();
        }
    }
    DecideResult(doc, reports);
}

void PlayMultiInningsInnings(CCreaseby4Doc& doc) {
    MatchState& m = doc.Match;
    const int i = m.CurrentInnings;
    InningsCard& card = m.Innings[i];

    const int a = doc.Random(50);
    const int b = doc.Random(10);
    const int c = doc.Random(8);
    const int spread = c * c + 1;
    const int e = doc.Random(10);
    if (e < 5) {
        m.DeclareAfter[i] = kDeclarationBase + doc.Random(spread);
    } else {
        m.DeclareAfter[i] = static_cast<int32_t>(kDeclarationBase - 1.3 * doc.Random(spread));
    }

    ChooseAttack(doc);
    FindKeeper(doc);
    PrepareBowlers(doc);
    StartInningsCard(doc, i);
    m.Bowler = card.Attack[0];
    m.PreviousBowler = card.Attack[0];

    // The score at the bonus-points mark, for an innings that goes past it.
    int runsAtLimit = 0, wicketsAtLimit = 0;

    while (!m.AllOut && !m.MatchOver && !card.Declared) {
        BowlOver(doc);
        m.Striker = m.Striker == m.BatsmanA ? m.BatsmanB : m.BatsmanA;
        card.Overs += 1;
        m.OversLeft -= 1;
        if (m.OversLeft == 1) m.MatchOver = 1;
        if (card.Overs == kBonusOversLimit) {
            runsAtLimit = card.Runs;
            wicketsAtLimit = card.Wickets;
        }

        const bool near =
            NearMilestone(card.BatsmanRuns[m.BatsmanA]) || NearMilestone(card.BatsmanRuns[m.BatsmanB]);
        if (i < 3 && card.Overs > m.DeclareAfter[i] && !near) {
            // The side batting second declares only once it is ahead.
            if (i == 1 || card.Runs > m.Innings[1].Runs) card.Declared = 1;
        }
        if (!m.FollowOn && i == 3 && m.OversLeft > a + 30 &&
            (10 * (card.Runs + m.InningsTotal[1] - m.InningsTotal[2])) / m.OversLeft > b + 32 && !near) {
            card.Declared = 1;
        }
        ChooseNextBowler(doc);
    }

    if (doc.MatchType == FirstClass && i < 3) {
        // An innings that lasts the full bonus-points allowance is scored as it stood at the mark.
        if (card.Overs < kBonusOversLimit) {
            AwardBonusPoints(doc, i, card.Runs, card.Wickets);
        } else {
            AwardBonusPoints(doc, i, runsAtLimit, wicketsAtLimit);
        }
    }
}

void AwardBonusPoints(CCreaseby4Doc& doc, int innings, int runs, int wickets) {
    int batting = runs >= 400 ? 4 : (runs - 150) / 50;
    if (batting < 0) batting = 0;
    doc.Match.BattingBonus[innings - 1] = batting;
    doc.Match.BowlingBonus[innings - 1] = (wickets - 1) / 2;
}

}  // namespace creaseby
