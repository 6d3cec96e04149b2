// SPDX-License-Identifier: GPL-3.0-or-later
// Points for each form of the game, the one-day net run rate and the order of the results table.
#include "stats/points.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "stats/stats.h"
#include "tests/fixtures.h"

namespace creaseby {
namespace {

std::unique_ptr<CCreaseby4Doc> MakeDoc(int matchType) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 5u);
    testing::LoadFixtureTeams(*doc, matchType, 6);
    ResetResults(*doc);
    return doc;
}

// The teams that have played, as the results page lists them: from the end of the order.
std::vector<int> Listed(const CCreaseby4Doc& doc) {
    std::vector<int> listed;
    for (int i = kMaxTeams - 1; i >= 0; --i) {
        int t = doc.Results.ResultsOrder[i];
        if (doc.Results.Played[t] > 0) listed.push_back(t);
    }
    return listed;
}

TEST(PointsRules, ValuesOfEachFormOfTheGame) {
    const PointsRules& oneDay = PointsRules::For(OneDay);
    const PointsRules& firstClass = PointsRules::For(FirstClass);
    const PointsRules& test = PointsRules::For(TestMatch);
    EXPECT_EQ((std::vector<int>{oneDay.Win, oneDay.Draw, oneDay.Tie, oneDay.Loss}),
              (std::vector<int>{2, 1, 1, 0}));
    EXPECT_EQ((std::vector<int>{firstClass.Win, firstClass.Draw, firstClass.Tie, firstClass.Loss}),
              (std::vector<int>{16, 0, 0, 0}));
    EXPECT_EQ((std::vector<int>{test.Win, test.Draw, test.Tie, test.Loss}), (std::vector<int>{2, 1, 1, 0}));
    EXPECT_TRUE(oneDay.NetRunRate && !oneDay.BonusPoints);
    EXPECT_TRUE(firstClass.BonusPoints && !firstClass.NetRunRate);
    EXPECT_TRUE(!test.BonusPoints && !test.NetRunRate);
}

TEST(Points, TotalsOfEachFormOfTheGame) {
    struct Case {
        const char* What;
        int MatchType, Won, Drawn, Tied, Batting, Bowling, Expected;
    };
    const Case cases[] = {
        {"first-class win with bonus points", FirstClass, 1, 0, 0, 3, 4, 23},
        {"first-class draw earns only its bonus points", FirstClass, 0, 1, 0, 2, 1, 3},
        {"first-class tie likewise", FirstClass, 0, 0, 1, 0, 2, 2},
        {"test: win 2, draw 1, tie 1", TestMatch, 2, 1, 1, 5, 5, 6},
        {"one-day: win 2, tie 1, no bonus", OneDay, 3, 0, 1, 4, 4, 7},
    };
    for (const Case& c : cases) {
        auto doc = MakeDoc(c.MatchType);
        Standings& s = doc->Results;
        s.Played[4] = c.Won + c.Drawn + c.Tied + 1;
        s.Won[4] = c.Won;
        s.Drawn[4] = c.Drawn;
        s.Tied[4] = c.Tied;
        s.BonusPoints[4] = {c.Batting, c.Bowling};
        s.Points[0] = 99;  // rewritten for every slot
        SortResultsTable(*doc);
        EXPECT_EQ(s.Points[4], c.Expected) << c.What;
        EXPECT_EQ(s.Points[0], 0) << c.What;
    }
}

TEST(ResultsOrder, OneDayNetRunRatesWithinAHundredthTieAndTheHigherIndexIsListedFirst) {
    auto doc = MakeDoc(OneDay);
    Standings& s = doc->Results;
    for (int t : {1, 3}) {
        s.Played[t] = 3;
        s.Won[t] = 2;
    }
    s.RunRate[1].NetRunRate = 0.456;  // key 40045
    s.RunRate[3].NetRunRate = 0.451;  // key 40045
    SortResultsTable(*doc);
    EXPECT_EQ(Listed(*doc), (std::vector<int>{3, 1}));
    s.RunRate[3].NetRunRate = 0.44;  // key 40044: now below
    SortResultsTable(*doc);
    EXPECT_EQ(Listed(*doc), (std::vector<int>{1, 3}));
}

TEST(ResultsOrder, OneDayPointsComeBeforeTheNetRunRate) {
    auto doc = MakeDoc(OneDay);
    Standings& s = doc->Results;
    s.Played[0] = s.Played[2] = s.Played[5] = 3;
    s.Won[0] = 2;  // 4 points, a poor rate: key 39850
    s.RunRate[0].NetRunRate = -1.50;
    s.Won[2] = 1;  // 2 points, a huge rate: key 29950
    s.RunRate[2].NetRunRate = 99.5;
    s.Won[5] = 1;  // 2 points, key 20100
    s.RunRate[5].NetRunRate = 1.0;
    SortResultsTable(*doc);
    EXPECT_EQ(Listed(*doc), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(s.Points[0], 4);
}

TEST(ResultsOrder, EqualKeysKeepTheLowerIndexFirstInTheOrderAndUnplayedSlotsTakePart) {
    auto doc = MakeDoc(TestMatch);
    Standings& s = doc->Results;
    s.Played[1] = s.Played[4] = 2;
    s.Drawn[1] = s.Drawn[4] = 2;
    s.Played[2] = 1;  // lost: no points, level with every empty slot
    SortResultsTable(*doc);
    std::vector<int> order(s.ResultsOrder, s.ResultsOrder + kMaxTeams);
    std::vector<int> expected = {0, 2, 3};
    for (int t = 5; t < kMaxTeams; ++t) expected.push_back(t);
    expected.push_back(1);
    expected.push_back(4);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Listed(*doc), (std::vector<int>{4, 1, 2}));
}

TEST(ResultsOrder, FirstClassRanksByPointsOnly) {
    auto doc = MakeDoc(FirstClass);
    Standings& s = doc->Results;
    s.Played[0] = s.Played[1] = s.Played[2] = 2;
    s.Won[0] = 1;                  // 16
    s.BonusPoints[1] = {9, 8};     // 17
    s.RunRate[2].NetRunRate = 50;  // not read
    SortResultsTable(*doc);
    EXPECT_EQ(Listed(*doc), (std::vector<int>{1, 0, 2}));
}

TEST(NetRunRate, RunsPerOverForLessRunsPerOverAgainst) {
    struct Case {
        double RunsFor, OversFor, RunsAgainst, OversAgainst, Expected;
    };
    const Case cases[] = {
        {300, 50, 240, 50, 1.2}, {180, 50, 181, 33, 3.6 - 181.0 / 33},
        {0, 0, 200, 50, -4.0},  // no overs batted yet: that side of the rate counts 0
        {150, 30, 0, 0, 5.0},    {0, 0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        auto doc = MakeDoc(OneDay);
        doc->Results.RunRate[2] = {7, c.RunsFor, c.OversFor, c.RunsAgainst, c.OversAgainst};
        ComputeNetRunRate(*doc, 2);
        EXPECT_NEAR(doc->Results.RunRate[2].NetRunRate, c.Expected, 1e-12)
            << c.RunsFor << "/" << c.OversFor << " against " << c.RunsAgainst << "/" << c.OversAgainst;
    }
}

}  // namespace
}  // namespace creaseby
