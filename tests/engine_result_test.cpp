// SPDX-License-Identifier: GPL-3.0-or-later
// The wording of every kind of result, the winner, and the man of the match.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "season/season_updates.h"
#include "tests/engine_support.h"

namespace creaseby {
namespace {

constexpr int N = 0;  // Northshire
constexpr int S = 1;  // Southmoor

struct ResultCase {
    const char* What;
    int MatchType;
    int First;  // side that batted first
    int Bat;    // side that batted last (BattingSide)
    int Runs, Wickets, Target, FollowOn, OversLeft;
    int Bonus[4];  // batting 1, batting 2, bowling 1, bowling 2
    const char* Text;
    int Winner;
};

const ResultCase kCases[] = {
    {"one-day: defended by one run", OneDay, N, S, 249, 9, 251, 0, 0, {}, "Northshire won by 1 run", N},
    {"one-day: chased with seven wickets left",
     OneDay,
     N,
     S,
     251,
     3,
     251,
     0,
     0,
     {},
     "Southmoor won by 7 wickets",
     S},
    {"one-day: chased with one wicket left",
     OneDay,
     N,
     S,
     251,
     9,
     251,
     0,
     0,
     {},
     "Southmoor won by 1 wicket",
     S},
    {"one-day: level", OneDay, N, S, 250, 4, 251, 0, 0, {}, " Match Tied", -1},
    {"one-day: level and all out", OneDay, S, N, 250, 10, 251, 0, 0, {}, " Match Tied", -1},
    {"first-class: innings win after a follow-on",
     FirstClass,
     N,
     S,
     0,
     0,
     -86,
     1,
     80,
     {3, 1, 4, 2},
     "Northshire 21pts beat Southmoor 5pts by an innings and 87 runs",
     N},
    {"test: innings win by one run after a follow-on",
     TestMatch,
     N,
     S,
     0,
     0,
     0,
     1,
     80,
     {},
     "Northshire won by an innings and 1 run",
     N},
    {"first-class: side batting second wins by an innings",
     FirstClass,
     N,
     S,
     0,
     0,
     -19,
     0,
     80,
     {0, 4, 2, 1},
     "Southmoor 22pts beat Northshire 1pts by an innings and 20 runs",
     S},
    {"test: side batting second wins by an innings",
     TestMatch,
     S,
     N,
     0,
     0,
     -19,
     0,
     80,
     {},
     "Northshire won by an innings and 20 runs",
     N},
    {"first-class: tie",
     FirstClass,
     N,
     S,
     199,
     10,
     200,
     0,
     30,
     {2, 1, 3, 4},
     "Match Tied (Northshire 6pts, Southmoor 4pts)",
     -1},
    {"test: tie", TestMatch, N, S, 199, 10, 200, 0, 30, {}, " Match Tied", -1},
    {"test: level with nine down when time runs out",
     TestMatch,
     N,
     S,
     199,
     9,
     200,
     0,
     1,
     {},
     "Match Drawn",
     -1},
    {"first-class: target reached by the side batting second",
     FirstClass,
     N,
     S,
     201,
     7,
     200,
     0,
     30,
     {2, 1, 3, 4},
     "Southmoor 20pts beat Northshire 6pts by 3 wickets",
     S},
    {"first-class: target reached by the side that batted first",
     FirstClass,
     N,
     N,
     123,
     9,
     120,
     0,
     30,
     {2, 1, 3, 4},
     "Northshire 22pts beat Southmoor 4pts by 1 wicket",
     N},
    {"test: bowled out with time left",
     TestMatch,
     N,
     S,
     159,
     10,
     200,
     0,
     2,
     {},
     "Northshire won by 40 runs",
     N},
    {"first-class: bowled out with time left by one run",
     FirstClass,
     N,
     N,
     198,
     10,
     200,
     0,
     60,
     {0, 3, 0, 1},
     "Southmoor 19pts beat Northshire 1pts by 1 run",
     S},
    {"test: bowled out in the over that ends the match",
     TestMatch,
     N,
     S,
     159,
     10,
     200,
     0,
     1,
     {},
     "Match Drawn",
     -1},
    {"first-class: bowled out in the over that ends the match",
     FirstClass,
     N,
     S,
     159,
     10,
     200,
     0,
     1,
     {1, 2, 3, 0},
     "Match Drawn (Northshire 1pts, Southmoor 5pts)",
     -1},
    {"first-class: no fourth innings in time",
     FirstClass,
     S,
     N,
     0,
     0,
     kNoTarget,
     0,
     1,
     {4, 0, 1, 2},
     "Match Drawn (Southmoor 6pts, Northshire 1pts)",
     -1},
};

TEST(DecideResult, WordsEveryKindOfResult) {
    for (const ResultCase& c : kCases) {
        SCOPED_TRACE(c.What);
        auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 1u);
        testing::LoadFixtureTeams(*doc, c.MatchType, 2);
        MatchState& m = doc->Match;
        m.HomeTeam = N;
        m.AwayTeam = S;
        for (int s = 0; s < kElevenSize; ++s) m.Elevens[N][s] = m.Elevens[S][s] = s;
        m.Winner = 17;
        const int last = c.MatchType == OneDay ? 2 : 4;
        m.CurrentInnings = last;
        m.BattingSide = c.Bat;
        m.FieldingSide = 1 - c.Bat;
        m.BattingTeamOf[1] = c.First;
        m.BattingTeamOf[2] = 1 - c.First;
        m.Innings[last].Runs = c.Runs;
        m.Innings[last].Wickets = c.Wickets;
        m.Target = c.Target;
        m.FollowOn = c.FollowOn;
        m.OversLeft = c.OversLeft;
        m.BattingBonus[0] = c.Bonus[0];
        m.BattingBonus[1] = c.Bonus[1];
        m.BowlingBonus[0] = c.Bonus[2];
        m.BowlingBonus[1] = c.Bonus[3];
        SeasonUpdates updates(*doc);
        DecideResult(*doc, updates);
        EXPECT_STREQ(m.ResultText, c.Text);
        EXPECT_EQ(m.Winner, c.Winner);
        EXPECT_EQ(m.Target, c.Target) << "the target is left as it was";
    }
}

// Replays the man-of-the-match draws: per slot, the winner's bonus, Random(50) for the home player and
// for the touring player, the home player's turn, a second Random(50) for the touring player, his turn.
std::string ExpectedManOfTheMatch(uint32_t seed, int winner, const CCreaseby4Doc& doc) {
    std::mt19937 e(seed);
    int score[2][11] = {};
    int best = 0;
    std::string name = "(unchanged)";
    for (int s = 0; s < 11; ++s) {
        if (winner >= 0) score[winner][s] += 50;
        score[N][s] += testing::Draw(e, 50);
        score[S][s] += testing::Draw(e, 50);
        if (score[N][s] > best) {
            best = score[N][s];
            name = doc.PlayerName[N][s];
        }
        score[S][s] += testing::Draw(e, 50);
        if (score[S][s] > best) {
            best = score[S][s];
            name = doc.PlayerName[S][s];
        }
    }
    return name;
}

TEST(DecideResult, ManOfTheMatchFromScoresBonusAndDraws) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        for (int winner : {-1, N, S}) {
            auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
            testing::LoadFixtureTeams(*doc, OneDay, 2);
            MatchState& m = doc->Match;
            m.HomeTeam = N;
            m.AwayTeam = S;
            for (int s = 0; s < kElevenSize; ++s) m.Elevens[N][s] = m.Elevens[S][s] = s;
            std::snprintf(m.ManOfTheMatch, sizeof m.ManOfTheMatch, "(unchanged)");
            m.CurrentInnings = 2;
            m.Target = 201;
            m.BattingSide = winner == N ? N : S;
            m.FieldingSide = 1 - m.BattingSide;
            m.Innings[2].Runs = winner < 0 ? 200 : 201;
            m.Innings[2].Wickets = 5;
            SeasonUpdates updates(*doc);
            DecideResult(*doc, updates);
            ASSERT_EQ(m.Winner, winner);
            EXPECT_EQ(std::string(m.ManOfTheMatch), ExpectedManOfTheMatch(seed, winner, *doc)) << seed;
            for (int s = 0; s < kElevenSize; ++s) {
                // Home players get one draw of 0..49, touring players two; only winners get the 50.
                EXPECT_LT(m.MomScore[N][s], winner == N ? 100 : 50);
                EXPECT_LT(m.MomScore[S][s], winner == S ? 149 : 99);
                if (winner >= 0) {
                    EXPECT_GE(m.MomScore[winner][s], 50);
                }
            }
        }
    }
}

}  // namespace
}  // namespace creaseby
