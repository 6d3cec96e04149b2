// SPDX-License-Identifier: GPL-3.0-or-later
// An over: wickets, runs, strike, extras and maidens on the card; and the scoring test's phases and runs.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "engine/engine.h"
#include "tests/engine_support.h"

namespace creaseby {
namespace {

using testing::Draw;

constexpr uint32_t kNeverOut = 2147483647;  // the odds of an unbowlable batsman, held at the integer range

std::unique_ptr<CCreaseby4Doc> Over(int matchType, uint32_t seed) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
    testing::SetUpInnings(*doc, matchType, 1);
    return doc;
}

TEST(BowlOver, TenthWicketOnTheThirdBallEndsTheOver) {
    // Three deliveries, each bowled: Random(5) for the odds of a strike rate of 0, then k below 1000.
    const uint32_t seed = testing::SeedWhere([](std::mt19937& e) {
        for (int ball = 0; ball < 3; ++ball) {
            e.discard(1);
            const int k = Draw(e, 10000);
            if (k < 6 || k >= 1000) return false;
        }
        return true;
    });
    auto doc = Over(FirstClass, seed);
    MatchState& m = doc->Match;
    InningsCard& card = m.Innings[1];
    testing::SetBowler(*doc, 9, 0, 50);
    card.Wickets = 7;
    card.Runs = 123;
    m.BatsmanA = m.Striker = 7;
    m.BatsmanB = 3;
    BowlOver(*doc);

    EXPECT_EQ(m.AllOut, 1);
    EXPECT_EQ(card.Wickets, 10);
    EXPECT_EQ(card.FallOfWicket[7], 123);
    EXPECT_EQ(card.FallOfWicket[9], 123);
    // The new batsman takes strike at the dismissed batsman's end; pairs are written lower index first.
    EXPECT_EQ(m.PartnershipPair[8].First, 3);
    EXPECT_EQ(m.PartnershipPair[8].Second, 9);
    EXPECT_EQ(m.PartnershipPair[9].First, 3);
    EXPECT_EQ(m.PartnershipPair[9].Second, 10);
    EXPECT_EQ(m.PartnershipPair[10].First, 0) << "nothing is written after the tenth wicket";
    for (int p : {7, 9, 10}) {
        EXPECT_EQ(card.BallsFaced[p], 1);
        EXPECT_EQ(std::string(card.HowOut[p]).substr(0, 22), "                    b ");
    }
    EXPECT_EQ(card.BallsFaced[3], 0);
    const BowlingFigures& f = card.Figures[9];
    EXPECT_EQ(f.Overs, 0);
    EXPECT_EQ(f.Balls, 3);
    EXPECT_EQ(f.Maidens, 0);
    EXPECT_EQ(f.Wickets, 3);
    EXPECT_EQ(card.BowlersUsedCount, 1);
    EXPECT_EQ(card.BowlersUsed[0], 9);
    // A wicket lengthens a spell that has fewer than three overs left by two.
    EXPECT_EQ(m.SpellLeft[9], 4);
}

TEST(BowlOver, TenthWicketOnTheSixthBallCompletesAWicketMaiden) {
    for (int down : {4, 5}) {
        auto doc = Over(TestMatch, 3);
        MatchState& m = doc->Match;
        InningsCard& card = m.Innings[1];
        testing::SetBowler(*doc, 8, 0, 50);
        card.Wickets = down;
        m.BatsmanA = m.Striker = down + 1;
        BowlOver(*doc);
        EXPECT_EQ(card.Wickets, 10);
        EXPECT_EQ(card.Figures[8].Overs, down == 4 ? 1 : 0);
        EXPECT_EQ(card.Figures[8].Maidens, down == 4 ? 1 : 0);
        EXPECT_EQ(card.Figures[8].Balls, down == 4 ? 0 : 5);
    }
}

struct StrokeCase {
    int Low, High;  // Random(100) of the stroke
    int Runs;
    bool StrikeChanges;
};

TEST(BowlOver, ChaseEndsOnTheBallThatReachesTheTargetAndOddRunsChangeStrike) {
    const StrokeCase cases[] = {
        {71, 81, 1, true}, {81, 88, 2, false}, {88, 91, 3, true}, {91, 99, 4, false}, {99, 100, 6, false}};
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.Runs);
        // Never out, always a stroke (Random(150) passes), and this stroke.
        const uint32_t seed = testing::SeedWhere([&](std::mt19937& e) {
            if (e() % kNeverOut < 12) return false;
            e.discard(1);
            const int s = Draw(e, 100);
            return s >= c.Low && s < c.High;
        });
        auto doc = Over(TestMatch, seed);
        MatchState& m = doc->Match;
        InningsCard& card = m.Innings[1];
        testing::SetBattingAverage(*doc, 1e6);
        testing::SetBowler(*doc, 7, 1e12, 50);
        card.BatsmanRuns[0] = 95;
        card.Runs = 95;
        m.Target = 96;
        BowlOver(*doc);
        EXPECT_EQ(m.MatchOver, 1);
        EXPECT_EQ(card.Runs, 95 + c.Runs);
        EXPECT_EQ(card.BatsmanRuns[0], 95 + c.Runs);
        EXPECT_EQ(m.Striker, c.StrikeChanges ? 1 : 0);
        EXPECT_EQ(card.Figures[7].Overs, 0);
        EXPECT_EQ(card.Figures[7].Balls, 1);
        EXPECT_EQ(card.Figures[7].Runs, c.Runs);
        // A six takes him from 95 past 99 on his first ball.
        EXPECT_EQ(m.BallsToHundred[0], c.Runs == 6 ? 1 : 0);
    }
}

