// SPDX-License-Identifier: GPL-3.0-or-later
// What each match adds to the standings: the start, the run rates of every innings, the result.
#include "stats/stats.h"

namespace creaseby {

void CountMatchStart(CCreaseby4Doc& doc, int home, int touring) {
    for (int t : {home, touring}) {
        if (!IsTeamIndex(t)) continue;
        ++doc.Results.Played[t];
        ++doc.Results.PlayedSeries[t];
    }
}

// An innings bowled out counts as 50 overs whatever the match's limit, so that being dismissed
// cheaply is not rewarded in the net run rate; otherwise an over begun counts as a whole one.
void AddInningsRunRate(CCreaseby4Doc& doc) {
    int innings = doc.Match.CurrentInnings;
    if (innings < 1 || innings >= kInningsSlots) return;
    const InningsCard& card = doc.Match.Innings[innings];
    int batting = doc.Match.BattingSide;
    int fielding = doc.Match.FieldingSide;
    if (!IsTeamIndex(batting) || !IsTeamIndex(fielding)) return;
    double runs = card.Runs;
    double overs = (card.Wickets >= 10 || doc.Match.AllOut != 0) ? 50.0 : card.Overs;
    doc.Results.RunRate[batting].RunsFor += runs;
    doc.Results.RunRate[batting].OversFor += overs;
    doc.Results.RunRate[fielding].RunsAgainst += runs;
    doc.Results.RunRate[fielding].OversAgainst += overs;
}

void RecordMatchResult(CCreaseby4Doc& doc, MatchOutcome outcome) {
    Standings& s = doc.Results;
    int home = doc.Match.HomeTeam;
    int away = doc.Match.AwayTeam;
    switch (outcome) {
        case MatchOutcome::Win:
            if (IsTeamIndex(doc.Match.Winner)) {
                ++s.Won[doc.Match.Winner];
                ++s.WonSeries[doc.Match.Winner];
            }
            break;
        case MatchOutcome::Tie:
            for (int t : {home, away}) {
                if (!IsTeamIndex(t)) continue;
                ++s.Tied[t];
                ++s.TiedSeries[t];
            }
            break;
        case MatchOutcome::Draw:
            for (int t : {home, away}) {
                if (!IsTeamIndex(t)) continue;
                ++s.Drawn[t];
                ++s.DrawnSeries[t];
            }
            break;
    }
    if (doc.MatchType == FirstClass) {
        int first = doc.Match.BattingTeamOf[1];
        int second = doc.Match.FieldingTeamOf[1];
        if (IsTeamIndex(first) && IsTeamIndex(second)) {
            // Index 0 holds innings 1, index 1 innings 2.
            s.BonusPoints[first].Batting += doc.Match.BattingBonus[0];
            s.BonusPoints[first].Bowling += doc.Match.BowlingBonus[1];
            s.BonusPoints[second].Batting += doc.Match.BattingBonus[1];
            s.BonusPoints[second].Bowling += doc.Match.BowlingBonus[0];
        }
    } else if (doc.MatchType == OneDay) {
        ComputeNetRunRate(doc, home);
        ComputeNetRunRate(doc, away);
    }
}

}  // namespace creaseby
