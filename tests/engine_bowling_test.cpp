// SPDX-License-Identifier: GPL-3.0-or-later
// Bowling decisions: the attack and its order, the keeper, spells and the next bowler, the one-day plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "tests/engine_support.h"

namespace creaseby {
namespace {

using testing::Draw;

constexpr int kField = 1;  // the fielding side of SetUpInnings

void SetFigures(CCreaseby4Doc& doc, int player, double overs, double bowlingOrder) {
    doc.CareerFigures[kField][player][Overs] = overs;
    doc.CareerFigures[kField][player][BowlingOrder] = bowlingOrder;
}

std::vector<int> Attack(const CCreaseby4Doc& doc) {
    const InningsCard& card = doc.Match.Innings[doc.Match.CurrentInnings];
    return std::vector<int>(card.Attack, card.Attack + card.AttackSize);
}

// Nobody bowls but the players given; every bowling order 20 (no equal pairs among the bowlers below).
std::unique_ptr<CCreaseby4Doc> Innings(int matchType, uint32_t seed) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
    testing::SetUpInnings(*doc, matchType, 1);
    for (int p = 0; p < kMaxPlayers; ++p) SetFigures(*doc, p, 0, 20 + p);
    return doc;
}

TEST(ChooseAttack, MultiInningsTakesEveryoneOverOneOverAMatchInBowlingOrder) {
    auto doc = Innings(FirstClass, 1);
    SetFigures(*doc, 2, 1.0, 1);  // exactly one over a match is not enough
    SetFigures(*doc, 3, 1.5, 6);
    SetFigures(*doc, 5, 20, 2);
    SetFigures(*doc, 8, 18, -1);  // a keeper who bowls
    SetFigures(*doc, 10, 25, 3);
    ChooseAttack(*doc);
    EXPECT_EQ(Attack(*doc), (std::vector<int>{8, 5, 10, 3}));
    EXPECT_EQ(doc->Rng.Draws(), 0u) << "no equal neighbours, no draws";
}

TEST(ChooseAttack, EqualNeighboursChangePlacesWhenTheDrawExceeds25) {
    int swaps = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        std::mt19937 e(seed);
        const int first = Draw(e, 100), second = Draw(e, 100);
        // Three bowlers of equal order in slots 3, 5, 9: the one carried back by a swap meets the next.
        std::vector<int> expected = {3, 5, 9};
        if (first > 25) std::swap(expected[0], expected[1]);
        if (second > 25) std::swap(expected[1], expected[2]);
        swaps += first > 25 ? 1 : 0;

        auto doc = Innings(TestMatch, seed);
        SetFigures(*doc, 9, 20, 4);
        SetFigures(*doc, 3, 20, 4);
        SetFigures(*doc, 5, 20, 4);
        SetFigures(*doc, 1, 20, 1);
        ChooseAttack(*doc);
        std::vector<int> order = Attack(*doc);
        ASSERT_EQ(order.size(), 4u);
        EXPECT_EQ(order[0], 1);
        EXPECT_EQ(std::vector<int>(order.begin() + 1, order.end()), expected) << seed;
    }
    EXPECT_GT(swaps, 120);
    EXPECT_LT(swaps, 175);
}

TEST(ChooseAttack, EmptyMultiInningsAttackCallsOnEveryoneButTheKeeper) {
    auto doc = Innings(FirstClass, 1);
    SetFigures(*doc, 6, 0, -1);
    SetFigures(*doc, 4, 1.0, 3);
    ChooseAttack(*doc);
    EXPECT_EQ(Attack(*doc), (std::vector<int>{4, 0, 1, 2, 3, 5, 7, 8, 9, 10}));
}

TEST(ChooseAttack, OneDayDrawsPerSlotThenLowersTheThreshold) {
    // Slots 0..2 always join (10 + draw > 6); slots 4, 7 and 9 (4.5 overs) only with a draw of 2 or more.
    // The draws below give them 0 or 1, so the threshold falls from 5: all three pass 4 together, making six.
    const uint32_t seed = testing::SeedWhere([](std::mt19937& e) {
        for (int s = 0; s < kElevenSize; ++s) {
            const int d = Draw(e, 5);
            if ((s == 4 || s == 7 || s == 9) && d >= 2) return false;
        }
        return true;
    });
    auto doc = Innings(OneDay, seed);
    for (int p : {0, 1, 2}) SetFigures(*doc, p, 10, 10 - p);
    SetFigures(*doc, 4, 4.5, 1);
    SetFigures(*doc, 7, 4.5, 2);
    SetFigures(*doc, 9, 4.5, 0);
    SetFigures(*doc, 5, 3.5, 5);
    ChooseAttack(*doc);
    EXPECT_EQ(Attack(*doc), (std::vector<int>{9, 4, 7, 2, 1, 0}));
    EXPECT_EQ(doc->Rng.Draws(), 11u);
}

