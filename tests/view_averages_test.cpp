// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "tests/averages_figures.h"
#include "tests/view_harness.h"
#include "view/page_geometry.h"

namespace creaseby {
namespace {

using testing::Batting;
using testing::Bowling;
using testing::Columns;
using testing::ViewHarness;

// Northshire's averages: two batsmen, a bowler with 40 wickets and a bowler without one.
struct TeamAveragesFixture : ViewHarness {
    explicit TeamAveragesFixture(int matchType) : ViewHarness(matchType, 2) {
        auto& t = Doc().OverallAverages[0];
        t[0] = Batting(3, 5, 1, 250, -120, 1, 1);
        t[3] = Batting(3, 2, 2, 30, -20);
        t[7] = Batting(3, 3, 0, 12, 8);
        Bowling(t[7], 120, 30, 509, 40, 6, 31, 1, 2);
        t[9] = Batting(3, 0, 0, 0, 0);
        Bowling(t[9], 30, 2, 110, 0, 0, 1000, 0, 0);
        // Ascending keys as the sort leaves them: the never-dismissed and unused first, then 4.00,
        // then 62.50.
        int k = 0;
        for (int p = 1; p < kMaxPlayers; ++p) {
            if (p != 7) Doc().Orders.TeamBatting[k++] = p;
        }
        Doc().Orders.TeamBatting[23] = 7;
        Doc().Orders.TeamBatting[24] = 0;
        // 12.73 first, then everyone without a wicket in index order.
        Doc().Orders.TeamBowling[0] = 7;
        k = 1;
        for (int p = 0; p < kMaxPlayers; ++p) {
            if (p != 7) Doc().Orders.TeamBowling[k++] = p;
        }
        View().m_nPage = TeamAverages;
        View().m_nAveragesTeam = 0;
    }
};

TEST(TeamAveragesPage, FirstClassTeamOverAllMatches) {
    TeamAveragesFixture f(FirstClass);
    TextCanvas canvas = f.Draw();
    EXPECT_EQ(f.View().m_strPageText,
              "Creaseby Averages\n\n"
              "Northshire\n"
              "Batting\n"
              "Player\t\t\tMat\tInns\tN/O\tRuns\tH/S\t200+\t100s\t50s\tAve\n"
              "1  N Opener One      \t\t3\t5\t1\t250\t120*\t0\t1\t1\t62.50\n"
              "2  N Seam Bowler     \t\t3\t3\t0\t12\t8\t0\t0\t0\t4.00\n"
              "3  N Spin Bowler     \t\t3\t0\t0\t0\t0\t0\t0\t0\t-\n"
              "4  N Middle Four     \t\t3\t2\t2\t30\t20*\t0\t0\t0\t-\n"
              "\nBowler\t\t\tOvs\tMdn\tRuns\tWkts\tBest\t10w\t5w\tAve\n"
              // 509 / 40 in single precision is 12.725000381..., so 12.73.
              "1  N Seam Bowler     \t\t120\t30\t509\t40\t6-31\t1\t2\t12.73\n"
              "2  N Spin Bowler     \t\t30\t2\t110\t0\t0-1000\t0\t0\t-\n");
    EXPECT_EQ(canvas.Line(1), "  Creaseby Averages");
    EXPECT_EQ(canvas.Line(2), "  Northshire");
    EXPECT_EQ(canvas.ColourAt(2, 2), kBlue);
    EXPECT_EQ(canvas.Line(3), "  Batting");
    EXPECT_EQ(canvas.Line(4), Columns({{6, "Player"},
                                       {26, "Mat"},
                                       {32, "Inns"},
                                       {39, "N/O"},
                                       {46, "Runs"},
                                       {54, "H/S"},
                                       {61, "200+"},
                                       {67, "100s"},
                                       {74, "50s"},
                                       {80, "Ave"}}));
    EXPECT_EQ(canvas.ColourAt(6, 4), kBlue);
    EXPECT_EQ(canvas.Line(5), Columns({{2, "1"},
                                       {6, "N Opener One"},
                                       {26, "3"},
                                       {32, "5"},
                                       {39, "1"},
                                       {46, "250"},
                                       {54, "120*"},
                                       {61, "0"},
                                       {67, "1"},
                                       {74, "1"},
                                       {80, "62.50"}}));
    EXPECT_EQ(canvas.ColourAt(2, 5), kBlack);
    EXPECT_EQ(canvas.ColourAt(2, 6), kDarkGreen);
    EXPECT_EQ(canvas.ColourAt(80, 7), kBlack);
    EXPECT_EQ(canvas.ColourAt(80, 8), kDarkGreen);
    // y0 = 136 + 20: "Bowling" at y0 + h, headings at y0 + 2h, rows below.
    EXPECT_EQ(canvas.Line(9), "");
    EXPECT_EQ(canvas.Line(10), "  Bowling");
    EXPECT_EQ(canvas.ColourAt(2, 10), kBlue);
    EXPECT_EQ(canvas.Line(11), Columns({{6, "Bowler"},
                                        {26, "Ovs"},
                                        {34, "Mdns"},
                                        {42, "Runs"},
                                        {50, "Wkts"},
                                        {58, "Best"},
                                        {67, "10W"},
                                        {73, "5W"},
                                        {80, "Ave"}}));
    EXPECT_EQ(canvas.Line(12), Columns({{2, "1"},
                                        {6, "N Seam Bowler"},
                                        {26, "120"},
                                        {34, "30"},
                                        {42, "509"},
                                        {50, "40"},
                                        {58, "6-31"},
                                        {67, "1"},
                                        {73, "2"},
                                        {80, "12.73"}}));
    EXPECT_EQ(canvas.ColourAt(2, 12), kBlack);  // numbering starts again
    EXPECT_EQ(canvas.ColourAt(2, 13), kDarkGreen);
    EXPECT_EQ(canvas.RowCount(), 14);
}

TEST(TeamAveragesPage, OneDayHasNoDoubleHundredsOrTenWicketColumns) {
    TeamAveragesFixture f(OneDay);
    TextCanvas canvas = f.Draw();
    const std::string& text = f.View().m_strPageText;
    EXPECT_NE(text.find("Player\t\t\tMat\tInns\tN/O\tRuns\tH/S\t100s\t50s\tAve\n"
                        "1  N Opener One      \t\t3\t5\t1\t250\t120*\t1\t1\t62.50\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nBowler\t\t\tOvs\tMdn\tRuns\tWkts\tBest\t4w\tAve\n"
                        "1  N Seam Bowler     \t\t120\t30\t509\t40\t6-31\t2\t12.73\n"),
              std::string::npos);
    EXPECT_EQ(canvas.Line(4).substr(61), "100s  50s    Ave");
    EXPECT_EQ(canvas.Line(11).substr(58), "Best     4W     Ave");
}

TEST(TeamAveragesPage, CurrentAveragesOfTheTouringSideReadTheSeriesTable) {
    TeamAveragesFixture f(TestMatch);
    f.Doc().SeriesAverages[1][0] = Batting(1, 2, 0, 90, 64, 0, 1);
    f.Doc().OverallAverages[1][0] = Batting(9, 15, 1, 700, 150, 2, 3);
    for (int p = 0; p < kMaxPlayers; ++p) {
        f.Doc().Orders.TeamBatting[p] = 24 - p;
        f.Doc().Orders.TeamBowling[p] = p;
    }
    f.View().m_bCurrentAverages = 1;
    f.View().m_nFirstTeam = 0;
    f.View().m_nSecondTeam = 1;
    f.View().m_nAveragesTeam = 1;
    f.Draw();
    EXPECT_EQ(f.View().m_strPageText,
              "Creaseby Averages\n\n"
              "Southmoor v Northshire\n"
              "Batting\n"
              "Player\t\t\tMat\tInns\tN/O\tRuns\tH/S\t200+\t100s\t50s\tAve\n"
              "1  S Opener One      \t\t1\t2\t0\t90\t64\t0\t0\t1\t45.00\n"
              "\nBowler\t\t\tOvs\tMdn\tRuns\tWkts\tBest\t10w\t5w\tAve\n");
}

TEST(LeadingAveragesPage, BattingListsTheThirtyHighestKeysWithMatches) {
    ViewHarness f(FirstClass, 3);
    auto& overall = f.Doc().OverallAverages;
    overall[1][0] = Batting(4, 7, 1, 420, 201, 2, 0, 1);
    overall[0][0] = Batting(3, 5, 1, 250, -120, 1, 1);
    overall[2][3] = Batting(3, 5, 0, 100, 40);
    for (int k = 0; k < kMaxTeams * kMaxPlayers; ++k) f.Doc().Orders.LeadingBatting[k] = 24 * 25 + 24;
    f.Doc().Orders.LeadingBatting[624] = 1 * 25 + 0;
    f.Doc().Orders.LeadingBatting[623] = 0 * 25 + 12;  // no match: passed over
    f.Doc().Orders.LeadingBatting[622] = 0 * 25 + 0;
    f.Doc().Orders.LeadingBatting[594] = 2 * 25 + 3;  // 31st highest: not looked at
    f.View().m_nPage = LeadingAverages;
    f.View().m_nLeadingPage = 1;
    TextCanvas canvas = f.Draw();
    EXPECT_EQ(f.View().m_strPageText,
              "Creaseby Leading Averages\n\n"
              "Batting\n"
              "Player             Team\t\t\tMat\tInns\tN/O\tRuns\tH/S\t200+\t100s\t50s\tAve\n"
              "1  S Opener One       (Sou)\t4\t7\t1\t420\t201\t1\t2\t0\t70.00\n"
              "2  N Opener One       (Nor)\t3\t5\t1\t250\t120*\t0\t1\t1\t62.50\n");
    EXPECT_EQ(canvas.Line(3), Columns({{6, "Player             Team"},
                                       {32, "Mat"},
                                       {38, "Inns"},
                                       {45, "N/O"},
                                       {52, "Runs"},
                                       {60, "H/S"},
                                       {68, "200+"},
                                       {74, "100s"},
                                       {81, "50s"},
                                       {88, "Ave"}}));
    EXPECT_EQ(canvas.Line(4), Columns({{2, "1"},
                                       {6, "S Opener One       (Sou)"},
                                       {32, "4"},
                                       {38, "7"},
                                       {45, "1"},
                                       {52, "420"},
                                       {60, "201"},
                                       {68, "1"},
                                       {74, "2"},
                                       {81, "0"},
                                       {88, "70.00"}}));
    EXPECT_EQ(canvas.ColourAt(88, 5), kDarkGreen);
    EXPECT_EQ(canvas.RowCount(), 6);
}

TEST(LeadingAveragesPage, BowlingLooksAtTheThirtyLowestKeysAndSkipsThoseBelowTheQualification) {
    struct Case {
        int MatchType;
        int Qualifying, Short;  // wickets of a qualifier and of one just below
        const char* Heading;
        const char* Columns;
        const char* Row;
    } cases[] = {
        {FirstClass, 5, 4, "Bowling (qualification 5 wickets)",
         "Bowler             Team\tOvs\tMdns\tRuns\tWkts\tBest\t10W\t5W\tAve\n",
         "1  N Seam Bowler      (Nor)\t40\t9\t120\t5\t3-30\t0\t0\t24.00\n"},
        {OneDay, 3, 2, "Bowling (qualification 3 wickets)",
         "Bowler             Team\tOvs\tMdns\tRuns\tWkts\tBest\t4W\tAve\n",
         "1  N Seam Bowler      (Nor)\t40\t9\t120\t3\t3-30\t0\t40.00\n"},
    };
    for (const Case& c : cases) {
        ViewHarness f(c.MatchType, 3);
        auto& overall = f.Doc().OverallAverages;
        Bowling(overall[0][7], 40, 9, 120, c.Qualifying, 3, 30, 0, 0);
        Bowling(overall[1][8], 30, 2, 60, c.Short, 2, 20, 0, 0);
        Bowling(overall[2][9], 50, 5, 100, 10, 5, 20, 1, 1);
        for (int k = 0; k < kMaxTeams * kMaxPlayers; ++k) f.Doc().Orders.LeadingBowling[k] = 24 * 25 + 24;
        f.Doc().Orders.LeadingBowling[0] = 1 * 25 + 8;  // too few wickets: skipped
        f.Doc().Orders.LeadingBowling[1] = 0 * 25 + 7;
        f.Doc().Orders.LeadingBowling[30] = 2 * 25 + 9;  // qualifies, but beyond the thirty looked at
        f.View().m_nPage = LeadingAverages;
        f.View().m_nLeadingPage = 2;
        TextCanvas canvas = f.Draw();
        EXPECT_EQ(f.View().m_strPageText,
                  std::string("Creaseby Leading Averages\n\n") + c.Heading + "\n\n" + c.Columns + c.Row)
            << c.MatchType;
        EXPECT_EQ(canvas.Line(2), std::string("  ") + c.Heading);
        if (c.MatchType == FirstClass) {
            EXPECT_EQ(canvas.Line(3).substr(32), Columns({{0, "Ovs"},
                                                          {39 - 32, "Mdns"},
                                                          {46 - 32, "Runs"},
                                                          {54 - 32, "Wkts"},
                                                          {61 - 32, "Best"},
                                                          {69 - 32, "10W"},
                                                          {76 - 32, "5W"},
                                                          {82 - 32, "Ave"}}));
        }
    }
}

}  // namespace
}  // namespace creaseby
