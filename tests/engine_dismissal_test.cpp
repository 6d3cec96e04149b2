// SPDX-License-Identifier: GPL-3.0-or-later
// The dismissal test: its odds from the figures, the pitch and the state of the innings, and the manner.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "tests/engine_support.h"

namespace creaseby {
namespace {

using testing::Draw;

constexpr int kStriker = 0;

struct OddsCase {
    const char* What;
    int MatchType;
    double Average, StrikeRate, Type;
    PitchConditions Pitch;
    int Balls;
    int Odds;  // worked by hand from the rules
};

// The first-class worked example and the ways the pitch and the batsman's innings change it.
const OddsCase kMultiInnings[] = {
    {"first-class, neutral pitch", FirstClass, 40, 60, 1, {5, 5, 5}, 1, 960},
    {"after 150 balls, no fatigue yet", FirstClass, 40, 60, 1, {5, 5, 5}, 150, 960},
    {"after 200 balls", FirstClass, 40, 60, 1, {5, 5, 5}, 200, 910},
    {"test match", TestMatch, 40, 60, 1, {5, 5, 5}, 1, 872},
    {"spinner, turn 10", FirstClass, 40, 70, 3, {5, 5, 10}, 1, 960},
    {"spinner, turn 0", FirstClass, 40, 50, 3, {5, 5, 0}, 1, 960},
    {"spinner ignores movement", FirstClass, 40, 60, 3, {5, 0, 5}, 1, 960},
    {"seamer, movement 10", FirstClass, 40, 65, 1, {5, 10, 5}, 1, 960},
    {"seamer ignores turn, pace enters only scoring", FirstClass, 40, 60, 1, {10, 5, 0}, 1, 960},
};

// Sets up a delivery of the fielding side's player 7 to the batting side's player 0.
std::unique_ptr<CCreaseby4Doc> Delivery(int matchType, int innings, double average, double strikeRate,
                                        double type, PitchConditions pitch, uint32_t seed) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
    testing::SetUpInnings(*doc, matchType, innings);
    doc->Pitch[0] = pitch;
    doc->CareerFigures[0][kStriker][BattingAverage] = average;
    testing::SetBowler(*doc, 7, strikeRate, 50, type);
    return doc;
}

// A seed whose first Random(odds) is out, while odds one higher or lower would not be (or the reverse).
uint32_t SeedTellingApart(int odds, int skip, bool out) {
    return testing::SeedWhere([&](std::mt19937& e) {
        e.discard(skip);
        const uint32_t v = e();
        const bool at = v % odds < 12, below = v % (odds - 1) < 12, above = v % (odds + 1) < 12;
        return out ? at && !below && !above : !at && (below || above);
    });
}

TEST(DismissalTest, MultiInningsOdds) {
    for (const OddsCase& c : kMultiInnings) {
        SCOPED_TRACE(c.What);
        for (bool out : {true, false}) {
            auto doc = Delivery(c.MatchType, 1, c.Average, c.StrikeRate, c.Type, c.Pitch,
                                SeedTellingApart(c.Odds, 0, out));
            doc->Match.Innings[1].BallsFaced[kStriker] = c.Balls;
            EXPECT_EQ(DismissalTest(*doc) > 0, out);
        }
    }
}

struct OneDayCase {
    const char* What;
    int Overs, Innings, Wickets, Runs, Target, OversPerInnings;
    int OddsBeforeDraw;  // the odds when Random(25) gives 0
};

// Batsman average 30 against strike rate 36 on a neutral pitch, WicketDivisor 45.
const OneDayCase kOneDay[] = {
    {"innings 1, over 11", 10, 1, 2, 60, kNoTarget, 50, 469},
    {"innings 2 chasing 251", 10, 2, 2, 60, 251, 50, 450},
    {"death overs with wickets in hand", 45, 1, 3, 200, kNoTarget, 50, 394},
    {"before the last fifth", 38, 1, 3, 200, kNoTarget, 50, 550},
    {"ten-over match", 2, 1, 0, 10, kNoTarget, 10, 153},
};

TEST(DismissalTest, OneDayOdds) {
    for (const OneDayCase& c : kOneDay) {
        SCOPED_TRACE(c.What);
        for (int shift : {0, 7, 24}) {
            const int odds = c.OddsBeforeDraw - shift;
            for (bool out : {true, false}) {
                const uint32_t seed = testing::SeedWhere([&](std::mt19937& e) {
                    if (Draw(e, 25) != shift) return false;
                    const uint32_t v = e();
                    const bool at = v % odds < 12, below = v % (odds - 1) < 12, above = v % (odds + 1) < 12;
                    return out ? at && !below && !above : !at && (below || above);
                });
                auto doc = Delivery(OneDay, c.Innings, 30, 36, 1, {5, 5, 5}, seed);
                MatchState& m = doc->Match;
                m.OversPerInnings = c.OversPerInnings;
                m.Target = c.Target;
                InningsCard& card = m.Innings[c.Innings];
                card.Overs = c.Overs;
                card.Wickets = c.Wickets;
                card.Runs = c.Runs;
                m.Aggression = static_cast<float>(10 - c.Wickets) /
                               static_cast<float>(c.OversPerInnings - c.Overs + 5) * 10.0f;
                EXPECT_EQ(DismissalTest(*doc) > 0, out) << "shift " << shift;
            }
        }
    }
}

TEST(DismissalTest, OddsOfTwelveOrLessAreCertain) {
    // 1 x 20 x 20 / 50 = 8; a strike rate of 0 gives odds of 0, replaced by 5.
    for (double strikeRate : {20.0, 0.0, -300.0}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            auto doc = Delivery(FirstClass, 1, 1, strikeRate, 1, {5, 5, 5}, seed);
            EXPECT_GT(DismissalTest(*doc), 0) << strikeRate;
        }
    }
}

