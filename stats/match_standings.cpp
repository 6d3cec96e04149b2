// SPDX-License-Identifier: GPL-3.0-or-later
// What each match adds to the standings: the start, the run rates of every innings, the result.
#include "document/document.h"

namespace creaseby {

void CCreaseby4Doc::CountMatchStart(int home, int touring) {
    for (int t : {home, touring}) {
        if (!IsTeamIndex(t)) continue;
        ++Results.Played[t];
        ++Results.PlayedSeries[t];
    }
}

// An innings bowled out counts as 50 overs whatever the match's limit, so that being dismissed
// cheaply is not rewarded in the net run rate; otherwise an over begun counts as a whole one.
void CCreaseby4Doc::AddInningsRunRate() {
    int innings = Match.CurrentInnings;
    if (innings < 1 || innings >= kInningsSlots) return;
    const InningsCard& card = Match.Innings[innings];
    int batting = Match.BattingSide;
    int fielding = Match.FieldingSide;
    if (!IsTeamIndex(batting) || !IsTeamIndex(fielding)) return;
    double runs = card.Runs;
    double overs = (card.Wickets >= 10 || Match.AllOut != 0) ? 50.0 : card.Overs;
    Results.RunRate[batting].RunsFor += runs;
    Results.RunRate[batting].OversFor += overs;
    Results.RunRate[fielding].RunsAgainst += runs;
    Results.RunRate[fielding].OversAgainst += overs;
}

void CCreaseby4Doc::RecordMatchResult(MatchOutcome outcome) {
    Standings& s = Results;
    int home = Match.HomeTeam;
    int away = Match.AwayTeam;
    switch (outcome) {
        case MatchOutcome::Win:
            if (IsTeamIndex(Match.Winner)) {
                ++s.Won[Match.Winner];
                ++s.WonSeries[Match.Winner];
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
    if (MatchType == FirstClass) {
        int first = Match.BattingTeamOf[1];
        int second = Match.FieldingTeamOf[1];
        if (IsTeamIndex(first) && IsTeamIndex(second)) {
            // Index 0 holds innings 1, index 1 innings 2.
            s.BonusPoints[first].Batting += Match.BattingBonus[0];
            s.BonusPoints[first].Bowling += Match.BowlingBonus[1];
            s.BonusPoints[second].Batting += Match.BattingBonus[1];
            s.BonusPoints[second].Bowling += Match.BowlingBonus[0];
        }
    } else if (MatchType == OneDay) {
        ComputeNetRunRate(home);
        ComputeNetRunRate(away);
    }
}

}  // namespace creaseby
