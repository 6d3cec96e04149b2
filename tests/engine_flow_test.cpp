// SPDX-License-Identifier: GPL-3.0-or-later
// The innings flow: follow-on, change of sides, fourth-innings target, bonus points, running out of time.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "engine/engine.h"
#include "season/season_updates.h"
#include "tests/engine_support.h"

namespace creaseby {
namespace {

TEST(FollowOn, IsDueOnlyBeyondTheMargin) {
    struct Case {
        int MatchType, First, Second;
        bool Due;
    } cases[] = {
        {FirstClass, 400, 249, true}, {FirstClass, 400, 250, false}, {FirstClass, 151, 0, true},
        {FirstClass, 150, 0, false},  {TestMatch, 400, 199, true},   {TestMatch, 400, 200, false},
        {TestMatch, 400, 249, false}, {FirstClass, 100, 300, false},
    };
    for (const Case& c : cases) {
        auto doc = std::make_unique<CCreaseby4Doc>();
        doc->MatchType = c.MatchType;
        doc->Match.InningsTotal[1] = c.First;
        doc->Match.InningsTotal[2] = c.Second;
        EXPECT_EQ(FollowOnDue(*doc), c.Due) << c.MatchType << " " << c.First << " v " << c.Second;
    }
}

TEST(ChangeOver, SidesAndInningsCountAfterEachInnings) {
    struct Case {
        const char* What;
        int Innings, FollowOn, MatchOver, Total1, Total2, Total3;
        bool SameSideBats, AnotherInnings;
        int Target;  // fourth-innings target, checked after innings 3
    } cases[] = {
        {"after innings 1", 1, 0, 0, 300, 0, 0, false, true, 0},
        {"follow-on after innings 2", 2, 1, 0, 400, 249, 0, true, true, 0},
        {"out of time in innings 2", 2, 0, 1, 400, 300, 0, false, false, 0},
        {"follow-on side still behind", 3, 1, 0, 400, 150, 249, true, false, 0},
        {"follow-on side exactly level", 3, 1, 0, 400, 150, 250, false, true, 1},
        {"follow-on side ahead", 3, 1, 0, 400, 150, 300, false, true, 51},
        {"no follow-on, innings 1 and 3 equal innings 2", 3, 0, 0, 200, 350, 150, false, true, 1},
        {"no follow-on, beaten by an innings", 3, 0, 0, 200, 400, 150, false, false, -49},
        {"out of time in innings 3", 3, 0, 1, 200, 300, 250, false, false, 151},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto doc = std::make_unique<CCreaseby4Doc>();
        doc->MatchType = FirstClass;
        MatchState& m = doc->Match;
        m.CurrentInnings = c.Innings;
        m.BattingSide = 3;
        m.FieldingSide = 8;
        m.FollowOn = c.FollowOn;
        m.MatchOver = c.MatchOver;
        m.AllOut = 1;
        m.InningsCount = c.Innings;
        m.InningsTotal[1] = c.Total1;
        m.InningsTotal[2] = c.Total2;
        m.InningsTotal[3] = c.Total3;
        ChangeOver(*doc);
        EXPECT_EQ(m.BattingSide, c.SameSideBats ? 3 : 8);
        EXPECT_EQ(m.FieldingSide, c.SameSideBats ? 8 : 3);
        EXPECT_EQ(m.BattingTeamOf[c.Innings + 1], m.BattingSide);
        EXPECT_EQ(m.FieldingTeamOf[c.Innings + 1], m.FieldingSide);
        EXPECT_EQ(m.AllOut, 0);
        EXPECT_EQ(m.InningsCount, c.Innings + (c.AnotherInnings ? 1 : 0));
        if (c.Innings == 3) {
            EXPECT_EQ(FourthInningsTarget(*doc), c.Target);
        }
    }
}

TEST(BonusPoints, FollowRunsAndWicketsOfTheInnings) {
    struct Case {
        int Runs, Wickets, Batting, Bowling;
    } cases[] = {
        {0, 0, 0, 0},   {149, 1, 0, 0}, {199, 2, 0, 0}, {200, 3, 1, 1}, {249, 4, 1, 1},  {250, 5, 2, 2},
        {300, 6, 3, 2}, {350, 7, 4, 3}, {399, 8, 4, 3}, {400, 9, 4, 4}, {612, 10, 4, 4},
    };
    for (const Case& c : cases) {
        auto doc = std::make_unique<CCreaseby4Doc>();
        AwardBonusPoints(*doc, 2, c.Runs, c.Wickets);
        EXPECT_EQ(doc->Match.BattingBonus[1], c.Batting) << c.Runs;
        EXPECT_EQ(doc->Match.BowlingBonus[1], c.Bowling) << c.Wickets;
    }
}

// Batsmen who score from nearly every ball and are never out, against a bowler who cannot take a wicket.
void MakeUnbowlable(CCreaseby4Doc& doc) {
    testing::SetBattingAverage(doc, 1e6);
    for (int p = 0; p < kMaxPlayers; ++p) doc.CareerFigures[doc.Match.FieldingSide][p][StrikeRate] = 1e12;
}

TEST(MultiInningsInnings, EndsWithTheOverInWhichTheMatchRunsOutOfTime) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 9u);
    testing::SetUpInnings(*doc, TestMatch, 2);
    MakeUnbowlable(*doc);
    MatchState& m = doc->Match;
    m.OversLeft = 6;
    PlayMultiInningsInnings(*doc);
    EXPECT_EQ(m.Innings[2].Overs, 5);
    EXPECT_EQ(m.OversLeft, 1);
    EXPECT_EQ(m.MatchOver, 1);
    EXPECT_EQ(m.Innings[2].Declared, 0);
}