struct MannerCase {
    const char* What;
    int MatchType;
    double Type;
    int KLow, KHigh;   // Random(10000) within [KLow, KHigh)
    const char* Rare;  // the Random(200) draws the k tests ask for: h below 5, m 5 or more
    int Catcher;       // Random(10) for a catch by a fielder, -1 when not drawn
    const char* Text;
    int Result;
    int CreditPlayer, Credit;
    uint32_t SearchFrom = 1;  // where a seed with these draws is known to be near
};

const MannerCase kManners[] = {
    {"hit the ball twice", FirstClass, 1, 0, 2, "h", -1, "       hit ball twice      ", 2, -1, 0, 115511},
    {"handled the ball", FirstClass, 1, 2, 4, "h", -1, "        handled ball      ", 2, -1, 0, 240172},
    {"obstructing after two misses", FirstClass, 1, 0, 2, "mmh", -1, "     obstructing field    ", 2, -1, 0,
     251424},
    {"three misses give bowled", OneDay, 1, 0, 2, "mmm", -1, "                    b S Seam Bowler     ", 1,
     -1, 0, 15431},
    {"bowled", TestMatch, 1, 6, 1000, "", -1, "                    b S Seam Bowler     ", 1, -1, 0},
    {"stumped off a spinner", FirstClass, 3, 1000, 1800, "", -1, "stS The Keeper      b S Seam Bowler     ",
     1, 6, 20},
    {"a seamer's stumping is lbw", FirstClass, 1, 1000, 1800, "", -1,
     "           lbw      b S Seam Bowler     ", 1, -1, 0},
    {"lbw", OneDay, 3, 1800, 2650, "", -1, "           lbw      b S Seam Bowler     ", 1, -1, 0},
    {"caught and bowled", FirstClass, 1, 2650, 3000, "", -1, "                c & b S Seam Bowler     ", 1,
     -1, 0},
    {"hit wicket", FirstClass, 1, 3000, 3100, "", -1, "        hit wkt     b S Seam Bowler     ", 1, -1, 0},
    {"run out", TestMatch, 1, 3100, 3250, "", -1, "             run out                ", 2, -1, 0},
    {"one-day run out", OneDay, 1, 3250, 4000, "", -1, "             run out                ", 2, -1, 0},
    {"caught by the keeper", FirstClass, 1, 3250, 5000, "", -1, "c S The Keeper      b S Seam Bowler     ", 1,
     6, 10},
    {"caught by slot 2", FirstClass, 1, 5000, 10000, "", 2, "c S First Drop      b S Seam Bowler     ", 1, 2,
     10},
    {"the bowler's own slot gives the keeper", OneDay, 1, 5000, 10000, "", 7,
     "c S The Keeper      b S Seam Bowler     ", 1, 6, 10},
};

TEST(DismissalTest, MannerFromTheDrawsInOrder) {
    for (const MannerCase& c : kManners) {
        SCOPED_TRACE(c.What);
        const uint32_t seed = testing::SeedWhere(
            [&](std::mt19937& e) {
                e.discard(c.MatchType == OneDay ? 2 : 1);  // the one-day Random(25), then Random(odds)
                const int k = Draw(e, 10000);
                if (k < c.KLow || k >= c.KHigh) return false;
                for (const char* rare = c.Rare; *rare != '\0'; ++rare) {
                    if ((Draw(e, 200) < 5) != (*rare == 'h')) return false;
                }
                return c.Catcher < 0 || Draw(e, 10) == c.Catcher;
            },
            c.SearchFrom);
        ASSERT_NE(seed, 0u);
        // A strike rate of 0 makes the dismissal certain.
        auto doc = Delivery(c.MatchType, 1, 30, 0, c.Type, {5, 5, 5}, seed);
        std::snprintf(doc->PlayerName[1][7], kPlayerNameSize, "%-18s", "S Seam Bowler");
        EXPECT_EQ(DismissalTest(*doc), c.Result);
        EXPECT_STREQ(doc->Match.Innings[1].HowOut[kStriker], c.Text);
        for (int p = 0; p < kMaxPlayers; ++p) {
            EXPECT_EQ(doc->Match.MomScore[1][p], p == c.CreditPlayer ? c.Credit : 0) << p;
        }
    }
}

}  // namespace
}  // namespace creaseby