struct ExtrasCase {
    const char* What;
    int Kind;  // Random(10): 0..1 wide, 2..3 no-ball, 4..5 bye, 6..9 leg-bye; -1 no extras at all
    int Amount;
    int Wides, NoBalls, Byes, LegByes;
    bool Maiden;
};

TEST(BowlOver, ExtrasAndMaidens) {
    const ExtrasCase cases[] = {
        {"six dot balls", -1, 0, 0, 0, 0, 0, true},  {"a wide of 0", 1, 0, 0, 0, 0, 0, false},
        {"a wide of 2", 0, 2, 2, 0, 0, 0, false},    {"a no-ball of 1", 3, 1, 0, 1, 0, 0, false},
        {"a no-ball of 0", 2, 0, 0, 0, 0, 0, false}, {"three byes", 5, 3, 0, 0, 3, 0, true},
        {"four leg-byes", 9, 4, 0, 0, 0, 4, true},
    };
    for (const ExtrasCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Never out and never a stroke: Random(odds), Random(150), Random(80), then Random(1000) for extras.
        const uint32_t seed = testing::SeedWhere([&](std::mt19937& e) {
            for (int ball = 0; ball < 6; ++ball) {
                if (e() % kNeverOut < 12) return false;
                e.discard(2);
                const bool extras = Draw(e, 1000) > 965;
                if (extras != (ball == 2 && c.Kind >= 0)) return false;
                if (extras) {
                    if (Draw(e, 10) != c.Kind) return false;
                    if (Draw(e, c.Kind == 2 || c.Kind == 3 ? 2 : 5) != c.Amount) return false;
                }
            }
            return true;
        });
        auto doc = Over(FirstClass, seed);
        MatchState& m = doc->Match;
        InningsCard& card = m.Innings[1];
        // A tiny average against a huge strike rate is never out, and with poor form on a slow pitch he
        // never plays a stroke; an economy of 0 gives no second chance.
        testing::SetBattingAverage(*doc, 0.001);
        testing::SetBowler(*doc, 7, 1e15, 0);
        m.TeamForm[0] = -1;
        doc->Pitch[0].Pace = 0;
        BowlOver(*doc);
        EXPECT_EQ(card.Wides, c.Wides);
        EXPECT_EQ(card.NoBalls, c.NoBalls);
        EXPECT_EQ(card.Byes, c.Byes);
        EXPECT_EQ(card.LegByes, c.LegByes);
        EXPECT_EQ(card.Extras, c.Amount);
        EXPECT_EQ(card.Runs, c.Amount);
        EXPECT_EQ(card.Figures[7].Overs, 1);
        EXPECT_EQ(card.Figures[7].Maidens, c.Maiden ? 1 : 0);
        EXPECT_EQ(card.Figures[7].Runs, c.Wides + c.NoBalls);
        EXPECT_EQ(m.Striker, 0) << "extras never change the strike";
        EXPECT_EQ(card.BallsFaced[0], 6) << "extras never add a delivery";
    }
}

TEST(BowlOver, OneDayAggressionIsSetBeforeEveryOver) {
    auto doc = Over(OneDay, 2);
    MatchState& m = doc->Match;
    m.Innings[1].Overs = 10;
    m.Innings[1].Wickets = 2;
    testing::SetBattingAverage(*doc, 1e6);
    testing::SetBowler(*doc, 7, 1e12, 50);
    BowlOver(*doc);
    EXPECT_FLOAT_EQ(m.Aggression, 80.0f / 45.0f);
    BowlOver(*doc);
    EXPECT_EQ(m.Innings[1].BowlersUsedCount, 1) << "a bowler is listed once, at his first over";
    EXPECT_EQ(m.Innings[1].Figures[7].Overs, 2);
}

