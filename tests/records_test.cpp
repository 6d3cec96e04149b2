// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stats/stats.h"
#include "tests/match_setup.h"

namespace creaseby {
namespace {

using testing::Bowl;
using testing::MatchDoc;
using testing::SetOut;
using testing::StartInnings;

// Batting team 0 against team 1 in innings i, with w wickets down and the given fall-of-wicket scores.
InningsCard& Innings(CCreaseby4Doc& doc, int i, int runs, int wickets, std::initializer_list<int> fow = {}) {
    InningsCard& c = StartInnings(doc, i, 0);
    c.Runs = runs;
    c.Wickets = wickets;
    int k = 0;
    for (int f : fow) c.FallOfWicket[k++] = f;
    for (int p = 0; p < wickets && p < 11; ++p) SetOut(c, p);
    return c;
}

int MarkCount(const InningsCard& c) {
    int n = 0;
    for (int p = 0; p < kMaxPlayers; ++p) n += c.ScoreMark[p] + c.FiguresMark[p];
    for (int k = 0; k < kElevenSize; ++k) n += c.FallOfWicketMark[k];
    return n;
}

TEST(RecordsBook, ResetEmptiesEveryArrayButTheUnusedPartnershipSlots) {
    auto doc = MatchDoc(FirstClass);
    RecordsBook& r = doc->Records;
    r.Partnerships[2][3][11] = {77, 4};
    std::snprintf(r.PartnershipsBatsmen[2][3][10], kPairTextSize, "%s", "kept");
    r.HighestTotal[2][3] = {400, -5, 3};
    r.SeriesWickets[4] = {30, 2};
    doc->ResetRecordsBook();
    EXPECT_EQ(r.Partnerships[2][3][11].Runs, 77);
    EXPECT_STREQ(r.PartnershipsBatsmen[2][3][10], "kept");
    EXPECT_EQ(r.HighestTotal[2][3].Runs, 0);
    EXPECT_STREQ(r.HighestTotalDate[2][3], "-");
    EXPECT_EQ(r.LowestAllOut[0][0].Runs, 10000);
    EXPECT_EQ(r.FastestCentury[24][24].Balls, 1000);
    EXPECT_EQ(r.BestInningsBowling[1][0].Runs, 1000);
    EXPECT_EQ(r.BestMatchBowling[1][0].Runs, 1000);
    EXPECT_EQ(r.SeriesWickets[4].Wickets, 0);
    EXPECT_STREQ(r.PartnershipsBatsmen[0][1][9], "-");
    EXPECT_STREQ(r.SeriesBattingHolder[7][1], "-");
    EXPECT_STREQ(r.ChampionshipWicketsDate[24], "-");
}

TEST(RecordsBook, HighestTotalStoresDeclaredWicketsNegative) {
    struct Case {
        int matchType, runs, wickets, declared, storedWickets;
    };
    const Case cases[] = {{FirstClass, 450, 7, 1, -7}, {OneDay, 280, 7, 0, 7}, {TestMatch, 300, 0, 1, 0}};
    for (const Case& k : cases) {
        auto doc = MatchDoc(k.matchType);
        InningsCard& c = Innings(*doc, 1, k.runs, k.wickets, {1, 2, 3, 4, 5, 6, 7});
        c.Declared = k.declared;
        UpdateRecordsAfterInnings(*doc);
        for (int o : {1, 0}) {
            const TotalRecord& t = doc->Records.HighestTotal[0][o];
            EXPECT_EQ(t.Runs, k.runs);
            EXPECT_EQ(t.Wickets, k.storedWickets);
            EXPECT_EQ(t.Opponent, 1);
            EXPECT_STREQ(doc->Records.HighestTotalDate[0][o], "5/3/01");
        }
    }
}

TEST(RecordsBook, AnEqualTotalNeverDisplacesARecord) {
    auto doc = MatchDoc(FirstClass);
    RecordsBook& r = doc->Records;
    r.LowestAllOut[0][1] = {95, 1};
    std::snprintf(r.LowestAllOutDate[0][1], kRecordDateSize, "%s", "1/1/99");
    r.HighestTotal[0][1] = {95, 10, 1};
    Innings(*doc, 1, 95, 10, {5, 10, 20, 30, 40, 50, 60, 70, 80, 90});
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(r.LowestAllOut[0][1].Runs, 95);
    EXPECT_STREQ(r.LowestAllOutDate[0][1], "1/1/99");
    EXPECT_EQ(r.HighestTotal[0][1].Wickets, 10);
    EXPECT_STREQ(r.HighestTotalDate[0][1], "-");
    // The own entry was empty, so it takes the total.
    EXPECT_EQ(r.LowestAllOut[0][0].Runs, 95);
    EXPECT_EQ(r.LowestAllOut[0][0].Opponent, 1);

    Innings(*doc, 3, 94, 10, {5, 10, 20, 30, 40, 50, 60, 70, 80, 90});
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(r.LowestAllOut[0][1].Runs, 94);
    EXPECT_STREQ(r.LowestAllOutDate[0][1], "5/3/01");
}

TEST(RecordsBook, LowestTotalNeedsTenWickets) {
    auto doc = MatchDoc(OneDay);
    Innings(*doc, 1, 60, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.LowestAllOut[0][1].Runs, 10000);
    EXPECT_EQ(doc->Records.LowestAllOut[0][0].Runs, 10000);
}

TEST(RecordsBook, PartnershipsBrokenAndUnbroken) {
    auto doc = MatchDoc(FirstClass);
    MatchState& m = doc->Match;
    InningsCard& c = Innings(*doc, 1, 150, 3, {10, 60, 61});
    m.PartnershipPair[0] = {0, 1};
    m.PartnershipPair[1] = {1, 2};
    m.PartnershipPair[2] = {1, 3};
    m.PartnershipPair[3] = {3, 4};
    UpdateRecordsAfterInnings(*doc);

    const RunsRecord(&p)[kPartnershipSlots] = doc->Records.Partnerships[0][1];
    EXPECT_EQ(p[0].Runs, 10);
    EXPECT_EQ(p[1].Runs, 50);
    EXPECT_EQ(p[2].Runs, 1);
    EXPECT_EQ(p[3].Runs, -89);  // unbroken at the end
    EXPECT_EQ(p[4].Runs, 0);
    EXPECT_EQ(p[3].Opponent, 1);
    EXPECT_STREQ(doc->Records.PartnershipsBatsmen[0][1][0], "N Opener One / N Opener Two ");
    EXPECT_STREQ(doc->Records.PartnershipsBatsmen[0][1][3], "N Middle Four / N Middle Five ");
    EXPECT_STREQ(doc->Records.PartnershipsDate[0][1][3], "5/3/01");
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(doc->Records.Partnerships[0][0][w].Runs, p[w].Runs) << w;
        EXPECT_EQ(doc->Records.Partnerships[0][0][w].Opponent, 1) << w;
        EXPECT_STREQ(doc->Records.PartnershipsBatsmen[0][0][w], doc->Records.PartnershipsBatsmen[0][1][w]);
    }
    // The three wickets that ended record stands are marked; the unbroken stand marks nothing.
    EXPECT_EQ(c.FallOfWicketMark[0], 1);
    EXPECT_EQ(c.FallOfWicketMark[1], 1);
    EXPECT_EQ(c.FallOfWicketMark[2], 1);
    EXPECT_EQ(c.FallOfWicketMark[3], 0);

