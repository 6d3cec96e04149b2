// SPDX-License-Identifier: GPL-3.0-or-later
// Adjustment of imported career figures: batting averages reshaped, bowling figures per match and per
// 100 balls, and newcomers pulled towards the figures of comparable players.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "document/document.h"

namespace creaseby {
namespace {

// Figures as a file carries them: matches, batting position, batting average, overs, strike rate, economy.
struct FilePlayer {
    double Matches, Position, Average, Overs, StrikeRate, Economy;
};

std::unique_ptr<CCreaseby4Doc> DocWith(std::initializer_list<FilePlayer> players, bool correction) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    doc->DataCorrection = correction ? 1 : 0;
    doc->TeamCount = 1;
    doc->PlayerCount[0] = static_cast<int32_t>(players.size());
    int p = 0;
    for (const FilePlayer& f : players) {
        double* c = doc->CareerFigures[0][p++];
        c[Matches] = f.Matches;
        c[BattingPosition] = f.Position;
        c[BattingAverage] = f.Average;
        c[Overs] = f.Overs;
        c[StrikeRate] = f.StrikeRate;
        c[Economy] = f.Economy;
        c[BowlingOrder] = 7;
        c[SelectionWeight] = 4;
    }
    return doc;
}

struct WorkedCase {
    FilePlayer In;
    double Average, Overs, Economy;
};

TEST(AdjustCareerFigures, WorkedValuesWithoutCorrection) {
    const WorkedCase cases[] = {
        {{40, 1, 50, 0, 0, 0}, 47, 0, 0},          {{40, 1, 60, 0, 0, 0}, 53, 0, 0},
        {{40, 1, 40, 0, 0, 0}, 39, 0, 0},          {{40, 1, 37, 0, 0, 0}, 38, 0, 0},
        {{40, 1, 37.5, 0, 0, 0}, 37, 0, 0},  // the two rules meet unevenly at 37
        {{40, 1, 10, 0, 0, 0}, 11, 0, 0},          {{30, 9, 12, 900, 60.5, 2.9}, 13, 30, 48},
        {{30, 9, 12, 905, 60.5, 3.0}, 13, 30, 50},  // 30.17 overs a match, cut to 30
        {{4, 10, 5, 0, 0, 2.9}, 6, 0, 2.9},         // no overs: economy stays runs per over
        {{4, 10, 5, -3, 0, 2.9}, 6, -3, 2.9},       // nor below 0
        {{7, -11, -2, 0.5, 40, 3.3}, -1, 0, 55},    // 0.07 overs a match
    };
    for (const WorkedCase& c : cases) {
        auto doc = DocWith({c.In}, false);
        doc->AdjustCareerFigures();
        const double* f = doc->CareerFigures[0][0];
        SCOPED_TRACE(::testing::Message() << "average " << c.In.Average << ", overs " << c.In.Overs);
        EXPECT_DOUBLE_EQ(f[BattingAverage], c.Average);
        EXPECT_DOUBLE_EQ(f[Overs], c.Overs);
        EXPECT_DOUBLE_EQ(f[Economy], c.Economy);
        EXPECT_EQ(f[StrikeRate], c.In.StrikeRate);
        EXPECT_EQ(f[Matches], c.In.Matches);
        EXPECT_EQ(f[BattingPosition], c.In.Position);
        EXPECT_EQ(f[BowlingOrder], 7) << "other figures are left alone";
        EXPECT_EQ(f[SelectionWeight], 4);
    }
}

TEST(AdjustCareerFigures, UnusedSlotsEndWithAverageOneWithoutCorrection) {
    auto doc = DocWith({{40, 1, 50, 0, 0, 0}}, false);
    doc->AdjustCareerFigures();
    EXPECT_EQ(doc->CareerFigures[0][1][BattingAverage], 1);
    EXPECT_EQ(doc->CareerFigures[24][24][BattingAverage], 1);
    EXPECT_EQ(doc->CareerFigures[24][24][Economy], 0);
}

TEST(AdjustCareerFigures, NewcomerBatsmanIsBlendedWithNinetyPercentOfTheBatsmensMean) {
    // Batsmen average (60 + 20) / 2 = 40 in the file, so the reference is 36; the newcomer's 60 becomes
    // 53 first: (6 x 36 + 4 x 53) / 10 = 42.8.
    auto doc = DocWith({{4, 2, 60, 0, 0, 0}, {50, 3, 20, 0, 0, 0}}, true);
    EXPECT_DOUBLE_EQ(doc->GroupMean(0), 40);
    doc->AdjustCareerFigures();
    EXPECT_NEAR(doc->CareerFigures[0][0][BattingAverage], 42.8, 1e-12);
    EXPECT_EQ(doc->CareerFigures[0][1][BattingAverage], 21) << "an established player is not corrected";
}

TEST(AdjustCareerFigures, CorrectionWeighsTheReferenceByMissingMatches) {
    // Tail-enders average (8 + 12 + 8 + 8) / 4 = 9: reference 8.1. Bowlers: strike rates 45 and 63 (mean 54,
    // reference 60), economies 2.75 and 3.5 runs an over (mean 3.125, reference 3.125 x 10 / 9 x 16).
    const double economyReference = 3.125 * 10 / 9 * 16;
    auto doc = DocWith(
        {
            {5, 10, 8, 50, 45, 2.75},   // newcomer bowler, 5 matches
            {40, 9, 12, 800, 63, 3.5},  // established bowler
            {10, 11, 8, 0, 0, 0},       // 10 matches: the reference weighs nothing
            {0, 8.5, 8, 0, 0, 0},       // no matches: the references entirely
            {3, 1, 30, 0, 20, 4},       // newcomer batsman who does not bowl
        },
        true);
    EXPECT_DOUBLE_EQ(doc->GroupMean(1), (8 + 12 + 8 + 8) / 4.0);
    EXPECT_DOUBLE_EQ(doc->GroupMean(2), 54);
    EXPECT_DOUBLE_EQ(doc->GroupMean(3), 3.125);
    const double tailReference = 9 * 9 / 10.0;
    const double batsmanReference = 30 * 9 / 10.0;
    doc->AdjustCareerFigures();
    const auto& f = doc->CareerFigures[0];

    // 50 overs in 5 matches: 10 a match; 2.75 an over is 45.8 per 100 balls, cut to 45.
    EXPECT_EQ(f[0][Overs], 10);
    EXPECT_NEAR(f[0][BattingAverage], (5 * tailReference + 5 * 9) / 10, 1e-12);
    EXPECT_NEAR(f[0][StrikeRate], (5 * 60 + 5 * 45) / 10.0, 1e-12);
    EXPECT_NEAR(f[0][Economy], (5 * economyReference + 5 * 45) / 10, 1e-12);

    EXPECT_EQ(f[1][Economy], 58);
    EXPECT_EQ(f[1][StrikeRate], 63);

    EXPECT_DOUBLE_EQ(f[2][BattingAverage], 9);
    EXPECT_DOUBLE_EQ(f[2][StrikeRate], 0);
    EXPECT_DOUBLE_EQ(f[2][Economy], 0);

    EXPECT_NEAR(f[3][BattingAverage], tailReference, 1e-12);
    EXPECT_NEAR(f[3][StrikeRate], 60, 1e-12);
    EXPECT_NEAR(f[3][Economy], economyReference, 1e-12);

    // His own economy stays in runs per over, blended as it is.
    EXPECT_EQ(f[4][Overs], 0);
    EXPECT_NEAR(f[4][BattingAverage], (7 * batsmanReference + 3 * 31) / 10, 1e-12);
    EXPECT_NEAR(f[4][StrikeRate], (7 * 60 + 3 * 20) / 10.0, 1e-12);
    EXPECT_NEAR(f[4][Economy], (7 * economyReference + 3 * 4) / 10, 1e-12);

    // Unused slots are batsmen with no matches: they take the references entirely.
    EXPECT_NEAR(f[5][BattingAverage], batsmanReference, 1e-12);
    EXPECT_NEAR(doc->CareerFigures[24][24][StrikeRate], 60, 1e-12);
    EXPECT_NEAR(doc->CareerFigures[24][24][Economy], economyReference, 1e-12);
}

TEST(AdjustCareerFigures, GroupsCountOnlyImportedPlayersAndTheIntegerPartOfThePosition) {
    auto doc = DocWith({{40, 7.9, 30, 0, 0, 0}, {40, -8, 10, 0, 0, 0}, {40, 8, 20, 0, 0, 0}}, true);
    doc->CareerFigures[0][3][BattingAverage] = 1000;  // beyond the player count
    doc->CareerFigures[1][0][BattingAverage] = 1000;  // beyond the team count
    EXPECT_DOUBLE_EQ(doc->GroupMean(0), 30);
    EXPECT_DOUBLE_EQ(doc->GroupMean(1), 15);
}

TEST(AdjustCareerFigures, EmptyGroupLeavesThatPartOfTheCorrectionOut) {
    // Only tail-enders and nobody bowls: no batsman, strike-rate or economy mean exists.
    auto doc = DocWith({{2, 9, 10, 0, 30, 4}, {30, 10, 6, 0, 0, 0}}, true);
    EXPECT_EQ(doc->GroupMean(0), 0);
    EXPECT_EQ(doc->GroupMean(2), 0);
    doc->AdjustCareerFigures();
    const double* newcomer = doc->CareerFigures[0][0];
    EXPECT_NEAR(newcomer[BattingAverage], (8 * 7.2 + 2 * 11) / 10, 1e-12) << "the tail mean still applies";
    EXPECT_EQ(newcomer[StrikeRate], 30);
    EXPECT_EQ(newcomer[Economy], 4);
    EXPECT_EQ(doc->CareerFigures[0][2][BattingAverage], 1) << "an unused slot keeps step a's 1";
    EXPECT_EQ(doc->CareerFigures[0][2][StrikeRate], 0);
}

TEST(AdjustCareerFigures, OversWithoutMatchesCountAsNotBowling) {
    for (bool correction : {false, true}) {
        SCOPED_TRACE(correction ? "with correction" : "without correction");
        auto doc = DocWith({{0, 9, 5, 120, 40, 3.0}, {30, 9, 5, 300, 50, 4.5}}, correction);
        doc->AdjustCareerFigures();
        const double* f = doc->CareerFigures[0][0];
        EXPECT_EQ(f[Overs], 0);
        EXPECT_TRUE(std::isfinite(f[Economy]));
        EXPECT_TRUE(std::isfinite(f[StrikeRate]));
        if (!correction) {
            EXPECT_EQ(f[Economy], 3.0) << "left in runs per over, as for any non-bowler";
        }
        EXPECT_EQ(doc->CareerFigures[0][1][Overs], 10);
    }
}

}  // namespace
}  // namespace creaseby