struct PhaseCase {
    const char* What;
    int MatchType, Overs, Balls, Form, Pace;
    double Average;
    int Range;  // the first draw of the scoring test; the stroke is played when it is 45 or less
};

// Each case puts 5 x form + bat + settle at 45.5.
const PhaseCase kPhases[] = {
    {"one-day opening overs: overs + balls / 4", OneDay, 14, 6, 0, 5, 30, 90},
    {"one-day middle overs: overs / 2 - 15 + balls / 4", OneDay, 15, 6, 0, 5, 52, 100},
    {"one-day middle overs, odd over", OneDay, 39, 6, 0, 5, 40, 100},
    {"one-day last fifth: overs + balls / 2", OneDay, 40, 6, 0, 5, 2.5, 80},
    {"multi-innings: balls / 5 while under 50", FirstClass, 0, 12, 2, 7, 31.5, 150},
    {"multi-innings: 10 from 50 balls", TestMatch, 0, 50, -1, 3, 42.5, 150},
};

TEST(ScoringTest, PhaseDecidesTheDrawAndTheSettle) {
    for (const PhaseCase& c : kPhases) {
        SCOPED_TRACE(c.What);
        for (bool stroke : {true, false}) {
            // The stroke's draw tells the ranges apart; then a six (one-day) or a six (multi-innings).
            const uint32_t seed = testing::SeedWhere([&](std::mt19937& e) {
                const uint32_t v = e();
                if ((static_cast<int>(v % c.Range) <= 45) != stroke) return false;
                for (int other : {80, 90, 100, 150}) {
                    if (other != c.Range && (static_cast<int>(v % other) <= 45) == stroke) return false;
                }
                return c.MatchType == OneDay ? Draw(e, 102) > 97 : Draw(e, 100) >= 99;
            });
            auto doc = Over(c.MatchType, seed);
            MatchState& m = doc->Match;
            m.Aggression = 0;
            m.Innings[1].Overs = c.Overs;
            m.Innings[1].BallsFaced[0] = c.Balls;
            m.TeamForm[0] = c.Form;
            doc->Pitch[0].Pace = c.Pace;
            doc->CareerFigures[0][0][BattingAverage] = c.Average;
            testing::SetBowler(*doc, 7, 50, 0);  // economy 0: no stroke off the second draw
            EXPECT_EQ(ScoringTest(*doc), stroke ? 6 : 0);
            EXPECT_EQ(doc->Rng.Draws(), 2u);
        }
    }
}

struct RunsCase {
    int Shift;  // BoundaryShift; unused for multi-innings
    int Draw;
    int Runs;
};

TEST(ScoringTest, RunsOfAStroke) {
    // One-day thresholds for B = 2: 6 above 97, 4 above 86, 3 above 82, 2 above 69, 1 above 64.
    // For B = -7 (B / 2 is -3): 6 above 93, 4 above 77, 3 above 73, 2 above 51, 1 above 46.
    const RunsCase oneDay[] = {{2, 98, 6},  {2, 97, 4},  {2, 87, 4},  {2, 86, 3},  {2, 83, 3},
                               {2, 82, 2},  {2, 70, 2},  {2, 69, 1},  {2, 65, 1},  {2, 64, 0},
                               {-7, 94, 6}, {-7, 93, 4}, {-7, 78, 4}, {-7, 77, 3}, {-7, 74, 3},
                               {-7, 73, 2}, {-7, 52, 2}, {-7, 51, 1}, {-7, 47, 1}, {-7, 46, 0}};
    const RunsCase multi[] = {{0, 99, 6}, {0, 98, 4}, {0, 91, 4}, {0, 90, 3}, {0, 88, 3}, {0, 87, 2},
                              {0, 81, 2}, {0, 80, 1}, {0, 71, 1}, {0, 70, 0}, {0, 0, 0}};
    for (int matchType : {OneDay, FirstClass}) {
        for (const RunsCase& c :
             matchType == OneDay ? std::span<const RunsCase>(oneDay) : std::span<const RunsCase>(multi)) {
            const int range = matchType == OneDay ? 102 : 100;
            const uint32_t seed = testing::SeedWhere([&](std::mt19937& e) {
                e.discard(1);
                return Draw(e, range) == c.Draw;
            });
            auto doc = Over(matchType, seed);
            doc->Match.BoundaryShift = c.Shift;
            doc->Match.ShotRange = 102;
            testing::SetBattingAverage(*doc, 1e6);
            testing::SetBowler(*doc, 7, 50, 0);
            EXPECT_EQ(ScoringTest(*doc), c.Runs) << matchType << " shift " << c.Shift << " draw " << c.Draw;
        }
    }
}

}  // namespace
}  // namespace creaseby