    // Next innings: an equal opening stand and a smaller second one change nothing and mark nothing.
    InningsCard& next = Innings(*doc, 3, 100, 2, {10, 40});
    m.PartnershipPair[0] = {5, 6};
    m.PartnershipPair[1] = {5, 7};
    m.PartnershipPair[2] = {7, 8};
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(p[0].Runs, 10);
    EXPECT_EQ(p[1].Runs, 50);
    EXPECT_EQ(p[2].Runs, -60);  // 60 unbroken beats the 1 of the last innings
    EXPECT_STREQ(doc->Records.PartnershipsBatsmen[0][1][2], "N Seam Bowler / N Swing Bowler ");
    EXPECT_EQ(MarkCount(next), 0);
}

TEST(RecordsBook, UnbrokenOpeningStandIsStoredNegativeWithoutAMark) {
    auto doc = MatchDoc(FirstClass);
    InningsCard& c = Innings(*doc, 1, 120, 0);
    doc->Match.PartnershipPair[0] = {0, 1};
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.Partnerships[0][1][0].Runs, -120);
    EXPECT_EQ(doc->Records.Partnerships[0][0][0].Runs, -120);
    EXPECT_EQ(doc->Records.Partnerships[0][1][1].Runs, 0);
    EXPECT_EQ(MarkCount(c), 0);

