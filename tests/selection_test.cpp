// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's eleven and the first eleven: who is taken, in which batting order, and which squads are
// refused.
#include "stats/selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "tests/fixtures.h"

namespace creaseby {
namespace {

// A player as selection sees him. A selection weight of -5 weighs 0 whatever the draw, so a squad of such
// players is ordered by index: the walks can then be followed by hand.
struct P {
    double Position, Overs, BowlingOrder, Weight = -5;
};

constexpr double kKeeper = -1;

std::unique_ptr<PlayerData> Squad(int matchType, const std::vector<P>& players, int team = 0) {
    auto d = std::make_unique<PlayerData>();
    *d = PlayerData{};
    d->MatchType = matchType;
    d->TeamCount = team + 1;
    std::snprintf(d->TeamName[team], kTeamNameSize, "%s", "Northshire");
    d->PlayerCount[team] = static_cast<int32_t>(players.size());
    for (size_t p = 0; p < players.size(); ++p) {
        double* c = d->CareerFigures[team][p];
        c[Matches] = 40;
        c[BattingPosition] = players[p].Position;
        c[BattingAverage] = 30;
        c[Overs] = players[p].Overs;
        c[BowlingOrder] = players[p].BowlingOrder;
        c[SelectionWeight] = players[p].Weight;
    }
    return d;
}

using Eleven = std::vector<int32_t>;

struct Picked {
    bool Ok;
    Eleven Players;
    int32_t Keeper;
    uint64_t Draws;
};

Picked Computer(const PlayerData& d, int bowlersToPick, uint32_t seed = 7, int team = 0) {
    RandomSource rng(seed);
    int32_t eleven[kElevenSize];
    std::fill(std::begin(eleven), std::end(eleven), -7);
    int32_t keeper = -7;
    bool ok = ComputerSelection(d, team, bowlersToPick, rng, eleven, keeper);
    return {ok, Eleven(std::begin(eleven), std::end(eleven)), keeper, rng.Draws()};
}

// Fourteen first-class players in index order: two openers, three middle-order batsmen, an all-rounder,
// the keeper, four bowlers, a reserve batsman, a reserve seamer and a reserve keeper.
const std::vector<P> kFirstClass = {
    {1, 0, 20}, {2, 0, 20}, {3, 2, 20},  {4, 0, 20},  {5, 3, 20}, {6, 16, 5}, {7, 0, kKeeper},
    {8, 24, 1}, {9, 22, 2}, {10, 15, 3}, {11, 20, 4}, {3, 0, 20}, {9, 18, 8}, {7, 0, kKeeper},
};

TEST(ComputerSelection, TakesKeeperBowlersOpenersMiddleOrderAndFillersInBattingOrder) {
    auto d = Squad(FirstClass, kFirstClass);
    Picked r = Computer(*d, 4);
    ASSERT_TRUE(r.Ok);
    // Keeper 6; bowlers above 15 overs: 5, 7, 8, 10, and the walk stops there (12 is left out); openers 0
    // and 1; middle order 2, 3, 4; the one filler is 9, the next player not a keeper.
    EXPECT_EQ(r.Players, (Eleven{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(r.Keeper, 6);
    EXPECT_EQ(r.Draws, 14u) << "one draw per player";
}

TEST(ComputerSelection, BowlingLimitDropsByOnePerPass) {
    // Above 15: players 2 and 3. Then 14.5 is above 14 but 14 is not; 14 is above 13; 13 (player 11) is
    // never needed. Players 4 and 5 share a batting place, so their slots show that 5 was taken first.
    auto d = Squad(FirstClass, {{1, 0, 20},
                                {2, 0, 20},
                                {9, 16, 1},
                                {9, 20, 2},
                                {10, 14, 3},
                                {10, 14.5, 4},
                                {8, 0, 20},
                                {3, 0, 20},
                                {4, 0, 20},
                                {5, 0, 20},
                                {7, 0, kKeeper},
                                {11, 13, 5}});
    Picked r = Computer(*d, 4);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Players, (Eleven{0, 1, 7, 8, 9, 10, 6, 2, 3, 5, 4}));
}

TEST(ComputerSelection, OneDayLimitStartsAtFiveAndTakesFiveBowlers) {
    // Above 5 overs: 2, 3, 4 and 6 (6, 8, 10, 5.5); 5 exactly is taken in the next pass, so player 5 bats
    // after player 6 although both have place 11.
    auto d = Squad(OneDay, {{1, 0, 20},
                            {2, 0, 20},
                            {8, 6, 1},
                            {9, 8, 2},
                            {10, 10, 3},
                            {11, 5, 4},
                            {11, 5.5, 5},
                            {3, 4.9, 6},
                            {4, 0, 20},
                            {5, 0, 20},
                            {7, 0, kKeeper},
                            {6, 0, 20}});
    Picked r = Computer(*d, 5);
    ASSERT_TRUE(r.Ok);
    // Player 7 (4.9 overs, batting 3) is not needed as a bowler and comes in as middle order; with the
    // middle order 7, 8, 9 the side is complete and player 11 is left out.
    EXPECT_EQ(r.Players, (Eleven{0, 1, 7, 8, 9, 10, 2, 3, 4, 6, 5}));
}

TEST(ComputerSelection, HeavierPlayersComeFirstAndWeightMinusFiveComesLast) {
    // With seed 7 no draw for these players is 0, so every weight above -5 is positive.
    RandomSource probe(7);
    for (int p = 0; p < 14; ++p) ASSERT_NE(probe.Random(100), 0) << p;

    std::vector<P> players = kFirstClass;
    players[13].Weight = 5;  // the reserve keeper now outweighs the first-choice keeper
    players[12].Weight = 5;  // and the reserve seamer the bowlers of equal weight 0
    auto d = Squad(FirstClass, players);
    Picked r = Computer(*d, 4);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Keeper, 13);
    // Bowlers: 12 first, then 5, 7, 8 by index, so 10 is left out; the filler is 9, since 6 is a keeper
    // and a keeper is no filler.
    Eleven sorted = r.Players;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Eleven{0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 13}));
}

TEST(ComputerSelection, DrawsAreRandomHundredInIndexOrder) {
    // A player's draw decides his place: find the seed's draws, give the weight to the player whose draw
    // is highest among the keepers, and he keeps wicket.
    std::vector<P> players = kFirstClass;
    players[6].Weight = 0;
    players[13].Weight = 0;
    RandomSource probe(11);
    int draws[14];
    for (int& x : draws) x = probe.Random(100);
    ASSERT_NE(draws[6], draws[13]);
    auto d = Squad(FirstClass, players);
    Picked r = Computer(*d, 4, 11);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Keeper, draws[13] > draws[6] ? 13 : 6);
}

