// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "tests/view_harness.h"
#include "view/page_geometry.h"

namespace creaseby {
namespace {

using testing::Columns;
using testing::SetText;
using testing::ViewHarness;

// Checks the results page in both of its forms, the tab-separated page text and the drawn grid,
// for one-day, first-class and Test standings. A test enters its figures through Played and
// Series, then calls Draw, which also produces m_strPageText, so the text has to be read after
// drawing. Losses are not entered anywhere: the page derives them from the other counts. A team's
// place in the main table comes from the ranking set in the constructor, not from the points a
// test gives it.
struct ResultsFixture : ViewHarness {
    explicit ResultsFixture(int matchType) : ViewHarness(matchType, 3) {
        // The ranking as the results ordering leaves it: unplayed slots first, the leader last.
        int k = 0;
        // Teams 3 and up fill the slots from 0, and the three fixed slots below must follow on
        // without gap or overlap. That holds when kMaxTeams is 25: 22 teams take slots 0 to 21.
        for (int t = 3; t < kMaxTeams; ++t) Doc().Results.ResultsOrder[k++] = t;
        Doc().Results.ResultsOrder[22] = 2;
        Doc().Results.ResultsOrder[23] = 1;
        Doc().Results.ResultsOrder[24] = 0;
        View().m_nPage = ResultsTable;
    }
    // The page shows played - won - drawn - tied as Lost, so 4, 3, 0, 0 gives 1 lost. Points are
    // stored as given and need not follow from the wins.
    void Played(int t, int played, int won, int drawn, int tied, int points) {
        Standings& s = Doc().Results;
        s.Played[t] = played;
        s.Won[t] = won;
        s.Drawn[t] = drawn;
        s.Tied[t] = tied;
        s.Points[t] = points;
    }
    // Takes no points, because the series table works out its own total. In the one-day test a win
    // counts 2 and a tie 1: Northshire's one win and one tie make 3, Kent's single tie makes 1.
    void Series(int t, int played, int won, int drawn, int tied) {
        Standings& s = Doc().Results;
        s.PlayedSeries[t] = played;
        s.WonSeries[t] = won;
        s.DrawnSeries[t] = drawn;
        s.TiedSeries[t] = tied;
    }
};

TEST(ResultsTablePage, OneDayTableWithNetRunRateAndTheCurrentSeries) {
    ResultsFixture f(OneDay);
    SetText(f.Doc().TeamName[1], "Kent");
    f.Played(0, 4, 3, 0, 0, 6);
    f.Played(1, 4, 1, 0, 1, 3);
    f.Played(2, 2, 0, 0, 0, 0);
    f.Doc().Results.RunRate[0].NetRunRate = 0.35;
    f.Doc().Results.RunRate[1].NetRunRate = -0.12;
    f.Doc().Results.RunRate[2].NetRunRate = -1.5;
    f.Series(0, 2, 1, 0, 1);
    f.Series(1, 2, 0, 0, 1);
    TextCanvas canvas = f.Draw();
    // The main table reads ResultsOrder from slot 24 downwards, which puts Northshire first. The
    // series table has Kent above Northshire with 1 point against 3, so it does not run from the
    // most points down. Eastbridge has no series matches and is left out of it.
    EXPECT_EQ(f.View().m_strPageText,
              "Creaseby Results\n\n"
              "Team\t\t\tPlayed\tWon\tLost\tDrawn\tTied\tTotal\tNet RR\t\n"
              "1  Northshire\t\t4\t3\t1\t0\t0\t6\t 0.35\n"
              "2  Kent\t\t\t4\t1\t2\t0\t1\t3\t-0.12\n"
              "3  Eastbridge\t\t2\t0\t2\t0\t0\t0\t-1.50\n"
              "\n"
              "Current series\n"
              "Team\t\t\tP\tW\tL\tD\tT\tTotal\n"
              "Kent\t\t\t2\t0\t1\t0\t1\t1\t\n"
              "Northshire\t\t2\t1\t0\t0\t1\t3\t\n");
    EXPECT_EQ(canvas.Line(1), "  Creaseby Results");
    EXPECT_EQ(canvas.Line(2), Columns({{2, "Team"},
                                       {25, "Played"},
                                       {34, "Won"},
                                       {41, "Lost"},
                                       {48, "Drawn"},
                                       {56, "Tied"},
                                       {63, "Total"},
                                       {72, "Net RR"}}));
    EXPECT_EQ(canvas.ColourAt(25, 2), kBlue);
    EXPECT_EQ(canvas.Line(3), Columns({{2, "1"},
                                       {5, "Northshire"},
                                       {25, "4"},
                                       {34, "3"},
                                       {41, "1"},
                                       {48, "0"},
                                       {56, "0"},
                                       {63, "6"},
                                       {72, " 0.35"}}));
    EXPECT_EQ(canvas.ColourAt(5, 3), kBlack);
    // A positive rate is written with a leading blank, so the digits of 0.35 stand exactly under
    // those of -0.12.
    EXPECT_EQ(canvas.Line(4).substr(72), "-0.12");
    // The canvas is tighter than the text: the title follows the third team on row 5 directly, and
    // Kent comes on row 7 without the column headings that the text has in between.
    EXPECT_EQ(canvas.Line(6), "  Current series");
    EXPECT_EQ(canvas.ColourAt(2, 6), kBlue);
    EXPECT_EQ(canvas.Line(7),
              Columns({{2, "Kent"}, {25, "2"}, {34, "0"}, {41, "1"}, {48, "0"}, {56, "1"}, {63, "1"}}));
    EXPECT_EQ(canvas.Line(8).substr(0, 12), "  Northshire");
}

TEST(ResultsTablePage, FirstClassTableWithBonusPoints) {
    ResultsFixture f(FirstClass);
    SetText(f.Doc().TeamName[0], "Surrey");
    SetText(f.Doc().TeamName[1], "Warwick");
    f.Played(0, 3, 2, 1, 0, 43);
    f.Played(1, 3, 0, 1, 0, 7);
    // The pair goes to Bat and Bowl in this order. It is not added to the total, which stays 43 as
    // entered.
    f.Doc().Results.BonusPoints[0] = {5, 6};
    f.Doc().Results.BonusPoints[1] = {3, 4};
    f.Series(0, 3, 2, 1, 0);
    f.Series(1, 3, 0, 1, 0);
    TextCanvas canvas = f.Draw();
    // A name of six characters takes three tabs, one of seven two. Only the two series sides have
    // played, all in this series: no series table.
    EXPECT_EQ(f.View().m_strPageText,
              "Creaseby Results\n\n"
              "Team\t\t\tPlayed\tWon\tLost\tDrawn\tTied\tBat\tBowl\tTotal\t\n"
              "1  Surrey\t\t\t3\t2\t0\t1\t0\t5\t6\t43\t\n"
              "2  Warwick\t\t3\t0\t2\t1\t0\t3\t4\t7\t\n");
    EXPECT_EQ(canvas.Line(2), Columns({{2, "Team"},
                                       {25, "Played"},
                                       {34, "Won"},
                                       {41, "Lost"},
                                       {48, "Drawn"},
                                       {56, "Tied"},
                                       {63, "Bat"},
                                       {69, "Bowl"},
                                       {76, "Total"}}));
    EXPECT_EQ(canvas.Line(3), Columns({{2, "1"},
                                       {5, "Surrey"},
                                       {25, "3"},
                                       {34, "2"},
                                       {41, "0"},
                                       {48, "1"},
                                       {56, "0"},
                                       {63, "5"},
                                       {69, "6"},
                                       {76, "43"}}));
    // An empty row, the title, the headings and two teams. Team 2 is ranked too, but it has played
    // nothing and gets no row.
    EXPECT_EQ(canvas.RowCount(), 5);
}

TEST(ResultsTablePage, SeriesTableOnlyOutsideAChampionshipWhenItAddsSomething) {
    struct Case {
        const char* What;
        int Teams;            // teams that have played, two matches each
        int FirstSideSeries;  // series matches of team 0 (team 1 has played two)
        int Championship;
        bool Shown;
    } cases[] = {
        {"two sides, every match in this series", 2, 2, 0, false},
        {"two sides, one played before this series", 2, 1, 0, true},
        {"a third team has played", 3, 2, 0, true},
        {"during a championship", 3, 2, 1, false},
    };
    for (const Case& c : cases) {
        ResultsFixture f(TestMatch);
        for (int t = 0; t < c.Teams; ++t) f.Played(t, 2, 1, 0, 0, 2);
        f.Series(0, c.FirstSideSeries, 0, 0, 0);
        f.Series(1, 2, 1, 0, 0);
        // The last case repeats the third with only this flag changed, so the flag alone must hide
        // the table.
        f.Doc().Results.ChampionshipInProgress = c.Championship;
        f.Draw();
        const std::string& text = f.View().m_strPageText;
        EXPECT_EQ(text.find("Current series") != std::string::npos, c.Shown) << c.What;
        // The title and its two newlines take 18 characters, so a search from 20 starts inside the
        // heading line and finds its end. A Test table has neither bonus nor run rate columns.
        EXPECT_EQ(text.substr(0, text.find('\n', 20) + 1),
                  "Creaseby Results\n\nTeam\t\t\tPlayed\tWon\tLost\tDrawn\tTied\tTotal\t\n")
            << c.What;
    }
}

}  // namespace
}  // namespace creaseby