    // A broken stand of the same size does not displace it.
    Innings(*doc, 3, 200, 1, {120});
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.Partnerships[0][1][0].Runs, -120);
}

TEST(RecordsBook, TenWicketsLeaveNoUnbrokenStand) {
    auto doc = MatchDoc(FirstClass);
    Innings(*doc, 1, 200, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.Partnerships[0][1][9].Runs, 10);
    EXPECT_EQ(doc->Records.Partnerships[0][1][10].Runs, 0);  // slot 11 is never used
    EXPECT_STREQ(doc->Records.PartnershipsDate[0][1][10], "");
}

TEST(RecordsBook, EqualTopScoresLeaveTheRecordWithTheLowerSquadIndex) {
    auto doc = MatchDoc(FirstClass);
    InningsCard& c = Innings(*doc, 1, 350, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 350});
    c.BatsmanRuns[2] = 150;
    c.BatsmanRuns[5] = 150;
    c.BatsmanRuns[7] = 40;
    UpdateRecordsAfterInnings(*doc);
    const RunsRecord& r = doc->Records.HighestInnings[0][1];
    EXPECT_EQ(r.Runs, 150);
    EXPECT_EQ(r.Opponent, 1);
    EXPECT_STREQ(doc->Records.HighestInningsHolder[0][1], "N First Drop ");
    EXPECT_STREQ(doc->Records.HighestInningsHolder[0][0], "N First Drop ");
    EXPECT_EQ(doc->Records.HighestInnings[0][0].Runs, 150);
    EXPECT_EQ(c.ScoreMark[2], 1);
    EXPECT_EQ(c.ScoreMark[5], 0);
}

TEST(RecordsBook, NotOutInningsIsStoredNegative) {
    auto doc = MatchDoc(FirstClass);
    InningsCard& c = Innings(*doc, 1, 250, 3, {1, 2, 3});
    c.BatsmanRuns[4] = 201;  // slot 4 has not been dismissed
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.HighestInnings[0][1].Runs, -201);
    EXPECT_EQ(doc->Records.HighestInnings[0][0].Runs, -201);
    // 201 out later does not beat 201 not out.
    InningsCard& d = Innings(*doc, 3, 250, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 250});
    d.BatsmanRuns[4] = 201;
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.HighestInnings[0][1].Runs, -201);
    EXPECT_EQ(d.ScoreMark[4], 0);
}

TEST(RecordsBook, HighestScoreAndFastestHundredShowOneMark) {
    auto doc = MatchDoc(FirstClass);
    InningsCard& c = Innings(*doc, 1, 300, 5, {1, 2, 3, 4, 5});
    c.BatsmanRuns[3] = 160;
    c.BatsmanRuns[6] = 104;
    doc->Match.BallsToHundred[3] = 90;
    doc->Match.BallsToHundred[6] = 95;
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.FastestCentury[0][1].Balls, 90);
    EXPECT_EQ(doc->Records.FastestCentury[0][1].Opponent, 1);
    EXPECT_STREQ(doc->Records.FastestCenturyHolder[0][1], "N Middle Four ");
    EXPECT_EQ(doc->Records.FastestCentury[0][0].Balls, 90);
    EXPECT_STREQ(doc->Records.FastestCenturyHolder[0][0], "N Middle Four ");
    EXPECT_EQ(c.ScoreMark[3], 1);
    EXPECT_EQ(c.ScoreMark[6], 0);
}