TEST(ComputerSelection, OpenerAndMiddleOrderTestsAreOnTheSignedPosition) {
    // Player 0 is a first-eleven tail-ender (-10): below 3.0, so he is the first opener taken.
    std::vector<P> players = kFirstClass;
    players[0] = {-10, 0, 20};
    players[11] = {-9, 0, 20};
    auto d = Squad(FirstClass, players);
    Picked r = Computer(*d, 4);
    ASSERT_TRUE(r.Ok);
    // Openers 0 and 1; middle order 2, 3, 4; filler 9. Player 11 (-9) is not needed.
    // In batting order player 0 has place 10, like player 9; they keep their slot order (0 was taken
    // before 9).
    EXPECT_EQ(r.Players, (Eleven{1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10}));
}

TEST(ComputerSelection, AKeeperCanBeTakenAsBowlerButNotAsFiller) {
    std::vector<P> players = kFirstClass;
    players[13] = {7, 30, kKeeper};  // a keeper who bowls 30 overs a match
    auto d = Squad(FirstClass, players);
    Picked r = Computer(*d, 4);
    ASSERT_TRUE(r.Ok);
    Eleven sorted = r.Players;
    std::sort(sorted.begin(), sorted.end());
    // Bowlers 5, 7, 8 and then 10, 13 in index order: 5, 7, 8, 10 are taken before 13 is reached.
    EXPECT_EQ(sorted, (Eleven{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    players[5].Overs = 0;  // now 13 is needed as a bowler
    players[12].Overs = 0;
    d = Squad(FirstClass, players);
    r = Computer(*d, 4);
    sorted = r.Players;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Eleven{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13}));
}

TEST(ComputerSelection, TooFewOpenersOrMiddleOrderLeaveTheirPlacesToTheFill) {
    // Nobody bats above 7 apart from the keeper; no opener, no middle order.
    std::vector<P> players;
    players.push_back({7, 0, kKeeper});
    for (int p = 1; p < 12; ++p) players.push_back({8.0 + p % 4, p < 5 ? 20.0 : 0.0, 10});
    auto d = Squad(FirstClass, players);
    Picked r = Computer(*d, 4);
    ASSERT_TRUE(r.Ok);
    std::set<int32_t> distinct(r.Players.begin(), r.Players.end());
    EXPECT_EQ(distinct.size(), 11u);
    EXPECT_TRUE(distinct.count(0));
    EXPECT_FALSE(distinct.count(11)) << "the fill takes players in order";
}

TEST(ComputerSelection, SquadOfElevenWithTwoKeepersFieldsAllEleven) {
    std::vector<P> players(kFirstClass.begin(), kFirstClass.begin() + 10);
    players.push_back({7, 0, kKeeper});
    auto d = Squad(FirstClass, players);
    Picked r = Computer(*d, 4);
    ASSERT_TRUE(r.Ok);
    Eleven sorted = r.Players;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Eleven{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(r.Keeper, 6);
}

TEST(ComputerSelection, EndsWhateverTheFiguresHold) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* What;
        double Overs, Position, Weight;
    };
    const Case cases[] = {
        {"overs far below any limit", -1e300, 5, 1}, {"overs not a number", nan, 5, 1},
        {"overs minus infinity", -inf, 5, 1},        {"position not a number", 0, nan, 1},
        {"weight not a number", 0, 5, nan},          {"weight infinite", 30, 5, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<P> players(14, P{c.Position, c.Overs, 20, c.Weight});
        players[3].BowlingOrder = kKeeper;
        auto d = Squad(FirstClass, players);
        for (int bowlers : {4, 5, 25, -3}) {
            Picked r = Computer(*d, bowlers);
            ASSERT_TRUE(r.Ok);
            std::set<int32_t> distinct(r.Players.begin(), r.Players.end());
            EXPECT_EQ(distinct.size(), 11u);
            EXPECT_TRUE(distinct.count(3));
            EXPECT_LT(*distinct.rbegin(), 14);
            EXPECT_GE(*distinct.begin(), 0);
        }
    }
}

TEST(ComputerSelection, RefusesWithoutDrawingWhenNoElevenCanBeFielded) {
    std::vector<P> noKeeper = kFirstClass;
    noKeeper[6].BowlingOrder = 6;
    noKeeper[13].BowlingOrder = -0.5;  // cut towards zero this is 0: no keeper
    std::vector<P> ten(kFirstClass.begin(), kFirstClass.begin() + 10);
    auto squadOfTen = Squad(FirstClass, ten);
    auto keeperless = Squad(FirstClass, noKeeper);
    auto good = Squad(FirstClass, kFirstClass);

    for (const PlayerData* d : {squadOfTen.get(), keeperless.get()}) {
        Picked r = Computer(*d, 4);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Draws, 0u);
        EXPECT_EQ(r.Players, Eleven(11, -7)) << "eleven untouched";
        EXPECT_EQ(r.Keeper, -7) << "keeper untouched";
    }
    EXPECT_FALSE(Computer(*good, 4, 7, -1).Ok);
    EXPECT_FALSE(Computer(*good, 4, 7, 25).Ok);
    // A team beyond the team count is not in the data, whatever its old player count says.
    good->PlayerCount[1] = 14;
    EXPECT_FALSE(Computer(*good, 4, 7, 1).Ok);
    int32_t untouched[kElevenSize] = {};
    EXPECT_FALSE(FirstElevenSelection(*good, 1, untouched));
    EXPECT_EQ(CannotFieldElevenMessage(*good, 1, 0), "The team chosen is not in the player data.");

    EXPECT_EQ(CannotFieldElevenMessage(*squadOfTen, 0, 0),
              "Northshire cannot field an eleven: its squad has 10 players.");
    EXPECT_EQ(CannotFieldElevenMessage(*squadOfTen, 0, 1),
              "Northshire cannot field an eleven: its squad has 10 players.");
    EXPECT_EQ(CannotFieldElevenMessage(*keeperless, 0, 0),
              "Northshire has no wicket-keeper (a player with bowling order -1), so the computer cannot "
              "pick its eleven.");
    EXPECT_EQ(CannotFieldElevenMessage(*keeperless, 0, 1), "") << "the first eleven needs no keeper";
    EXPECT_EQ(CannotFieldElevenMessage(*good, 0, 0), "");
}

