// SPDX-License-Identifier: GPL-3.0-or-later
// Counts as large as a saved file may hold them: the points, keys and texts worked from them are still the
// ones the rules give, with nothing overflowing on the way.
#include <gtest/gtest.h>

#include <memory>

#include "document/document.h"
#include "document/tally.h"
#include "stats/stats.h"
#include "tests/fixtures.h"
#include "view/averages_format.h"

namespace creaseby {
namespace {

std::unique_ptr<CCreaseby4Doc> MakeDoc(int matchType) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 5u);
    testing::LoadFixtureTeams(*doc, matchType, 4);
    ResetResults(*doc);
    return doc;
}

TEST(LargeCounts, FirstClassPointsOfTheLargestCounts) {
    auto doc = MakeDoc(FirstClass);
    Standings& s = doc->Results;
    s.Played[2] = s.Won[2] = kMaxTally;
    s.BonusPoints[2] = {kMaxTally, kMaxTally};
    SortResultsTable(*doc);
    EXPECT_EQ(s.Points[2], 1'800'000'000);  // 16 x 10^8 + 2 x 10^8
    EXPECT_EQ(s.ResultsOrder[kMaxTeams - 1], 2);
}

TEST(LargeCounts, OneDayNetRunRateStillDecidesBetweenEqualLargePoints) {
    auto doc = MakeDoc(OneDay);
    Standings& s = doc->Results;
    for (int t : {0, 1}) s.Played[t] = s.Won[t] = kMaxTally;
    s.RunRate[0].NetRunRate = 0.40;
    s.RunRate[1].NetRunRate = 0.50;
    s.Played[3] = s.Won[3] = kMaxTally - 1;
    s.RunRate[3].NetRunRate = 90.0;
    SortResultsTable(*doc);
    EXPECT_EQ(s.Points[0], 200'000'000);
    // Keys 2 x 10^12 + 40 and + 50: team 1 first, then team 0, then the team one win behind.
    EXPECT_EQ(s.ResultsOrder[kMaxTeams - 1], 1);
    EXPECT_EQ(s.ResultsOrder[kMaxTeams - 2], 0);
    EXPECT_EQ(s.ResultsOrder[kMaxTeams - 3], 3);
}

TEST(LargeCounts, LeadingBattingRanksAveragesBeyondThirtyTwoBits) {
    auto doc = MakeDoc(TestMatch);
    // Averages of 2.2 x 10^7 and 2 x 10^7: keys of 2.2 x 10^9 hundredths, beyond 32 bits, and 2 x 10^9.
    doc->OverallAverages[0][3] = {};
    doc->OverallAverages[0][3].Innings = 1;
    doc->OverallAverages[0][3].Runs = 20'000'000;
    doc->OverallAverages[1][4] = {};
    doc->OverallAverages[1][4].Innings = 1;
    doc->OverallAverages[1][4].Runs = 22'000'000;
    SortLeadingAverages(*doc);
    EXPECT_EQ(doc->Orders.LeadingBatting[624], 1 * 25 + 4);
    EXPECT_EQ(doc->Orders.LeadingBatting[623], 0 * 25 + 3);
}

TEST(LargeCounts, AverageTextsOfTheLargestCounts) {
    PlayerAverages a{};
    a.Innings = kMaxTally;
    a.NotOuts = 0;
    a.Runs = kMaxTally;
    a.HighScore = -kMaxTally;
    a.Wickets = kMaxTally;
    a.RunsConceded = kMaxTally;
    EXPECT_EQ(BattingAverageText(a), "1.00");
    EXPECT_EQ(BowlingAverageText(a), "1.00");
    EXPECT_EQ(HighScoreText(a), "100000000*");
    a.NotOuts = kMaxTally;
    EXPECT_EQ(BattingAverageText(a), "-");
}

}  // namespace
}  // namespace creaseby