TEST(ChooseAttack, OneDayAttackHasAtLeastFiveEvenWithoutBowlers) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        auto doc = Innings(OneDay, seed);
        ChooseAttack(*doc);
        EXPECT_EQ(Attack(*doc).size(), 11u) << "everyone passes the threshold of -1 together";
    }
}

TEST(FindKeeper, HighestSlotMarkedKeeperOrTheLastManOutsideTheAttack) {
    auto doc = Innings(FirstClass, 1);
    SetFigures(*doc, 2, 0, -1);
    SetFigures(*doc, 8, 0, -1);
    FindKeeper(*doc);
    EXPECT_EQ(doc->Match.Keeper, 8);

    auto none = Innings(FirstClass, 1);
    for (int p : {10, 9, 7}) SetFigures(*none, p, 20, p);
    ChooseAttack(*none);
    FindKeeper(*none);
    EXPECT_EQ(none->Match.Keeper, 8);

    auto everyone = Innings(FirstClass, 1);
    for (int p = 0; p < kElevenSize; ++p) SetFigures(*everyone, p, 30 - p, p);
    SetFigures(*everyone, 3, 2, 3);
    ChooseAttack(*everyone);
    FindKeeper(*everyone);
    EXPECT_EQ(everyone->Match.Keeper, 3) << "with everyone in the attack, the one who bowls least";
}

TEST(PrepareBowlers, FirstFourGetOpeningSpellsWhenTheyBowlMoreThanTen) {
    auto doc = Innings(TestMatch, 11);
    const int overs[] = {12, 10, 30, 11, 25};
    for (int p = 0; p < 5; ++p) SetFigures(*doc, p, overs[p] + 0.9, p);
    ChooseAttack(*doc);
    PrepareBowlers(*doc);
    std::mt19937 e(11);
    const MatchState& m = doc->Match;
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(m.Stamina[p], overs[p]);
        EXPECT_EQ(m.Freshness[p], overs[p]);
        const int d = Draw(e, overs[p] / 4 + 1);
        EXPECT_EQ(m.SpellLeft[p], overs[p] > 10 ? d + 3 : 0) << p;
    }
    EXPECT_EQ(m.SpellLeft[4], 0);
    EXPECT_EQ(doc->Rng.Draws(), 4u) << "no draw for the fifth";
    EXPECT_GE(m.SpellLeft[0], 3);
    EXPECT_LE(m.SpellLeft[0], 6);
}

TEST(ChooseNextBowler, SpellsFirstThenTheFreshest) {
    auto doc = Innings(FirstClass, 21);
    MatchState& m = doc->Match;
    InningsCard& card = m.Innings[1];
    card.AttackSize = 3;
    card.Attack[0] = 4;
    card.Attack[1] = 7;
    card.Attack[2] = 9;
    for (int p : {4, 7, 9}) m.Stamina[p] = 20;
    m.Freshness[4] = 20;
    m.Freshness[7] = 5;
    m.Freshness[9] = 8;
    m.PreviousBowler = 4;
    m.SpellLeft[4] = 3;  // the previous bowler may not bowl again

    ChooseNextBowler(*doc);
    std::mt19937 e(21);
    e.discard(1);  // Random(3), added to every candidate alike
    const int spell = Draw(e, 20 / 2 + 1) + 1;
    EXPECT_EQ(m.Bowler, 9);
    EXPECT_EQ(m.SpellLeft[9], spell - 1);
    EXPECT_EQ(m.Freshness[9], 8 - 6 + 1);
    EXPECT_EQ(m.Freshness[7], 6);
    EXPECT_EQ(m.Freshness[4], 20) << "freshness never above stamina";
    EXPECT_EQ(m.PreviousBowler, 9);

    // Now 4 has a spell left and did not bowl the last over.
    ChooseNextBowler(*doc);
    EXPECT_EQ(m.Bowler, 4);
    EXPECT_EQ(m.SpellLeft[4], 2);
    EXPECT_EQ(doc->Rng.Draws(), 2u);
}

TEST(ChooseNextBowler, FreshnessNeverBelowMinus20) {
    auto doc = Innings(FirstClass, 1);
    MatchState& m = doc->Match;
    InningsCard& card = m.Innings[1];
    card.AttackSize = 2;
    card.Attack[0] = 2;
    card.Attack[1] = 3;
    m.Stamina[2] = m.Stamina[3] = 2;
    m.Freshness[2] = -18;
    m.Freshness[3] = -19;
    m.SpellLeft[2] = 5;
    m.PreviousBowler = 3;
    ChooseNextBowler(*doc);
    EXPECT_EQ(m.Freshness[2], -19);
}

TEST(MultiInningsInnings, OneBowlerBowlsEveryOver) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 8u);
    testing::SetUpInnings(*doc, FirstClass, 1);
    for (int p = 0; p < kMaxPlayers; ++p) SetFigures(*doc, p, 0, 20);
    SetFigures(*doc, 6, 0, -1);
    SetFigures(*doc, 9, 14, 1);
    doc->Match.OversLeft = 40;
    PlayMultiInningsInnings(*doc);
    const InningsCard& card = doc->Match.Innings[1];
    EXPECT_EQ(card.BowlersUsedCount, 1);
    EXPECT_EQ(card.Figures[9].Overs + (card.Figures[9].Balls > 0 ? 1 : 0), card.Overs);
}