TEST(RecordsBook, FastestHundredNeedsFewerBalls) {
    auto doc = MatchDoc(OneDay);
    doc->Records.FastestCentury[0][1] = {70, 1};
    InningsCard& c = Innings(*doc, 1, 300, 5, {1, 2, 3, 4, 5});
    c.BatsmanRuns[0] = 40;
    c.BatsmanRuns[6] = 120;
    doc->Match.BallsToHundred[6] = 70;
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.FastestCentury[0][1].Balls, 70);
    EXPECT_STREQ(doc->Records.FastestCenturyHolder[0][1], "-");
    // The own entry was empty, so it takes the hundred, copying the holder of the entry against team 1.
    EXPECT_EQ(doc->Records.FastestCentury[0][0].Balls, 70);
    EXPECT_STREQ(doc->Records.FastestCenturyHolder[0][0], "-");
    EXPECT_EQ(c.ScoreMark[6], 1);  // the highest score of the innings against team 1
}

TEST(RecordsBook, BestInningsBowlingMarksTheFigures) {
    auto doc = MatchDoc(FirstClass);
    InningsCard& c = Innings(*doc, 1, 200, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 200});
    Bowl(c, 7, 20, 0, 40, 7);
    Bowl(c, 8, 15, 3, 60, 3);
    UpdateRecordsAfterInnings(*doc);
    const BowlingRecord& r = doc->Records.BestInningsBowling[1][0];
    EXPECT_EQ(r.Wickets, 7);
    EXPECT_EQ(r.Runs, 40);
    EXPECT_EQ(r.Opponent, 0);
    EXPECT_STREQ(doc->Records.BestInningsBowlingHolder[1][0], "S Seam Bowler ");
    EXPECT_EQ(doc->Records.BestInningsBowling[1][1].Wickets, 7);
    EXPECT_STREQ(doc->Records.BestInningsBowlingHolder[1][1], "S Seam Bowler ");
    EXPECT_EQ(c.FiguresMark[7], 1);
    EXPECT_EQ(c.FiguresMark[8], 0);
}

TEST(RecordsBook, EqualWicketsNeedFewerRunsAndACompleteOver) {
    auto doc = MatchDoc(FirstClass);
    doc->Records.BestInningsBowling[1][0] = {2, 30, 0};
    doc->Records.BestInningsBowling[1][1] = {2, 30, 0};
    InningsCard& c = Innings(*doc, 1, 100, 4, {1, 2, 3, 4});
    Bowl(c, 9, 0, 0, 4, 2);    // two wickets in an unfinished over
    Bowl(c, 10, 8, 1, 30, 2);  // equal runs
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.BestInningsBowling[1][0].Runs, 30);
    EXPECT_EQ(c.FiguresMark[9] + c.FiguresMark[10], 0);

    InningsCard& d = Innings(*doc, 3, 100, 4, {1, 2, 3, 4});
    Bowl(d, 10, 8, 1, 29, 2);
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.BestInningsBowling[1][0].Runs, 29);
    EXPECT_EQ(doc->Records.BestInningsBowling[1][1].Runs, 29);
    EXPECT_EQ(d.FiguresMark[10], 1);
}

// A four-innings match between teams 0 and 1. With a follow-on team 1 bats in innings 2 and 3.
struct FourInnings {
    bool followOn;
    int Batting(int i) const {
        if (followOn) return i == 1 || i == 4 ? 0 : 1;
        return i % 2 == 1 ? 0 : 1;
    }
};