TEST(ComputerSelection, SortsTheElevenByTruncatedPlaceKeepingSlotOrderOnTies) {
    // 3.7 (player 2, taken as a bowler) and 3.2 (player 0, middle order) are both place 3: player 2 bats
    // first, as he was taken first, although his index is higher and his position larger.
    std::vector<P> players = kFirstClass;
    players[0] = {3.2, 0, 20};
    players[1] = {2.0, 0, 20};
    players[2] = {3.7, 20, 20};
    auto d = Squad(FirstClass, players);
    Picked r = Computer(*d, 4);
    ASSERT_TRUE(r.Ok);
    // Bowlers 2, 5, 7, 8; the only opener is 1 (3 is not below 3.0); middle order 0, 3, 4; fillers 9, 10.
    EXPECT_EQ(r.Players, (Eleven{1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10}));
}

Eleven FirstEleven(const PlayerData& d, bool* ok = nullptr) {
    int32_t eleven[kElevenSize];
    std::fill(std::begin(eleven), std::end(eleven), -7);
    bool result = FirstElevenSelection(d, 0, eleven);
    if (ok) *ok = result;
    return Eleven(std::begin(eleven), std::end(eleven));
}

TEST(FirstElevenSelection, MarkedPlayersBatMinusOneFirst) {
    // Marked players scattered through the squad, out of order.
    auto d = Squad(FirstClass, {{-5, 0, 20},
                                {3, 0, 20},
                                {-1, 0, 20},
                                {-11, 20, 1},
                                {-2, 0, 20},
                                {-3, 0, 20},
                                {-4, 0, 20},
                                {9, 0, 20},
                                {-6, 0, 20},
                                {-7, 0, kKeeper},
                                {-9, 20, 2},
                                {-8, 20, 3},
                                {-10, 20, 4}});
    bool ok = false;
    EXPECT_EQ(FirstEleven(*d, &ok), (Eleven{2, 4, 5, 6, 0, 8, 9, 11, 10, 12, 3}));
    EXPECT_TRUE(ok);
}

