// SPDX-License-Identifier: GPL-3.0-or-later
// The toss, and how a match is started from the chosen sides and elevens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "season/season_updates.h"
#include "tests/engine_support.h"

namespace creaseby {
namespace {

using testing::Draw;

struct TossCase {
    int Coin;     // the third draw of the match, Random(10)
    int Wording;  // the fourth, Random(10)
    bool HomeBatsFirst;
    const char* Text;
};

TEST(Toss, CoinAndWordingAreTheThirdAndFourthDraws) {
    const TossCase cases[] = {
        {4, 9, false, "Northshire won the toss and put Southmoor in to bat first"},
        {4, 0, false, "Southmoor won the toss and chose to bat"},
        {0, 8, false, "Northshire won the toss and put Southmoor in to bat first"},
        {5, 7, true, "Northshire won the toss and chose to bat"},
        {9, 8, true, "Southmoor won the toss and put Northshire in to bat first"},
    };
    for (const TossCase& c : cases) {
        SCOPED_TRACE(c.Text);
        int homeForm = 0, awayForm = 0;
        const uint32_t seed = testing::SeedWhere([&](std::mt19937& e) {
            homeForm = Draw(e, 5) - 1;
            awayForm = Draw(e, 5) - 1;
            return Draw(e, 10) == c.Coin && Draw(e, 10) == c.Wording;
        });
        ASSERT_NE(seed, 0u);
        auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
        testing::LoadFixtureTeams(*doc, FirstClass, 2);
        MatchState& m = doc->Match;
        m.HomeTeam = 0;
        m.AwayTeam = 1;
        SeasonUpdates updates(*doc);
        Toss(*doc, updates);
        EXPECT_EQ(m.TeamForm[0], homeForm);
        EXPECT_EQ(m.TeamForm[1], awayForm);
        EXPECT_EQ(m.BattingSide, c.HomeBatsFirst ? 0 : 1);
        EXPECT_EQ(m.BattingTeamOf[1], m.BattingSide);
        EXPECT_EQ(m.FieldingSide, c.HomeBatsFirst ? 1 : 0);
        EXPECT_EQ(m.FieldingTeamOf[1], m.FieldingSide);
        EXPECT_EQ(m.LastHomeTeam, 0);
        EXPECT_EQ(m.LastAwayTeam, 1);
        EXPECT_STREQ(m.TossText, c.Text);
        EXPECT_EQ(doc->Rng.Draws(), 4u);
    }
}

TEST(StartMatch, WritesTheSidesAndTheirElevensOnly) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 5u);
    testing::LoadFixtureTeams(*doc, FirstClass, 3);
    MatchState& m = doc->Match;
    for (int s = 0; s < kElevenSize; ++s) m.Elevens[2][s] = 20 - s;
    const int32_t home[11] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const int32_t away[11] = {0, 1, 2, 3, 4, 5, 13, 7, 8, 9, 12};
    PlayMatch(*doc, 2, 0, home, away, 2, 1, 20);
    EXPECT_EQ(m.HomeTeam, 2);
    EXPECT_EQ(m.AwayTeam, 0);
    EXPECT_EQ(m.SelectionMode[0], 2);
    EXPECT_EQ(m.SelectionMode[1], 1);
    for (int s = 0; s < kElevenSize; ++s) {
        EXPECT_EQ(m.Elevens[2][s], home[s]);
        EXPECT_EQ(m.Elevens[0][s], away[s]);
        EXPECT_EQ(m.Elevens[1][s], 0) << "a side that did not play keeps its eleven";
    }
    // A multi-innings match leaves the one-day length alone.
    EXPECT_EQ(m.OversPerInnings, 50);
    EXPECT_EQ(m.CurrentInnings, 4);
    EXPECT_NE(m.ResultText[0], '\0');
}

TEST(StartMatch, OneDayMatchTakesItsLength) {
    for (int overs : {10, 20, 60}) {
        auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 5u);
        testing::LoadFixtureTeams(*doc, OneDay, 2);
        const int32_t eleven[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        PlayMatch(*doc, 0, 1, eleven, eleven, 0, 0, overs);
        EXPECT_EQ(doc->Match.OversPerInnings, overs);
        EXPECT_EQ(doc->Match.CurrentInnings, 2);
        EXPECT_LE(doc->Match.Innings[1].Overs, overs);
    }
}

TEST(StartMatch, RefusesSidesOrPlayersOutsideTheTables) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 5u);
    testing::LoadFixtureTeams(*doc, OneDay, 2);
    const int32_t good[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const int32_t bad[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 25};
    PlayMatch(*doc, 0, 25, good, good, 0, 0, 50);
    PlayMatch(*doc, -1, 1, good, good, 0, 0, 50);
    PlayMatch(*doc, 0, 0, good, good, 0, 0, 50);
    PlayMatch(*doc, 0, 1, good, bad, 0, 0, 50);
    EXPECT_EQ(doc->Rng.Draws(), 0u);
    EXPECT_EQ(doc->Match.Elevens[1][10], 0);
    EXPECT_EQ(doc->Match.TossText[0], '\0');
}

}  // namespace
}  // namespace creaseby
