// The result of a finished match, and the man of the match.
#include <cstdarg>
#include <cstdio>

#include "document/document.h"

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

void CCreaseby4Doc::DecideResult() {
    MatchState& m = Match;
    const InningsCard& last = m.Innings[m.CurrentInnings];
    const int r = last.Runs;
    const int w = last.Wickets;
    const int t = m.Target - 1;  // the score that would tie
    const char* bat = TeamName[m.BattingSide];
    const char* field = TeamName[m.FieldingSide];
    char(&text)[100] = m.ResultText;
    const bool firstClass = MatchType == FirstClass;

    // First-class match points: batting bonus of a side's innings and bowling bonus of the other's.
    const int p1 = m.BattingBonus[0] + m.BowlingBonus[1];
    const int p2 = m.BattingBonus[1] + m.BowlingBonus[0];
    auto pointsOf = [&](int team) { return team == m.BattingTeamOf[1] ? p1 : p2; };

    MatchOutcome outcome = MatchOutcome::Draw;
    m.Winner = -1;
    if (MatchType == OneDay) {
        if (r > t) {
            Word(text, "%s won by %d%s", bat, 10 - w, Plural(10 - w, " wicket", " wickets"));
            m.Winner = m.BattingSide;
        } else if (r < t) {
            Word(text, "%s won by %d%s", field, t - r, Plural(t - r, " run", " runs"));
            m.Winner = m.FieldingSide;
        } else {
            Word(text, " Match Tied");
            outcome = MatchOutcome::Tie;
        }
    } else if (t < 0) {
        // An innings win: after a follow-on the side that followed on is still behind after its second
        // innings; otherwise the side that batted second passed the other's two innings in one.
        const bool fieldingWon = m.FollowOn != 0;  // the side that batted first, with the points p1
        const char* winner = fieldingWon ? field : bat;
        const char* loser = fieldingWon ? bat : field;
        if (firstClass) {
            Word(text, "%s %dpts beat %s %dpts by an innings and %d%s", winner, (fieldingWon ? p1 : p2) + 16,
                 loser, fieldingWon ? p2 : p1, -t, Plural(-t, " run", " runs"));
        } else {
            Word(text, "%s won by an innings and %d%s", winner, -t, Plural(-t, " run", " runs"));
        }
        m.Winner = fieldingWon ? m.FieldingSide : m.BattingSide;
    } else if (r == t && w == 10) {
        if (firstClass) {
            Word(text, "Match Tied (%s %dpts, %s %dpts)", TeamName[m.BattingTeamOf[1]], p1,
                 TeamName[m.BattingTeamOf[2]], p2);
        } else {
            Word(text, " Match Tied");
        }
        outcome = MatchOutcome::Tie;
    } else if (r > t) {
        if (firstClass) {
            Word(text, "%s %dpts beat %s %dpts by %d%s", bat, pointsOf(m.BattingSide) + 16, field,
                 pointsOf(m.FieldingSide), 10 - w, Plural(10 - w, " wicket", " wickets"));
        } else {
            Word(text, "%s won by %d%s", bat, 10 - w, Plural(10 - w, " wicket", " wickets"));
        }
        m.Winner = m.BattingSide;
    } else if (r < t && m.OversLeft > 1) {
        // Bowled out with time left.
        if (firstClass) {
            Word(text, "%s %dpts beat %s %dpts by %d%s", field, pointsOf(m.FieldingSide) + 16, bat,
                 pointsOf(m.BattingSide), t - r, Plural(t - r, " run", " runs"));
        } else {
            Word(text, "%s won by %d%s", field, t - r, Plural(t - r, " run", " runs"));
        }
        m.Winner = m.FieldingSide;
    } else if (firstClass) {
        Word(text, "Match Drawn (%s %dpts, %s %dpts)", TeamName[m.BattingTeamOf[1]], p1,
             TeamName[m.BattingTeamOf[2]], p2);
    } else {
        Word(text, "Match Drawn");
    }
    if (m.Winner >= 0) outcome = MatchOutcome::Win;

    RecordMatchResult(outcome);

    // Within a slot the home player is scored first, and on equal scores the earlier one keeps the award.
    int best = 0;
    const int32_t* home = m.Elevens[m.HomeTeam];
    const int32_t* away = m.Elevens[m.AwayTeam];
    auto award = [&](int team, int player) {
        if (m.MomScore[team][player] > best) {
            best = m.MomScore[team][player];
            std::snprintf(m.ManOfTheMatch, sizeof m.ManOfTheMatch, "%.*s", kPlayerNameSize - 1,
                          PlayerName[team][player]);
        }
    };
    for (int s = 0; s < kElevenSize; ++s) {
        if (m.Winner >= 0) m.MomScore[m.Winner][m.Elevens[m.Winner][s]] += 50;
        m.MomScore[m.HomeTeam][home[s]] += Random(50);
        m.MomScore[m.AwayTeam][away[s]] += Random(50);
        award(m.HomeTeam, home[s]);
        m.MomScore[m.AwayTeam][away[s]] += Random(50);
        award(m.AwayTeam, away[s]);
    }
}

}  // namespace creaseby
