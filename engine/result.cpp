// SPDX-License-Identifier: GPL-3.0-or-later
// The result of a finished match, and the man of the match.
#include <cstdarg>
#include <cstdio>

#include "engine/engine.h"

namespace creaseby {
namespace {

const char* Plural(int count, const char* one, const char* many) {
    return count == 1 ? one : many;
}

// Texts longer than the buffer are cut at its end; team names of at most 22 characters always fit.
void Word(char (&text)[100], const char* format, ...) __attribute__((format(printf, 2, 3)));

void Word(char (&text)[100], const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
}

}  // namespace

void DecideResult(CCreaseby4Doc& doc, MatchReports& reports) {
    MatchState& m = doc.Match;
    const InningsCard& last = m.Innings[m.CurrentInnings];
    const int r = last.Runs;
    const int w = last.Wickets;
    const int t = m.Target - 1;  // the score that would tie
    char(&text)[100] = m.ResultText;
    const bool firstClass = doc.MatchType == FirstClass;

    // First-class match points: batting bonus of a side's innings and bowling bonus of the other's.
    const int p1 = m.BattingBonus[0] + m.BowlingBonus[1];
    const int p2 = m.BattingBonus[1] + m.BowlingBonus[0];
    auto pointsOf = [&](int team) { return team == m.BattingTeamOf[1] ? p1 : p2; };

    // A win, with its margin: "A won by 3 wickets", or in a first-class match, with both sides' points and
    // the winner's 16 for the win, "A 20pts beat B 5pts by 3 wickets". by is "" or "an innings and ".
    auto win = [&](int winner, int winnerPoints, int loser, int loserPoints, const char* by, int margin,
                   const char* one, const char* many) {
        if (firstClass) {
            Word(text, "%s %dpts beat %s %dpts by %s%d%s", doc.TeamName[winner], winnerPoints + 16,
                 doc.TeamName[loser], loserPoints, by, margin, Plural(margin, one, many));
        } else {
            Word(text, "%s won by %s%d%s", doc.TeamName[winner], by, margin, Plural(margin, one, many));
        }
        m.Winner = winner;
    };
    const int bs = m.BattingSide, fs = m.FieldingSide;

    MatchOutcome outcome = MatchOutcome::Draw;
    m.Winner = -1;
    if (doc.MatchType == OneDay) {
        if (r > t) {
            win(bs, 0, fs, 0, "", 10 - w, " wicket", " wickets");
        } else if (r < t) {
            win(fs, 0, bs, 0, "", t - r, " run", " runs");
        } else {
            Word(text, " Match Tied");
            outcome = MatchOutcome::Tie;
        }
    } else if (t < 0) {
        // An innings win: after a follow-on the side that followed on is still behind after its second
        // innings; otherwise the side that batted second passed the other's two innings in one.
        if (m.FollowOn) {
            win(fs, p1, bs, p2, "an innings and ", -t, " run", " runs");
        } else {
            win(bs, p2, fs, p1, "an innings and ", -t, " run", " runs");
        }
    } else if (r == t && w == 10) {
        if (firstClass) {
            Word(text, "Match Tied (%s %dpts, %s %dpts)", doc.TeamName[m.BattingTeamOf[1]], p1,
                 doc.TeamName[m.BattingTeamOf[2]], p2);
        } else {
            Word(text, " Match Tied");
        }
        outcome = MatchOutcome::Tie;
    } else if (r > t) {
        win(bs, pointsOf(bs), fs, pointsOf(fs), "", 10 - w, " wicket", " wickets");
    } else if (r < t && m.OversLeft > 1) {
        // Bowled out with time left.
        win(fs, pointsOf(fs), bs, pointsOf(bs), "", t - r, " run", " runs");
    } else if (firstClass) {
        Word(text, "Match Drawn (%s %dpts, %s %dpts)", doc.TeamName[m.BattingTeamOf[1]], p1,
             doc.TeamName[m.BattingTeamOf[2]], p2);
    } else {
        Word(text, "Match Drawn");
    }
    if (m.Winner >= 0) outcome = MatchOutcome::Win;

    reports.MatchFinished(outcome);

    // Within a slot the home player is scored first, and on equal scores the earlier one keeps the award.
    int best = 0;
    const int32_t* home = m.Elevens[m.HomeTeam];
    const int32_t* away = m.Elevens[m.AwayTeam];
    auto award = [&](int team, int player) {
        if (m.MomScore[team][player] > best) {
            best = m.MomScore[team][player];
            std::snprintf(m.ManOfTheMatch, sizeof m.ManOfTheMatch, "%.*s", kPlayerNameSize - 1,
                          doc.PlayerName[team][player]);
        }
    };
    for (int s = 0; s < kElevenSize; ++s) {
        if (m.Winner >= 0) m.MomScore[m.Winner][m.Elevens[m.Winner][s]] += 50;
        m.MomScore[m.HomeTeam][home[s]] += doc.Random(50);
        m.MomScore[m.AwayTeam][away[s]] += doc.Random(50);
        award(m.HomeTeam, home[s]);
        m.MomScore[m.AwayTeam][away[s]] += doc.Random(50);
        award(m.AwayTeam, away[s]);
    }
}

}  // namespace creaseby