TEST(MultiInningsInnings, LongFirstClassInningsScoresBonusPointsAtTheLimit) {
    // A declaration point of 170 overs or more: the innings runs well past the bonus-points limit.
    const uint32_t seed = testing::SeedWhere([](std::mt19937& e) {
        e.discard(3);
        return testing::Draw(e, 10) < 5;
    });
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
    testing::SetUpInnings(*doc, FirstClass, 1);
    MakeUnbowlable(*doc);
    MatchState& m = doc->Match;
    m.BattingBonus[0] = 9;
    m.BowlingBonus[0] = 9;
    PlayMultiInningsInnings(*doc);
    EXPECT_GE(m.DeclareAfter[1], 170);
    EXPECT_GT(m.Innings[1].Overs, 170);
    EXPECT_EQ(m.Innings[1].Declared, 1);
    EXPECT_EQ(m.BattingBonus[0], 4);
    EXPECT_EQ(m.BowlingBonus[0], 0);
}

TEST(MultiInningsInnings, TestMatchesAwardNoBonusPoints) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 4u);
    testing::SetUpInnings(*doc, TestMatch, 1);
    MakeUnbowlable(*doc);
    doc->Match.OversLeft = 30;
    doc->Match.BattingBonus[0] = doc->Match.BowlingBonus[0] = 9;
    PlayMultiInningsInnings(*doc);
    EXPECT_EQ(doc->Match.BattingBonus[0], 9);
    EXPECT_EQ(doc->Match.BowlingBonus[0], 9);
}

TEST(MultiInningsInnings, DeclarationPointDrawsInOrder) {
    // a, b, c, e, then the spread draw: 170 + Random(spread) when e < 5, else 170 - 1.3 x Random(spread).
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 e(seed);
        e.discard(2);
        const int c = testing::Draw(e, 8);
        const int spread = c * c + 1;
        const int side = testing::Draw(e, 10);
        const int x = testing::Draw(e, spread);
        const int expected = side < 5 ? 170 + x : static_cast<int>(170 - 1.3 * x);

        auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
        testing::SetUpInnings(*doc, TestMatch, 1);
        MakeUnbowlable(*doc);
        doc->Match.OversLeft = 3;
        PlayMultiInningsInnings(*doc);
        EXPECT_EQ(doc->Match.DeclareAfter[1], expected) << seed;
    }
}

// Batsmen who can neither score off the bat nor get out: the score stands still apart from extras.
void MakeStatic(CCreaseby4Doc& doc) {
    testing::SetBattingAverage(doc, -1e6);
    for (int p = 0; p < kMaxPlayers; ++p) {
        doc.CareerFigures[doc.Match.FieldingSide][p][StrikeRate] = -1e12;
        doc.CareerFigures[doc.Match.FieldingSide][p][Economy] = -1;
    }
}

