// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing the match state: what a new match clears, and what clearing the document clears.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/engine.h"
#include "season/season_updates.h"
#include "tests/engine_support.h"

namespace creaseby {
namespace {

void FillWithJunk(MatchState& m) {
    std::memset(&m, 7, sizeof m);
}

TEST(ResetMatchState, ClearsTheCardsAndTheMatchFlags) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    MatchState& m = doc->Match;
    FillWithJunk(m);
    m.CurrentInnings = 0;
    doc->StateSaved = 1;
    ResetMatchState(*doc);

    EXPECT_EQ(doc->StateSaved, 0);
    for (int i = 0; i < kInningsSlots; ++i) {
        const InningsCard& card = m.Innings[i];
        EXPECT_EQ(card.AttackSize, 0);
        EXPECT_EQ(card.BowlersUsedCount, 0);
        EXPECT_EQ(card.Wickets, 0);
        EXPECT_EQ(card.Runs, 0);
        EXPECT_EQ(card.Attack[10], 0);
        EXPECT_EQ(card.BowlersUsed[3], 0);
        EXPECT_EQ(card.FallOfWicket[9], 0);
        EXPECT_EQ(card.BatsmanRuns[24], 0);
        EXPECT_EQ(card.BallsFaced[0], 0);
        EXPECT_EQ(card.Figures[12].Runs, 0);
        EXPECT_EQ(card.Figures[12].Balls, 0);
        EXPECT_EQ(card.ScoreMark[5] + card.FallOfWicketMark[5] + card.FiguresMark[5], 0);
        EXPECT_EQ(card.HowOut[3][0], '\0');
        EXPECT_EQ(m.InningsTotal[i], 0);
        // Each innings sets these again when it starts.
        EXPECT_EQ(card.Extras, 0x07070707);
        EXPECT_EQ(card.Overs, 0x07070707);
        if (i > 0) {
            EXPECT_EQ(card.Declared, 0x07070707);
        }
    }
    EXPECT_EQ(m.Innings[0].Declared, 0);
    EXPECT_EQ(m.Stamina[24] + m.Freshness[0] + m.SpellLeft[13], 0);
    EXPECT_EQ(m.MatchWickets[24][24], 0);
    EXPECT_EQ(m.PlanSpell[10], 0);
    EXPECT_EQ(m.MomScore[3][4], 0);
    EXPECT_EQ(m.AllOut + m.MatchOver + m.FollowOn, 0);
    EXPECT_EQ(m.Winner, -1);
    EXPECT_EQ(m.InningsCount, 1);
    EXPECT_EQ(m.Aggression, 0.0f);
    // The sides, the toss and the one-day draws belong to the match being started.
    EXPECT_EQ(m.BattingSide, 0x07070707);
    EXPECT_EQ(m.TeamForm[0], 0x07070707);
    EXPECT_EQ(m.WicketDivisor, 0x07070707);
}

TEST(ClearAll, ClearsTheMatchButKeepsElevensAndOneDayFields) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    MatchState& m = doc->Match;
    FillWithJunk(m);
    doc->ClearAll();
    EXPECT_EQ(m.HomeTeam, 0);
    EXPECT_EQ(m.AwayTeam, 1);
    EXPECT_EQ(m.Winner, 0);
    EXPECT_EQ(m.InningsCount + m.CurrentInnings + m.Target + m.MatchLength + m.OversLeft, 0);
    EXPECT_EQ(m.Keeper + m.Striker + m.BatsmanA + m.BatsmanB + m.Bowler + m.PreviousBowler, 0);
    EXPECT_EQ(m.TeamForm[24] + m.SpellLeft[24] + m.BallsToHundred[24] + m.MomScore[24][24], 0);
    EXPECT_EQ(m.BattingBonus[1] + m.BowlingBonus[1] + m.DeclareAfter[4] + m.InningsTotal[4], 0);
    EXPECT_EQ(m.Innings[4].Runs + m.Innings[4].Figures[24].Overs + m.Innings[2].Declared, 0);
    EXPECT_EQ(m.Innings[1].HowOut[0][0], '\0');
    EXPECT_EQ(m.TossText[0] + m.ResultText[0] + m.ManOfTheMatch[0], 0);
    EXPECT_EQ(m.Elevens[3][4], 0x07070707);
    EXPECT_EQ(m.SelectionMode[1], 0x07070707);
    EXPECT_EQ(m.LastHomeTeam, 0x07070707);
    EXPECT_EQ(m.OversPerInnings, 0x07070707);
    EXPECT_EQ(m.Stamina[3], 0x07070707);
    EXPECT_EQ(m.Freshness[3], 0x07070707);
    EXPECT_EQ(m.BowlingPlan[100], 0x07070707);
    EXPECT_EQ(m.ShotRange, 0x07070707);
}

TEST(ResetMatchState, OneDayAfterMultiInningsMatchShowsNoDeclarationsAndEmptyLaterInnings) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 3u);
    testing::LoadFixtureTeams(*doc, FirstClass, 2);
    const int32_t eleven[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    PlayMatch(*doc, 0, 1, eleven, eleven, 0, 0, 50);
    // As an earlier match with declarations in both first innings would leave them.
    doc->Match.Innings[1].Declared = doc->Match.Innings[2].Declared = 1;
    testing::LoadFixtureTeams(*doc, OneDay, 2);
    PlayMatch(*doc, 0, 1, eleven, eleven, 0, 0, 50);
    const MatchState& m = doc->Match;
    for (int i : {3, 4}) {
        EXPECT_EQ(m.Innings[i].Runs, 0);
        EXPECT_EQ(m.Innings[i].Wickets, 0);
        EXPECT_EQ(m.Innings[i].HowOut[0][0], '\0');
    }
    for (int i : {1, 2}) {
        const InningsCard& card = m.Innings[i];
        EXPECT_EQ(card.Declared, 0);
        for (int p = 11; p < kMaxPlayers; ++p) {
            EXPECT_STREQ(card.HowOut[p], kNotOutText);
            EXPECT_EQ(card.BallsFaced[p] + card.BatsmanRuns[p] + card.Figures[p].Overs, 0);
        }
    }
}

}  // namespace
}  // namespace creaseby
