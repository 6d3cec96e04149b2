// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "stats/stats.h"
#include "tests/match_setup.h"

namespace creaseby {
namespace {

using testing::Bowl;
using testing::MatchDoc;
using testing::SetOut;
using testing::StartInnings;

// Plays one innings in which squad slot 0 of team 0 scores `runs`, out or not, with his partner out.
void BatOnce(CCreaseby4Doc& doc, int runs, bool notOut) {
    InningsCard& c = StartInnings(doc, 1, 0);
    c.BatsmanRuns[0] = runs;
    c.Runs = runs;
    c.Wickets = 1;
    if (!notOut) SetOut(c, 0);
    UpdateAveragesAfterInnings(doc);
}

TEST(Averages, OnlyTheBatsmenWhoBattedAreCredited) {
    auto doc = MatchDoc(OneDay);
    InningsCard& c = StartInnings(*doc, 1, 0);
    // Three wickets down: the first five of the order batted, the last two of them not out.
    const int runs[11] = {12, 40, 7, 63, 18, 0, 0, 0, 0, 0, 0};
    for (int p = 0; p < 11; ++p) c.BatsmanRuns[p] = runs[p];
    c.Wickets = 3;
    c.Runs = 140;
    for (int p : {0, 1, 2}) SetOut(c, p);
    UpdateAveragesAfterInnings(*doc);

    for (const AveragesTable* table : {&doc->OverallAverages, &doc->SeriesAverages}) {
        for (int p = 0; p < 5; ++p) {
            const PlayerAverages& a = (*table)[0][p];
            EXPECT_EQ(a.Innings, 1) << p;
            EXPECT_EQ(a.Runs, runs[p]) << p;
            EXPECT_EQ(a.NotOuts, p >= 3 ? 1 : 0) << p;
        }
        for (int p = 5; p < 11; ++p) EXPECT_EQ((*table)[0][p].Innings, 0) << p;
    }
    EXPECT_EQ(doc->OverallAverages[0][3].HighScore, -63);
    EXPECT_EQ(doc->OverallAverages[0][1].HighScore, 40);
    EXPECT_EQ(doc->OverallAverages[0][3].Fifties, 1);
    // The man-of-the-match scores collect the runs.
    EXPECT_EQ(doc->Match.MomScore[0][3], 63);
    EXPECT_EQ(doc->Match.MomScore[0][5], 0);
}

TEST(Averages, AllOutCreditsTheWholeEleven) {
    auto doc = MatchDoc(FirstClass);
    InningsCard& c = StartInnings(*doc, 1, 0);
    c.Wickets = 10;
    for (int p = 0; p < 10; ++p) SetOut(c, p);
    UpdateAveragesAfterInnings(*doc);
    for (int p = 0; p < 11; ++p) EXPECT_EQ(doc->OverallAverages[0][p].Innings, 1) << p;
    EXPECT_EQ(doc->OverallAverages[0][10].NotOuts, 1);
    EXPECT_EQ(doc->OverallAverages[0][11].Innings, 0);
}

TEST(Averages, HighScoreKeepsItsNotOutMarkOnEqualScores) {
    struct Case {
        std::vector<std::pair<int, bool>> innings;  // runs, not out
        int expected;
    };
    const Case cases[] = {
        {{{57, true}, {57, false}}, -57},
        {{{57, false}, {57, true}}, 57},
        {{{0, true}}, 0},
        {{{30, false}, {31, true}}, -31},
        {{{31, true}, {30, false}}, -31},
        {{{120, true}, {121, false}}, 121},
    };
    for (const Case& k : cases) {
        auto doc = MatchDoc(FirstClass);
        for (auto [runs, notOut] : k.innings) BatOnce(*doc, runs, notOut);
        EXPECT_EQ(doc->OverallAverages[0][0].HighScore, k.expected);
        EXPECT_EQ(doc->SeriesAverages[0][0].HighScore, k.expected);
    }
}

TEST(Averages, MilestonesOfAnInnings) {
    struct Case {
        int runs, fifties, hundreds, doubles;
    };
    const Case cases[] = {{49, 0, 0, 0},  {50, 1, 0, 0},  {99, 1, 0, 0},
                          {100, 0, 1, 0}, {199, 0, 1, 0}, {200, 0, 1, 1}};
    for (const Case& k : cases) {
        auto doc = MatchDoc(TestMatch);
        BatOnce(*doc, k.runs, false);
        const PlayerAverages& a = doc->OverallAverages[0][0];
        EXPECT_EQ(a.Fifties, k.fifties) << k.runs;
        EXPECT_EQ(a.Hundreds, k.hundreds) << k.runs;
        EXPECT_EQ(a.DoubleHundreds, k.doubles) << k.runs;
    }
}

TEST(Averages, BowlingFiguresAndBestBowling) {
    struct Spell {
        int overs, runs, wickets;
    };
    struct Case {
        std::vector<Spell> spells;
        int bestWickets, bestRuns;
    };
    const Case cases[] = {
        {{{20, 40, 6}, {18, 30, 6}}, 6, 30},
        {{{18, 30, 6}, {20, 40, 6}}, 6, 30},
        {{{5, 20, 2}, {0, 4, 2}}, 2, 20},  // no complete over: an equal-wicket best is not improved
        {{{5, 20, 2}, {0, 4, 3}}, 3, 4},   // more wickets count even without a complete over
        {{{6, 25, 0}}, 0, 25},             // no wicket, but fewer runs than the empty 1000
        {{{0, 3, 0}}, 0, 1000},
    };
    for (const Case& k : cases) {
        auto doc = MatchDoc(FirstClass);
        int overs = 0, runs = 0, wickets = 0;
        for (const Spell& s : k.spells) {
            InningsCard& c = StartInnings(*doc, 1, 0);
            Bowl(c, 8, s.overs, 1, s.runs, s.wickets);
            UpdateAveragesAfterInnings(*doc);
            overs += s.overs;
            runs += s.runs;
            wickets += s.wickets;
        }
        for (const AveragesTable* table : {&doc->OverallAverages, &doc->SeriesAverages}) {
            const PlayerAverages& a = (*table)[1][8];
            EXPECT_EQ(a.BestWickets, k.bestWickets);
            EXPECT_EQ(a.BestRuns, k.bestRuns);
            EXPECT_EQ(a.OversBowled, overs);
            EXPECT_EQ(a.Maidens, static_cast<int>(k.spells.size()));
            EXPECT_EQ(a.RunsConceded, runs);
            EXPECT_EQ(a.Wickets, wickets);
        }
        EXPECT_EQ(doc->Match.MomScore[1][8], 20 * wickets);
    }
}

TEST(Averages, HaulsNeedFourWicketsInOneDayAndFiveOtherwise) {
    struct Case {
        int matchType, wickets, hauls;
    };
    const Case cases[] = {{OneDay, 3, 0},     {OneDay, 4, 1},    {FirstClass, 4, 0},
                          {FirstClass, 5, 1}, {TestMatch, 4, 0}, {TestMatch, 6, 1}};
    for (const Case& k : cases) {
        auto doc = MatchDoc(k.matchType);
        InningsCard& c = StartInnings(*doc, 1, 0);
        Bowl(c, 9, 10, 0, 35, k.wickets);
        UpdateAveragesAfterInnings(*doc);
        EXPECT_EQ(doc->OverallAverages[1][9].Hauls, k.hauls) << k.matchType << " " << k.wickets;
        EXPECT_EQ(doc->SeriesAverages[1][9].Hauls, k.hauls);
    }
}

TEST(Averages, TenWicketsInAMatchCountOnceInTheSecondBowlingInnings) {
    // A follow-on: team 0 bats in innings 1 and 4, so team 1 bowls in innings 1 and 4.
    auto doc = MatchDoc(FirstClass);
    Bowl(StartInnings(*doc, 1, 0), 7, 20, 3, 50, 6);
    UpdateAveragesAfterInnings(*doc);
    Bowl(StartInnings(*doc, 2, 1), 7, 15, 1, 40, 5);  // team 0's bowler 7: five in his only innings
    UpdateAveragesAfterInnings(*doc);
    Bowl(StartInnings(*doc, 3, 1), 7, 12, 2, 30, 4);  // team 0's bowler 7 again: nine in the match
    UpdateAveragesAfterInnings(*doc);
    EXPECT_EQ(doc->OverallAverages[0][7].TenWicketMatches, 0);
    EXPECT_EQ(doc->OverallAverages[1][7].TenWicketMatches, 0);
    Bowl(StartInnings(*doc, 4, 0), 7, 10, 0, 20, 4);  // team 1's bowler 7: ten in the match
    UpdateAveragesAfterInnings(*doc);
    EXPECT_EQ(doc->OverallAverages[1][7].TenWicketMatches, 1);
    EXPECT_EQ(doc->SeriesAverages[1][7].TenWicketMatches, 1);
    EXPECT_EQ(doc->OverallAverages[0][7].TenWicketMatches, 0);
    EXPECT_EQ(doc->Match.MatchWickets[1][7], 10);
    EXPECT_EQ(doc->Match.MatchWickets[0][7], 9);
}

TEST(Averages, TenWicketsInTheFirstTwoInningsAloneAreNotCounted) {
    auto doc = MatchDoc(OneDay);
    Bowl(StartInnings(*doc, 1, 0), 7, 10, 0, 30, 10);
    UpdateAveragesAfterInnings(*doc);
    EXPECT_EQ(doc->OverallAverages[1][7].TenWicketMatches, 0);
    EXPECT_EQ(doc->OverallAverages[1][7].Hauls, 1);
}

TEST(Averages, CountMatchPlayedCountsBothElevensOnly) {
    auto doc = MatchDoc(FirstClass);
    doc->Match.Elevens[1][10] = 12;  // a reserve plays instead of squad slot 10
    CountMatchPlayed(*doc);
    CountMatchPlayed(*doc);
    for (int p = 0; p < 11; ++p) {
        EXPECT_EQ(doc->OverallAverages[0][p].MatchCount, 2);
        EXPECT_EQ(doc->SeriesAverages[0][p].MatchCount, 2);
    }
    EXPECT_EQ(doc->OverallAverages[1][12].MatchCount, 2);
    EXPECT_EQ(doc->OverallAverages[1][10].MatchCount, 0);
    EXPECT_EQ(doc->OverallAverages[0][11].MatchCount, 0);
    EXPECT_EQ(doc->OverallAverages[2][0].MatchCount, 0);
}

TEST(Averages, ResetsEmptyOneTableWithBestRunsAtAThousand) {
    auto doc = MatchDoc(FirstClass);
    BatOnce(*doc, 75, false);
    ResetSeriesAverages(*doc);
    EXPECT_EQ(doc->SeriesAverages[0][0].Runs, 0);
    EXPECT_EQ(doc->SeriesAverages[24][24].BestRuns, 1000);
    EXPECT_EQ(doc->OverallAverages[0][0].Runs, 75);
    ResetOverallAverages(*doc);
    EXPECT_EQ(doc->OverallAverages[0][0].Runs, 0);
    EXPECT_EQ(doc->OverallAverages[0][0].HighScore, 0);
    EXPECT_EQ(doc->OverallAverages[3][7].BestRuns, 1000);
    EXPECT_EQ(doc->OverallAverages[3][7].BestWickets, 0);
}

void SetBatting(PlayerAverages& a, int innings, int notOuts, int runs) {
    a.Innings = innings;
    a.NotOuts = notOuts;
    a.Runs = runs;
}

TEST(AveragesSort, TeamOrdersAreStableAscendingByAverage) {
    auto doc = MatchDoc(FirstClass);
    AveragesTable& t = doc->OverallAverages;
    SetBatting(t[0][3], 2, 0, 100);  // 50.00
    SetBatting(t[0][5], 1, 0, 0);    // 0.00
    SetBatting(t[0][7], 1, 1, 50);   // never out: below 0.00
    SetBatting(t[0][9], 3, 0, 100);  // 33.33
    SetBatting(t[0][2], 3, 0, 100);  // 33.33, equal to slot 9
    t[0][2].RunsConceded = 100;
    t[0][2].Wickets = 4;  // 25.00
    t[0][4].RunsConceded = 90;
    t[0][4].Wickets = 3;  // 30.00
    t[0][6].RunsConceded = 10;
    t[0][6].Wickets = 1;         // 10.00
    t[0][8].RunsConceded = 300;  // no wicket: after every wicket-taker

    SortTeamAverages(*doc, 0, false);
    const int32_t* bat = doc->Orders.TeamBatting;
    EXPECT_EQ(bat[24], 3);
    EXPECT_EQ(bat[23], 9);
    EXPECT_EQ(bat[22], 2);
    EXPECT_EQ(bat[21], 5);
    // The never-outs, used slots or not, keep squad order below.
    std::vector<int32_t> low(bat, bat + 21);
    std::vector<int32_t> expectedLow = {0,  1,  4,  6,  7,  8,  10, 11, 12, 13, 14,
                                        15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    EXPECT_EQ(low, expectedLow);

    const int32_t* bowl = doc->Orders.TeamBowling;
    EXPECT_EQ(bowl[0], 6);
    EXPECT_EQ(bowl[1], 2);
    EXPECT_EQ(bowl[2], 4);
    EXPECT_EQ(bowl[3], 0);
    EXPECT_EQ(bowl[8], 8);

    // The current-series order reads the series table, which is empty here.
    SortTeamAverages(*doc, 0, true);
    for (int i = 0; i < kMaxPlayers; ++i) EXPECT_EQ(doc->Orders.TeamBatting[i], i);
}

TEST(AveragesSort, BattingKeyTruncatesTheAverageInHundredths) {
    auto doc = MatchDoc(FirstClass);
    SetBatting(doc->OverallAverages[1][0], 3, 0, 100);      // 3333.33 -> 3333
    SetBatting(doc->OverallAverages[0][4], 3, 0, 100);      // the same key, earlier slot
    SetBatting(doc->OverallAverages[0][1], 300, 0, 10001);  // 3333.66 -> 3333 as well
    SetBatting(doc->OverallAverages[0][2], 1, 0, 3334);     // 333400
    SortLeadingAverages(*doc);
    const int32_t* order = doc->Orders.LeadingBatting;
    EXPECT_EQ(order[624], 2);
    // Equal keys keep the order team x 25 + player.
    EXPECT_EQ(order[623], 25);
    EXPECT_EQ(order[622], 4);
    EXPECT_EQ(order[621], 1);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[620], 624);
}

TEST(AveragesSort, LeadingBowlingRunsOverAllSlots) {
    auto doc = MatchDoc(FirstClass);
    doc->OverallAverages[24][24].RunsConceded = 120;
    doc->OverallAverages[24][24].Wickets = 10;  // 12.00
    doc->OverallAverages[3][2].RunsConceded = 150;
    doc->OverallAverages[3][2].Wickets = 10;  // 15.00
    doc->OverallAverages[0][0].RunsConceded = 0;
    doc->OverallAverages[0][0].Wickets = 0;
    SortLeadingAverages(*doc);
    EXPECT_EQ(doc->Orders.LeadingBowling[0], 624);
    EXPECT_EQ(doc->Orders.LeadingBowling[1], 3 * 25 + 2);
    EXPECT_EQ(doc->Orders.LeadingBowling[2], 0);
    EXPECT_EQ(doc->Orders.LeadingBowling[624], 623);
}

}  // namespace
}  // namespace creaseby