TEST(FirstElevenSelection, SortIsOnTheSignedValueUntruncated) {
    std::vector<P> players;
    for (int p = 0; p < 11; ++p) players.push_back({-(p + 1.0), 0, 20});
    players[0].Position = -1.5;
    players[1].Position = -1.2;  // -1.2 is above -1.5: he bats first
    auto d = Squad(FirstClass, players);
    EXPECT_EQ(FirstEleven(*d), (Eleven{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(FirstElevenSelection, TooFewMarkedAreMadeUpFromTheSquadInOrder) {
    // Nine marked; the first two unmarked players (1 and 3) bat after them, in their usual places.
    auto d = Squad(FirstClass, {{-1, 0, 20},
                                {9, 0, 20},
                                {-2, 0, 20},
                                {4, 0, 20},
                                {-3, 0, 20},
                                {-4, 0, 20},
                                {-5, 0, 20},
                                {-6, 0, 20},
                                {-7, 0, kKeeper},
                                {-8, 20, 1},
                                {-9, 20, 2},
                                {2, 0, 20}});
    EXPECT_EQ(FirstEleven(*d), (Eleven{0, 2, 4, 5, 6, 7, 8, 9, 10, 3, 1}));
}

TEST(FirstElevenSelection, MoreThanElevenMarkedTakesTheFirstElevenInSquadOrder) {
    std::vector<P> players;
    for (int p = 0; p < 13; ++p) players.push_back({-(13.0 - p), 0, 20});
    auto d = Squad(FirstClass, players);
    // Players 0..10 carry -13..-3; in batting order -3 (player 10) first.
    EXPECT_EQ(FirstEleven(*d), (Eleven{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST(FirstElevenSelection, FixtureSquadGivesItsMarkedEleven) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    testing::LoadFixtureTeams(*doc, FirstClass, 2);
    int32_t eleven[kElevenSize];
    ASSERT_TRUE(FirstElevenSelection(*doc, 1, eleven));
    EXPECT_EQ(Eleven(std::begin(eleven), std::end(eleven)), (Eleven{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(FirstElevenSelection, RefusesASquadOfFewerThanEleven) {
    std::vector<P> players;
    for (int p = 0; p < 10; ++p) players.push_back({-(p + 1.0), 0, 20});
    auto d = Squad(FirstClass, players);
    bool ok = true;
    EXPECT_EQ(FirstEleven(*d, &ok), Eleven(11, -7));
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace creaseby