TEST(MultiInningsInnings, DeclarationsWaitForMilestonesTheLeadAndTheTimeLeft) {
    struct Case {
        const char* What;
        int Innings;
        int OpenerRuns;    // the opener's score, which does not change
        int FirstInnings;  // runs of innings 1, for an innings 2
        int Lead;          // innings 1 - innings 2, for an innings 3
        int FollowOn;
        int OversLeftAbove;  // OversLeft at the start, above a + 30 (innings 3) or 260
        int DeclaredAfter;   // overs after which the innings is declared, 0 when it runs out of time
    } cases[] = {
        {"84 is not near a hundred", 1, 84, 0, 0, 0, 0, -1},
        {"85 is near", 1, 85, 0, 0, 0, 0, 0},
        {"99 is near", 1, 99, 0, 0, 0, 0, 0},
        {"100 is past it", 1, 100, 0, 0, 0, 0, -1},
        {"184 is not near two hundred", 1, 184, 0, 0, 0, 0, -1},
        {"185 is near", 1, 185, 0, 0, 0, 0, 0},
        {"199 is near", 1, 199, 0, 0, 0, 0, 0},
        {"200 is past it", 1, 200, 0, 0, 0, 0, -1},
        {"innings 2 ahead", 2, 0, 0, 0, 0, 0, -1},
        {"innings 2 behind", 2, 0, 100000, 0, 0, 0, 0},
        {"innings 3 far ahead", 3, 0, 0, 100000, 0, 370, 1},
        {"innings 3 near a hundred", 3, 90, 0, 100000, 0, 370, 0},
        {"innings 3 after a follow-on", 3, 0, 0, 100000, 1, 370, 0},
        {"innings 3 with too little time", 3, 0, 0, 100000, 0, 1, 0},
        {"innings 3 not far enough ahead", 3, 0, 0, 0, 0, 370, 0},
    };
    for (uint32_t seed : {5u, 6u}) {
        std::mt19937 e(seed);
        const int a = testing::Draw(e, 50);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.What) + ", seed " + std::to_string(seed));
            auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
            testing::SetUpInnings(*doc, TestMatch, c.Innings);
            MakeStatic(*doc);
            MatchState& m = doc->Match;
            m.Innings[c.Innings].BatsmanRuns[0] = c.OpenerRuns;
            m.Innings[1].Runs = m.InningsTotal[1] = c.FirstInnings + c.Lead;
            m.InningsTotal[2] = c.FirstInnings;
            m.FollowOn = c.FollowOn;
            const int oversLeft = c.Innings == 3 ? a + 30 + c.OversLeftAbove : 260;
            m.OversLeft = oversLeft;
            PlayMultiInningsInnings(*doc);
            const InningsCard& card = m.Innings[c.Innings];
            if (c.DeclaredAfter == 0) {
                EXPECT_EQ(card.Declared, 0);
                EXPECT_EQ(card.Overs, oversLeft - 1);
            } else {
                EXPECT_EQ(card.Declared, 1);
                // Innings 1 and 2 declare after the first over beyond the drawn declaration point.
                EXPECT_EQ(card.Overs, c.DeclaredAfter > 0 ? c.DeclaredAfter : m.DeclareAfter[c.Innings] + 1);
            }
        }
    }
}

TEST(OneDayMatch, DrawsTheShiftTheRangeAndTheDivisorFirst) {
    // The length moves both by (overs - 50) / 5, which truncates towards zero: 47 overs move nothing.
    struct Case {
        int Overs, Move;
    } cases[] = {{50, 0}, {10, -8}, {23, -5}, {47, 0}, {46, 0}, {45, -1}, {55, 1}, {60, 2}};
    for (const Case& c : cases) {
        for (uint32_t seed : {11u, 12u, 13u}) {
            std::mt19937 e(seed);
            const int shift = testing::Draw(e, 5);
            const int range = testing::Draw(e, 5);
            const int divisor = testing::Draw(e, 15);
            auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
            testing::SetUpInnings(*doc, OneDay, 1);
            doc->Match.OversPerInnings = c.Overs;
            SeasonUpdates updates(*doc);
            PlayOneDayMatch(*doc, updates);
            EXPECT_EQ(doc->Match.BoundaryShift, shift + c.Move) << c.Overs << " overs, seed " << seed;
            EXPECT_EQ(doc->Match.ShotRange, 100 - c.Move + range) << c.Overs << " overs, seed " << seed;
            EXPECT_EQ(doc->Match.WicketDivisor, 38 + divisor) << c.Overs << " overs, seed " << seed;
        }
    }
}

}  // namespace
}  // namespace creaseby