// Slot of each over in a plan, from the bowler written for it.
std::vector<int> PlannedSlots(const CCreaseby4Doc& doc, int innings) {
    const MatchState& m = doc.Match;
    const InningsCard& card = m.Innings[m.CurrentInnings];
    std::vector<int> slots;
    for (int k = 1; k <= m.OversPerInnings; ++k) {
        const int bowler = m.BowlingPlan[(innings - 1) * m.OversPerInnings + k];
        slots.push_back(
            static_cast<int>(std::find(card.Attack, card.Attack + card.AttackSize, bowler) - card.Attack));
    }
    return slots;
}

std::unique_ptr<CCreaseby4Doc> Plan(int overs, int attackSize, int innings, uint32_t seed) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
    testing::SetUpInnings(*doc, OneDay, innings);
    MatchState& m = doc->Match;
    m.OversPerInnings = overs;
    InningsCard& card = m.Innings[innings];
    card.AttackSize = attackSize;
    for (int j = 0; j < attackSize; ++j) card.Attack[j] = 10 - j;
    PlanOneDayBowling(*doc, innings);
    return doc;
}

TEST(PlanOneDayBowling, FixedPhasesAndTheLastTwoOvers) {
    struct Case {
        int Overs;
        std::vector<int> Opening;  // the slots of the first 4 x (overs / 10) overs
    } cases[] = {
        {50, {0, 1, 0, 1, 0, 1, 2, 1, 2, 1, 2, 3, 2, 3, 2, 3, 4, 3, 4, 3}},
        {45, {0, 1, 0, 1, 2, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 3}},
        {10, {0, 1, 2, 3}},
        {23, {0, 1, 2, 1, 2, 3, 4, 3}},
    };
    for (const Case& c : cases) {
        for (int attack : {5, 6, 11}) {
            for (uint32_t seed = 1; seed <= 20; ++seed) {
                for (int innings : {1, 2}) {
                    auto doc = Plan(c.Overs, attack, innings, seed);
                    const std::vector<int> slots = PlannedSlots(*doc, innings);
                    ASSERT_EQ(std::vector<int>(slots.begin(), slots.begin() + c.Opening.size()), c.Opening)
                        << c.Overs << " overs";
                    const int n = c.Overs;
                    EXPECT_EQ(slots[n - 2], slots[n - 3] == 0 ? 1 : 0);
                    EXPECT_EQ(slots[n - 1], slots[n - 2] == 0 ? 1 : 0);
                    // Nobody bowls more than a fifth of the overs, rounded up.
                    for (int j = 0; j < attack; ++j) {
                        EXPECT_LE(std::count(slots.begin(), slots.end(), j), (n + 4) / 5)
                            << n << " slot " << j;
                    }
                    EXPECT_LT(*std::max_element(slots.begin(), slots.end()), attack);
                }
            }
        }
    }
}

TEST(PlanOneDayBowling, QuotaDrawsForTheSixthBowlerOnwards) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        // 50 overs: five draws Random(8) + 2 for slots 5..9, then slot 10's for an attack of eleven.
        std::mt19937 e(seed);
        int quota[11];
        for (int j = 5; j < 11; ++j) quota[j] = Draw(e, 8) + 2;
        auto doc = Plan(50, 11, 1, seed);
        const std::vector<int> slots = PlannedSlots(*doc, 1);
        for (int j = 5; j < 11; ++j) EXPECT_LE(std::count(slots.begin(), slots.end(), j), quota[j]) << seed;
        // Ten overs: the quota is 2 for every slot from the sixth on, and no draw is made for them.
        auto ten = Plan(10, 6, 1, seed);
        const std::vector<int> short_ = PlannedSlots(*ten, 1);
        EXPECT_LE(std::count(short_.begin(), short_.end(), 0), 2);
        EXPECT_LE(std::count(short_.begin(), short_.end(), 5), 2);
    }
}

TEST(PlanOneDayBowling, FiveBowlersShareFiftyOversWithNoneBowlingTwoRunning) {
    // Five bowlers and 50 overs leave no spare overs: every bowler bowls exactly his ten, and the balance
    // rule keeps the search from cornering itself, so no bowler is ever asked for two overs running.
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        auto doc = Plan(50, 5, 1, seed);
        const std::vector<int> slots = PlannedSlots(*doc, 1);
        for (int j = 0; j < 5; ++j) EXPECT_EQ(std::count(slots.begin(), slots.end(), j), 10) << seed;
        for (int k = 1; k < 50; ++k)
            ASSERT_NE(slots[k], slots[k - 1]) << "seed " << seed << " over " << k + 1;
    }
}

}  // namespace
}  // namespace creaseby
