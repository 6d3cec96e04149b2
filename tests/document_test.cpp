// SPDX-License-Identifier: GPL-3.0-or-later
// The document's lifecycle: what construction sets, and what New clears and keeps.
#include "document/document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "season/season_files.h"
#include "tests/fixtures.h"

namespace creaseby {
namespace {

TEST(Document, ConstructionSetsTheDefaults) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    CCreaseby4Doc& d = *doc;
    EXPECT_EQ(d.DataLoaded, 0);
    EXPECT_EQ(d.StateSaved, 0);
    EXPECT_EQ(d.HomeAndAway, 0);
    EXPECT_EQ(d.MatchType, 0);
    EXPECT_EQ(d.TeamCount, 0);
    EXPECT_STREQ(d.DataFilePath, "");
    EXPECT_EQ(d.DataCorrection, 1);
    for (const PitchConditions& venue : d.Pitch) {
        EXPECT_EQ(venue.Pace, 5);
        EXPECT_EQ(venue.Movement, 5);
        EXPECT_EQ(venue.Turn, 5);
    }
    EXPECT_EQ(d.PageExtent[0], 700);
    EXPECT_EQ(d.PageExtent[1], 900);
    // The records book starts empty: its in-band empty values.
    EXPECT_EQ(d.Records.LowestAllOut[3][7].Runs, 10000);
    EXPECT_EQ(d.Records.FastestCentury[0][0].Balls, 1000);
    EXPECT_EQ(d.Records.BestInningsBowling[24][24].Runs, 1000);

    // Today as day/month/two-digit year, without leading zeros on day and month.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char year[3] = {static_cast<char>('0' + local.tm_year % 100 / 10),
                    static_cast<char>('0' + local.tm_year % 10), '\0'};
    std::string today = std::to_string(local.tm_mday) + "/" + std::to_string(local.tm_mon + 1) + "/" + year;
    EXPECT_EQ(std::string(d.RecordDate), today);
}

TEST(Document, NewClearsThePlayerDataAndMatchButKeepsTheDataSetFields) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    CCreaseby4Doc& d = *doc;
    testing::LoadFixtureTeams(d, FirstClass, 4);
    d.Pitch[2] = {9, 1, 3};
    d.HomeAndAway = 1;
    d.DataCorrection = 0;
    d.StateSaved = 1;
    d.Results.FixtureOrderFixed = 1;
    d.Records.HighestTotal[1][1] = {412, 6, 1};
    std::strcpy(d.RecordDate, "5/3/01");
    d.Match.Innings[2].Runs = 250;
    std::strcpy(d.Match.ResultText, "Northshire won by 5 wickets");
    d.OverallAverages[0][0].Runs = 7;

    ASSERT_TRUE(OnNewDocument(d));

    EXPECT_EQ(d.DataLoaded, 0);
    EXPECT_EQ(d.StateSaved, 0);
    EXPECT_EQ(d.Results.FixtureOrderFixed, 0);
    for (int t = 0; t < kMaxTeams; ++t) {
        EXPECT_STREQ(d.TeamName[t], "");
        EXPECT_EQ(d.PlayerCount[t], 0);
        EXPECT_STREQ(d.PlayerName[t][0], "");
        EXPECT_EQ(d.CareerFigures[t][0][BattingAverage], 0);
    }
    EXPECT_EQ(d.Match.Innings[2].Runs, 0);
    EXPECT_STREQ(d.Match.ResultText, "");
    EXPECT_EQ(d.OverallAverages[0][0].Runs, 0);

    // Kept as they were.
    EXPECT_EQ(d.TeamCount, 4);
    EXPECT_EQ(d.MatchType, FirstClass);
    EXPECT_STREQ(d.DataFilePath, "/nonexistent/fixture.txt");
    EXPECT_EQ(d.Records.HighestTotal[1][1].Runs, 412);
    EXPECT_EQ(d.Pitch[2].Pace, 9);
    EXPECT_EQ(d.Pitch[2].Movement, 1);
    EXPECT_EQ(d.Pitch[2].Turn, 3);
    EXPECT_EQ(d.HomeAndAway, 1);
    EXPECT_EQ(d.DataCorrection, 0);
    EXPECT_STREQ(d.RecordDate, "5/3/01");
}

}  // namespace
}  // namespace creaseby