TEST(RecordsBook, MatchBowlingAddsTheSideOwnTwoBowlingInnings) {
    struct Case {
        bool followOn;
        int innings;        // after which innings the record is checked
        int fielding;       // the side bowling in that innings
        int wickets, runs;  // the expected match figures of its bowler 7
    };
    // Bowler 7 of each side: innings 1 and 2 figures 4-50 and 5-10, innings 3 and 4 figures 3-20 and 2-15.
    const Case cases[] = {
        {false, 3, 1, 7, 70},  // team 1 fielded in 1 and 3
        {false, 4, 0, 7, 25},  // team 0 fielded in 2 and 4
        {true, 3, 0, 8, 30},   // after a follow-on team 0 fielded in 2 and 3
        {true, 4, 1, 6, 65},   // and team 1 in 1 and 4, although the flag is cleared by then
    };
    const int wickets[5] = {0, 4, 5, 3, 2};
    const int runs[5] = {0, 50, 10, 20, 15};
    for (const Case& k : cases) {
        auto doc = MatchDoc(TestMatch);
        FourInnings shape{k.followOn};
        for (int i = 1; i <= k.innings; ++i) {
            InningsCard& c = StartInnings(*doc, i, shape.Batting(i));
            c.Runs = 100;
            c.Wickets = 10;
            Bowl(c, 7, 10, 0, runs[i], wickets[i]);
            doc->Match.FollowOn = k.followOn && i >= 2 && i < 4 ? 1 : 0;
        }
        UpdateRecordsAfterInnings(*doc);
        const int bat = 1 - k.fielding;
        const BowlingRecord& r = doc->Records.BestMatchBowling[k.fielding][bat];
        EXPECT_EQ(r.Wickets, k.wickets) << k.followOn << k.innings;
        EXPECT_EQ(r.Runs, k.runs) << k.followOn << k.innings;
        EXPECT_EQ(r.Opponent, bat);
        EXPECT_STREQ(doc->Records.BestMatchBowlingHolder[k.fielding][bat],
                     k.fielding == 0 ? "N Seam Bowler " : "S Seam Bowler ");
        EXPECT_EQ(doc->Records.BestMatchBowling[k.fielding][k.fielding].Wickets, k.wickets);
        EXPECT_STREQ(doc->Records.BestMatchBowlingDate[k.fielding][k.fielding], "5/3/01");
    }
}

TEST(RecordsBook, MatchBowlingWithoutAWicketTakerIsHeldByTheFirstSquadSlot) {
    auto doc = MatchDoc(FirstClass);
    StartInnings(*doc, 1, 0);
    StartInnings(*doc, 2, 1);
    InningsCard& c = StartInnings(*doc, 3, 0);
    Bowl(c, 8, 12, 2, 40, 0);
    UpdateRecordsAfterInnings(*doc);
    const BowlingRecord& r = doc->Records.BestMatchBowling[1][0];
    EXPECT_EQ(r.Wickets, 0);
    EXPECT_EQ(r.Runs, 0);
    EXPECT_STREQ(doc->Records.BestMatchBowlingHolder[1][0], "S Opener One ");
}

TEST(RecordsBook, MatchBowlingIsNotKeptAfterTheFirstTwoInnings) {
    auto doc = MatchDoc(OneDay);
    InningsCard& c = StartInnings(*doc, 2, 1);
    c.Runs = 100;
    c.Wickets = 10;
    Bowl(c, 7, 10, 0, 30, 6);
    doc->Match.Target = 90;
    UpdateRecordsAfterInnings(*doc);
    EXPECT_EQ(doc->Records.BestMatchBowling[0][1].Wickets, 0);
    EXPECT_EQ(doc->Records.HighestWinningChase[1][0].Runs, 0);
    EXPECT_EQ(doc->Records.BestInningsBowling[0][1].Wickets, 6);
}

TEST(RecordsBook, HighestWinningChaseOnlyWhenTheTargetIsReached) {
    struct Case {
        int runs, target, stored;
    };
    const Case cases[] = {{201, 200, 201}, {200, 200, 200}, {199, 200, 0}};
    for (const Case& k : cases) {
        auto doc = MatchDoc(FirstClass);
        StartInnings(*doc, 1, 1);
        StartInnings(*doc, 2, 0);
        StartInnings(*doc, 3, 1);
        Innings(*doc, 4, k.runs, 6, {10, 20, 30, 40, 50, 60});
        doc->Match.Target = k.target;
        UpdateRecordsAfterInnings(*doc);
        EXPECT_EQ(doc->Records.HighestWinningChase[0][1].Runs, k.stored);
        EXPECT_EQ(doc->Records.HighestWinningChase[0][0].Runs, k.stored);
        if (k.stored) {
            EXPECT_EQ(doc->Records.HighestWinningChase[0][1].Wickets, 6);
            EXPECT_EQ(doc->Records.HighestWinningChase[0][1].Opponent, 1);
        }
    }
}

