// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV of one page of each kind, pinned byte for byte, from tables set here by hand with no match
// played: the expected files follow from the inputs, so a figure written in the wrong column fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/averages_figures.h"
#include "tests/cli_runner.h"
#include "tests/forecast_reports.h"
#include "tests/view_harness.h"
#include "view/export.h"
#include "view/export_writers.h"
#include "view/page_table.h"

namespace creaseby {
namespace {

using testing::Batting;
using testing::Bowling;
using testing::SetText;
using testing::ViewHarness;

// Every order empty: only the players and teams a case puts in them are listed.
void EmptyOrders(CCreaseby4Doc& doc) {
    auto none = [](auto& order) {
        for (int32_t& entry : order) entry = -1;
    };
    none(doc.Orders.TeamBatting);
    none(doc.Orders.TeamBowling);
    none(doc.Orders.LeadingBatting);
    none(doc.Orders.LeadingBowling);
    none(doc.Results.ResultsOrder);
}

// Northshire's opener: 5 innings, 1 not out, 250 runs, 120* best; its seam bowler: 40 wickets for 509.
void TeamAveragesPage(ViewHarness& h) {
    PlayerAverages(&t)[kMaxPlayers] = h.Doc().OverallAverages[0];
    t[0] = Batting(3, 5, 1, 250, -120, 1, 1);
    t[7] = Batting(3, 3, 0, 12, 8, 0, 0);
    Bowling(t[7], 120, 30, 509, 40, 6, 31, 0, 2);
    h.Doc().Orders.TeamBatting[kMaxPlayers - 1] = 0;
    h.Doc().Orders.TeamBatting[kMaxPlayers - 2] = 7;
    h.Doc().Orders.TeamBowling[0] = 7;
    h.View().m_nPage = TeamAverages;
    h.View().m_nAveragesTeam = 0;
}

// Southmoor's first drop leads the batting: 4 matches, 7 innings, 2 not out, 301 runs, 88 best.
void LeadingAveragesPage(ViewHarness& h) {
    h.Doc().OverallAverages[1][2] = Batting(4, 7, 2, 301, 88, 0, 3);
    h.Doc().Orders.LeadingBatting[kMaxTeams * kMaxPlayers - 1] = 1 * kMaxPlayers + 2;
    h.View().m_nPage = LeadingAverages;
    h.View().m_nLeadingPage = 1;
}

// Southmoor above Northshire: 3 played, 2 won, 1 drawn, 5 and 4 bonus points, 29 points.
void ResultsPage(ViewHarness& h) {
    Standings& s = h.Doc().Results;
    s.Played[1] = 3, s.Won[1] = 2, s.Drawn[1] = 1, s.BonusPoints[1] = {5, 4}, s.Points[1] = 29;
    s.Played[0] = 3, s.Won[0] = 0, s.Drawn[0] = 1, s.BonusPoints[0] = {2, 6}, s.Points[0] = 10;
    s.ResultsOrder[kMaxTeams - 1] = 1;
    s.ResultsOrder[kMaxTeams - 2] = 0;
    h.View().m_nPage = ResultsTable;
}

// Northshire's one-day records against Southmoor: a total, an innings, a stand and a bowling figure.
void RecordsPage(ViewHarness& h) {
    RecordsBook& b = h.Doc().Records;
    b.HighestTotal[0][1] = {287, 10, 1};
    SetText(b.HighestTotalDate[0][1], "4/1/27");
    b.LowestAllOut[0][1] = {143, 1};
    SetText(b.LowestAllOutDate[0][1], "9/2/27");
    b.HighestInnings[0][1] = {-104, 1};
    SetText(b.HighestInningsHolder[0][1], "N Opener One");
    SetText(b.HighestInningsDate[0][1], "4/1/27");
    b.Partnerships[0][1][1] = {131, 1};
    SetText(b.PartnershipsBatsmen[0][1][1], "N Opener Two / N First Drop");
    SetText(b.PartnershipsDate[0][1][1], "4/1/27");
    b.BestInningsBowling[0][1] = {5, 33, 1};
    SetText(b.BestInningsBowlingHolder[0][1], "N Seam Bowler");
    SetText(b.BestInningsBowlingDate[0][1], "9/2/27");
    h.View().m_nPage = Records;
    h.View().m_bTeamRecords = 1;
    h.View().m_nRecordsTeam = 0;
    h.View().m_nRecordsOpponent = 1;
    h.View().m_bVersusOpponent = 1;
}

// Northshire's first innings of a one-day match, 61 for 1 from 12 overs, the last one seen.
void ScorecardPage(ViewHarness& h) {
    MatchState& m = h.Doc().Match;
    m.HomeTeam = 0, m.AwayTeam = 1;
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < kElevenSize; ++k) m.Elevens[t][k] = k;
    }
    m.BattingTeamOf[1] = 0, m.FieldingTeamOf[1] = 1;
    SetText(m.ResultText, "Match abandoned");
    SetText(m.ManOfTheMatch, "N Opener Two");
    InningsCard& c = m.Innings[1];
    c.Runs = 61, c.Wickets = 1, c.Overs = 12;
    c.Wides = 2, c.LegByes = 1, c.Extras = 3;
    SetText(c.HowOut[0], "b S Seam Bowler");
    SetText(c.HowOut[1], kNotOutText);
    SetText(c.HowOut[2], kNotOutText);
    c.BatsmanRuns[0] = 17, c.BallsFaced[0] = 30;
    c.BatsmanRuns[1] = 41, c.BallsFaced[1] = 42;
    c.FallOfWicket[0] = 25;
    c.BowlersUsedCount = 2, c.BowlersUsed[0] = 7, c.BowlersUsed[1] = 8;
    c.Figures[7] = {6, 0, 30, 1, 0};
    c.Figures[8] = {6, 0, 28, 0, 0};
    h.View().m_nPage = Scorecard;
    h.View().m_nInningsShown = 1;
    h.View().m_nInningsPlayed = 1;
    h.View().m_bScorecardsAvailable = 1;
}