TEST(RecordsBook, SeriesRecordsFollowTheSeriesAverages) {
    auto doc = MatchDoc(FirstClass);
    doc->SeriesAverages[0][4].Runs = 300;
    doc->SeriesAverages[0][4].Hundreds = 1;
    doc->SeriesAverages[0][6].Runs = 300;  // equal: the earlier slot keeps it
    doc->SeriesAverages[0][6].Hundreds = 2;
    doc->SeriesAverages[1][9].Wickets = 12;
    doc->OverallAverages[0][1].Runs = 900;
    Innings(*doc, 1, 100, 1, {1});
    UpdateRecordsAfterInnings(*doc);
    const RecordsBook& r = doc->Records;
    EXPECT_EQ(r.SeriesBatting[0].Runs, 300);
    EXPECT_EQ(r.SeriesBatting[0].RunsOpponent, 1);
    EXPECT_STREQ(r.SeriesBattingHolder[0][0], "N Middle Five ");
    EXPECT_EQ(r.SeriesBatting[0].Hundreds, 2);
    EXPECT_EQ(r.SeriesBatting[0].HundredsOpponent, 1);
    EXPECT_STREQ(r.SeriesBattingHolder[0][1], "N The Keeper ");
    EXPECT_EQ(r.SeriesWickets[1].Wickets, 12);
    EXPECT_EQ(r.SeriesWickets[1].Opponent, 0);
    EXPECT_STREQ(r.SeriesWicketsHolder[1], "S Spin Bowler ");
    EXPECT_STREQ(r.SeriesWicketsDate[1], "5/3/01");
    EXPECT_EQ(r.ChampionshipBatting[0].Runs, 0);
}

TEST(RecordsBook, ChampionshipRecordsFollowTheOverallAverages) {
    auto doc = MatchDoc(FirstClass);
    doc->Results.ChampionshipInProgress = 1;
    doc->OverallAverages[0][1].Runs = 900;
    doc->OverallAverages[0][1].Hundreds = 3;
    doc->OverallAverages[1][10].Wickets = 40;
    doc->SeriesAverages[0][4].Runs = 300;
    Innings(*doc, 1, 100, 1, {1});
    UpdateRecordsAfterInnings(*doc);
    const RecordsBook& r = doc->Records;
    EXPECT_EQ(r.ChampionshipBatting[0].Runs, 900);
    EXPECT_EQ(r.ChampionshipBatting[0].Hundreds, 3);
    EXPECT_STREQ(r.ChampionshipBattingHolder[0][0], "N Opener Two ");
    EXPECT_STREQ(r.ChampionshipBattingDate[0][1], "5/3/01");
    EXPECT_EQ(r.ChampionshipWickets[1], 40);
    EXPECT_STREQ(r.ChampionshipWicketsHolder[1], "S Fast Bowler ");
    EXPECT_EQ(r.SeriesBatting[0].Runs, 0);
}

TEST(RecordsBook, HolderNamesAndPartnershipTexts) {
    auto doc = MatchDoc(FirstClass);
    testing::SetPlayerName(*doc, 0, 0, "ABCDEFGHIJKLMNOPQR");  // 18 characters: no blank to cut to
    testing::SetPlayerName(*doc, 0, 1, "Jones");
    InningsCard& c = Innings(*doc, 1, 130, 1, {125});
    c.BatsmanRuns[0] = 110;
    doc->Match.PartnershipPair[0] = {0, 1};
    doc->Match.PartnershipPair[1] = {1, 2};
    UpdateRecordsAfterInnings(*doc);
    EXPECT_STREQ(doc->Records.HighestInningsHolder[0][1], "ABCDEFGHIJKLMNOPQR");
    EXPECT_STREQ(doc->Records.PartnershipsBatsmen[0][1][0], "ABCDEFGHIJKLMNOPQR/ Jones ");
    EXPECT_STREQ(doc->Records.PartnershipsBatsmen[0][1][1], "Jones / N First Drop ");
}

}  // namespace
}  // namespace creaseby