// The next match between Northshire and Southmoor over four runs: the home side wins three.
void ForecastPage(ViewHarness& h) {
    h.View().ShowForecast(testing::SeriesReport());
}

struct Case {
    const char* Page;
    int MatchType;
    std::function<void(ViewHarness&)> Set;
    std::string Csv;
};

TEST(PageCsv, EachKindOfPageHasACellPerColumn) {
    const Case cases[] = {
        {"team averages", FirstClass, TeamAveragesPage,
         "Creaseby Averages,,,,,,,,,,\r\n"
         "Northshire,,,,,,,,,,\r\n"
         "Batting,,,,,,,,,,\r\n"
         ",Player,Mat,Inns,N/O,Runs,H/S,200+,100s,50s,Ave\r\n"
         "1,N Opener One,3,5,1,250,120*,0,1,1,62.50\r\n"
         "2,N Seam Bowler,3,3,0,12,8,0,0,0,4.00\r\n"
         "Bowling,,,,,,,,,,\r\n"
         ",Bowler,Ovs,Mdns,Runs,Wkts,Best,10W,5W,Ave,\r\n"
         "1,N Seam Bowler,120,30,509,40,6-31,0,2,12.73,\r\n"},
        {"leading averages", FirstClass, LeadingAveragesPage,
         "Creaseby Leading Averages,,,,,,,,,,\r\n"
         "Batting,,,,,,,,,,\r\n"
         ",Player             Team,Mat,Inns,N/O,Runs,H/S,200+,100s,50s,Ave\r\n"
         "1,S First Drop       (Sou),4,7,2,301,88,0,0,3,60.20\r\n"},
        {"results", FirstClass, ResultsPage,
         "Creaseby Results,,,,,,,,,\r\n"
         "Team,,Played,Won,Lost,Drawn,Tied,Bat,Bowl,Total\r\n"
         "1,Southmoor,3,2,0,1,0,5,4,29\r\n"
         "2,Northshire,3,0,2,1,0,2,6,10\r\n"},
        {"records", OneDay, RecordsPage,
         "Creaseby Records,,,,\r\n"
         "Records for Northshire against Southmoor,,,,\r\n"
         "Highest total,,,,\r\n"
         ",287 All out,,Northshire v Southmoor,4/1/27\r\n"
         "Lowest all out total,,,,\r\n"
         ",143 All out,,Northshire v Southmoor,9/2/27\r\n"
         "Highest Individual Innings,,,,\r\n"
         ",104*,N Opener One,Northshire v Southmoor,4/1/27\r\n"
         "Fastest Century,,,,\r\n"
         ",No centuries scored,,,\r\n"
         "Record Partnerships,,,,\r\n"
         "1st,0,No record for this wicket,,\r\n"
         "2nd,131,N Opener Two / N First Drop,Nor v Sou,4/1/27\r\n"
         "3rd,0,No record for this wicket,,\r\n"
         "4th,0,No record for this wicket,,\r\n"
         "5th,0,No record for this wicket,,\r\n"
         "6th,0,No record for this wicket,,\r\n"
         "7th,0,No record for this wicket,,\r\n"
         "8th,0,No record for this wicket,,\r\n"
         "9th,0,No record for this wicket,,\r\n"
         "10th,0,No record for this wicket,,\r\n"
         "Best bowling in an innings,,,,\r\n"
         ",5-33,N Seam Bowler,Northshire v Southmoor,9/2/27\r\n"},
        {"scorecard", OneDay, ScorecardPage,
         "Northshire v Southmoor,,,,\r\n"
         "Northshire first innings,,,,\r\n"
         "N Opener One,b S Seam Bowler,17,(30),\r\n"
         "N Opener Two,not out,41,(42),\r\n"
         "N First Drop,not out,0,(0),\r\n"
         "Extras     ( 2w 1lb ),,3,,\r\n"
         "TOTAL    (from 12 overs),,61-1,,\r\n"
         "Fall of wickets:-,,,,\r\n"
         "1-25,,,,\r\n"
         "Bowling figures for Southmoor,,,,\r\n"
         ",Ovs,Mdns,Runs,Wkts\r\n"
         "S Seam Bowler,6,0,30,1\r\n"
         "S Swing Bowler,6,0,28,0\r\n"
         "Match abandoned,,,,\r\n"
         "Man of the match is N Opener Two,,,,\r\n"},
        {"forecast", FirstClass, ForecastPage,
         "\"Series forecast: Northshire v Southmoor, 2 of 5 matches still to play\",,,,,,\r\n"
         "\"4 runs, base seed 7\",,,,,,\r\n"
         "Team,Chance,+/-,Points,5%,95%,Wins\r\n"
         "Northshire,75.0%,21.65,5.5,4,6,2.8\r\n"
         "Southmoor,25.0%,21.65,4.5,4,6,2.2\r\n"
         "Chance of winning,,,,,,\r\n"
         "Northshire,75.0%,,,,,\r\n"
         "Southmoor,25.0%,,,,,\r\n"
         "Series score,Chance,+/-,,,,\r\n"
         "3-2,75.0%,21.65,,,,\r\n"
         "2-3,25.0%,21.65,,,,\r\n"},
    };
    for (const Case& c : cases) {
        ViewHarness h(c.MatchType, 2);
        EmptyOrders(h.Doc());
        c.Set(h);
        h.View().PreparePage();
        const std::string csv = CsvOf(PageTables(h.View().PreparedPage()));
        EXPECT_EQ(csv, c.Csv) << c.Page;
        // The Copy text is the page's lines' parts of it, from the top.
        std::string copied;
        for (const PageLine& line : h.View().PreparedPage().Lines()) copied += line.Copy;
        EXPECT_EQ(copied, h.View().m_strPageText) << c.Page;
        if (IsTablePage(h.View().m_nPage)) {
            // The export writes the same bytes.
            const std::filesystem::path dir = testing::ScratchDir("page-csv");
            const std::string path = (dir / "page.csv").string();
            ASSERT_TRUE(ExportShownPage(h.View(), path)) << c.Page;
            EXPECT_EQ(testing::ReadWhole(path), csv) << c.Page;
            std::filesystem::remove_all(dir);
        }
    }
}

}  // namespace
}  // namespace creaseby
