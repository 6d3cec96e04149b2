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

// Text as the grid shows it: pieces at given columns.
std::string Padded(const std::string& name) {
    // Names are compared at a fixed width of 18, so "N Opener One" gains six blanks. A longer name
    // would be cut.
    std::string s = name;
    s.resize(18, ' ');
    return s;
}

// Fills one innings, numbered from 1 as in the match state. Runs, wickets and overs are stored
// independently, so a test must choose figures that suit each other where the page combines them.
void SetCard(MatchState& m, int innings, int batting, int fielding, int runs, int wickets, int overs,
             int declared = 0) {
    m.BattingTeamOf[innings] = batting;
    m.FieldingTeamOf[innings] = fielding;
    InningsCard& c = m.Innings[innings];
    c.Runs = runs;
    c.Wickets = wickets;
    c.Overs = overs;
    c.Declared = declared;
    // Everyone starts as not out, and the loop below then overwrites the batsmen who fell. The
    // order matters: the other way round would wipe out the dismissals.
    for (int p = 0; p < kMaxPlayers; ++p) SetText(c.HowOut[p], kNotOutText);
    // Twenty blanks stand where a catch has "c " and an 18-character name, which keeps the bowler
    // in the same column for both kinds of dismissal. The fall of wickets defaults to 20, 40, 60
    // and so on; the limit of 10 bounds the writes.
    for (int w = 0; w < wickets && w < 10; ++w) {
        // The batsman at position w + 1 is out bowled.
        SetText(c.HowOut[w], ("                    b " + Padded("Bowler")).c_str());
        c.FallOfWicket[w] = (w + 1) * 20;
    }
}

// Northshire (home) against Southmoor, both elevens in squad order.
struct MatchFixture : ViewHarness {
    // Each eleven maps position k to squad player k, so a player's index serves for batting and
    // bowling alike. Navigation starts locked, which lets a test see whether drawing a page frees
    // it.
    explicit MatchFixture(int matchType = FirstClass) : ViewHarness(matchType, 2) {
        MatchState& m = Doc().Match;
        m.HomeTeam = 0;
        m.AwayTeam = 1;
        for (int t = 0; t < 2; ++t) {
            for (int k = 0; k < kElevenSize; ++k) m.Elevens[t][k] = k;
        }
        SetText(m.TossText, "Northshire won the toss and chose to bat");
        SetText(m.ResultText, "Match drawn");
        SetText(m.ManOfTheMatch, "S Seam Bowler     ");
        View().m_nFirstTeam = 0;
        View().m_nSecondTeam = 1;
        View().m_bNavigationFree = 0;
        View().m_bScorecardsAvailable = 1;
    }
    // Selects the innings and the number played, then draws. The navigation flag is not reset
    // here, so a second call on the same fixture starts from what the first one left.
    TextCanvas Show(int innings, int played) {
        View().m_nPage = Scorecard;
        View().m_nInningsShown = innings;
        View().m_nInningsPlayed = played;
        return Draw();
    }
};

TEST(TeamSheetsPage, HeadingTossAndBothElevens) {
    MatchFixture f;
    f.View().m_nPage = TeamSheets;
    TextCanvas canvas = f.Draw();
    EXPECT_EQ(canvas.Line(1), "  Northshire v Southmoor");
    EXPECT_EQ(canvas.Line(2), "  Northshire won the toss and chose to bat");
    EXPECT_EQ(canvas.Line(5), Columns({{2, "Northshire"}, {29, "Southmoor"}}));
    // (int)(5.5 × 16) = 88, then a line each: 104, 120 ... rows 6 to 16.
    EXPECT_EQ(canvas.Line(6), Columns({{2, "N Opener One"}, {29, "S Opener One"}}));
    EXPECT_EQ(canvas.Line(16), Columns({{2, "N Fast Bowler"}, {29, "S Fast Bowler"}}));
    EXPECT_EQ(canvas.Find(Padded("N Fast Bowler"))->Font.Face, "Courier");
    // The two leading columns come from where the text is placed and are not part of it. Line
    // shows them as blanks, while Find must be given the text without them.
    EXPECT_EQ(canvas.Find("  Northshire v Southmoor"), nullptr);
    EXPECT_EQ(canvas.Find("Northshire v Southmoor")->Font.Face, "");  // the device's default font
    EXPECT_EQ(f.View().m_bNavigationFree, 0);
    EXPECT_EQ(f.View().m_strPageText, "");
}

TEST(ScorecardPage, BattingExtrasTotalFallOfWicketsAndBowling) {
    MatchFixture f;
    MatchState& m = f.Doc().Match;
    SetCard(m, 1, 0, 1, 187, 3, 52);
    InningsCard& c = m.Innings[1];
    const std::string bowled = "                    b " + Padded("S Seam Bowler");
    const std::string caught = "c " + Padded("S The Keeper") + "b " + Padded("S Swing Bowler");
    SetText(c.HowOut[0], bowled.c_str());
    SetText(c.HowOut[1], caught.c_str());
    c.BatsmanRuns[0] = 57;
    c.BallsFaced[0] = 112;
    // The three mark fields set in this test each turn one entry red: this score, the second fall
    // of wicket and the figures of bowler 9.
    c.ScoreMark[0] = 1;
    c.BatsmanRuns[3] = 61;
    c.BallsFaced[3] = 90;
    c.Wides = 2;
    c.NoBalls = 1;
    c.LegByes = 4;
    c.Extras = 7;
    c.FallOfWicket[0] = 8;
    c.FallOfWicket[1] = 45;
    c.FallOfWicket[2] = 120;
    c.FallOfWicketMark[1] = 1;
    c.BowlersUsedCount = 3;
    c.BowlersUsed[0] = 7;
    c.BowlersUsed[1] = 8;
    c.BowlersUsed[2] = 9;
    // The values are overs, maidens, runs, wickets and the balls of an unfinished over, so this
    // reads 17.3-3-50-2. With no odd balls, as for bowler 9, the overs are written as a plain 20.
    c.Figures[7] = {17, 3, 50, 2, 3};
    c.Figures[8] = {0, 0, 4, 0, 4};
    c.Figures[9] = {20, 5, 61, 1, 0};
    c.FiguresMark[9] = 1;

    TextCanvas canvas = f.Show(1, 4);
    EXPECT_EQ(canvas.Line(1), "  Northshire v Southmoor");
    EXPECT_EQ(canvas.Line(2), "  Northshire first innings");
    EXPECT_EQ(canvas.ColourAt(2, 2), kBlue);
    // Three wickets down: five batting rows from y = 52, one line apart.
    EXPECT_EQ(canvas.Line(3),
              Columns({{2, Padded("N Opener One")}, {21, bowled}, {64, "57"}, {68, "(112)"}}));
    EXPECT_EQ(canvas.Line(4), Columns({{2, Padded("N Opener Two")}, {21, caught}, {64, "0"}, {68, "(0)"}}));
    EXPECT_EQ(canvas.Line(6),
              Columns({{2, Padded("N Middle Four")}, {21, kNotOutText}, {64, "61"}, {68, "(90)"}}));
    EXPECT_EQ(canvas.Line(7).substr(2, 18), Padded("N Middle Five"));
    EXPECT_EQ(canvas.Find(Padded("N Opener One"))->TextColour, kRed);    // record score
    EXPECT_EQ(canvas.Find(Padded("N Opener Two"))->TextColour, kBlack);  // out
    EXPECT_EQ(canvas.ColourAt(64, 6), kBlue);                            // not out
    EXPECT_EQ(canvas.ColourAt(68, 7), kBlue);
    // Three wickets bring in five batsmen, 3 + 2, and players who have not batted are not listed.
    EXPECT_EQ(canvas.Find(Padded("N All Rounder")), nullptr);
    // 132 + 16 / 3 = 137, then gaps of (int)(1.25 × 16) = 20.
    EXPECT_EQ(canvas.Line(8), Columns({{2, "Extras     ( 2w 1nb 4lb )"}, {43, "7"}}));
    EXPECT_EQ(canvas.Line(9), "  TOTAL    (from 52 overs)    187-3");
    // The row stays empty through rounding: extras at y = 137, total at 157 and the next heading
    // at 177 fall in rows 8, 9 and 11 when divided by 16.
    EXPECT_EQ(canvas.Line(10), "");
    EXPECT_EQ(canvas.Line(11), "  Fall of wickets:-");
    // Entries 6u apart after a score below 10, 7u below 100.
    EXPECT_EQ(canvas.Line(12), Columns({{2, "1-8"}, {8, "2-45"}, {15, "3-120"}}));
    EXPECT_EQ(canvas.ColourAt(8, 12), kRed);
    EXPECT_EQ(canvas.ColourAt(2, 12), kBlack);
    EXPECT_EQ(canvas.ColourAt(15, 12), kBlack);
    EXPECT_EQ(canvas.Line(13), "  Bowling figures for Southmoor");
    EXPECT_EQ(canvas.Line(14), Columns({{21, "Ovs"}, {28, "Mdns"}, {35, "Runs"}, {42, "Wkts"}}));
    EXPECT_EQ(canvas.Line(15),
              Columns({{2, Padded("S Seam Bowler")}, {21, "17.3"}, {28, "3"}, {35, "50"}, {42, "2"}}));
    EXPECT_EQ(canvas.Line(16),
              Columns({{2, Padded("S Swing Bowler")}, {21, "0.4"}, {28, "0"}, {35, "4"}, {42, "0"}}));
    EXPECT_EQ(canvas.Line(17),
              Columns({{2, Padded("S Spin Bowler")}, {21, "20"}, {28, "5"}, {35, "61"}, {42, "1"}}));
    EXPECT_EQ(canvas.ColourAt(35, 17), kRed);
    EXPECT_EQ(canvas.ColourAt(35, 15), kBlack);
    // Not the last innings played: no closing lines, navigation stays locked.
    EXPECT_EQ(canvas.RowCount(), 18);
    EXPECT_EQ(f.View().m_bNavigationFree, 0);
    EXPECT_EQ(f.View().m_strPageText, "");
}

TEST(ScorecardPage, AllOutInningsListsTheElevenAndNoExtras) {
    MatchFixture f;
    SetCard(f.Doc().Match, 1, 0, 1, 95, 10, 40);
    TextCanvas canvas = f.Show(1, 4);
    EXPECT_EQ(canvas.Line(13).substr(2, 18), Padded("N Fast Bowler"));  // eleven rows: 3 to 13
    // With no extras the line still appears, but without brackets. Below it, a tenth wicket is
    // worded as "All out" in place of "-10".
    EXPECT_EQ(canvas.Line(14), Columns({{2, "Extras"}, {43, "0"}}));
    EXPECT_EQ(canvas.Line(15), "  TOTAL    (from 40 overs)    95 All out");
}

TEST(ScorecardPage, FinalInningsSummarisesEarlierInningsAndFreesNavigation) {
    MatchFixture f;
    MatchState& m = f.Doc().Match;
    SetCard(m, 1, 0, 1, 345, 10, 98);
    SetCard(m, 2, 1, 0, 300, 8, 90, 1);
    SetCard(m, 3, 0, 1, 210, 5, 60, 1);
    SetCard(m, 4, 1, 0, 180, 6, 70);
    TextCanvas canvas = f.Show(4, 4);
    // Earlier innings are summed up by side, under the first three letters of its name. A second
    // innings is joined on with "&" and ends in "dec", while a lone declared innings ends in
    // "dec.".
    EXPECT_EQ(canvas.Line(2), "  Nor 345 All out &  210-5 dec");
    EXPECT_EQ(canvas.Line(3), "  Sou 300-8 dec.");
    // The two summary lines push the innings title from row 2 down to row 4.
    EXPECT_EQ(canvas.Line(4), "  Southmoor second innings");
    EXPECT_EQ(canvas.Find("  TOTAL    (from 70 overs)    180-6"), nullptr);
    EXPECT_NE(canvas.Find("TOTAL    (from 70 overs)    180-6"), nullptr);
    int32_t rows = canvas.RowCount();
    EXPECT_EQ(canvas.Line(rows - 1), "  Man of the match is S Seam Bowler");
    // The name keeps its padding in the placed text, though Line drops trailing blanks. The gap of
    // 20 is one and a quarter lines of 16.
    EXPECT_EQ(canvas.Find("Man of the match is S Seam Bowler     ")->Y - canvas.Find("Match drawn")->Y, 20);
    EXPECT_EQ(f.View().m_bNavigationFree, 1);
}

TEST(ScorecardPage, FollowOnInningsTitleAndSummary) {
    MatchFixture f;
    MatchState& m = f.Doc().Match;
    SetCard(m, 1, 0, 1, 345, 10, 130);
    SetCard(m, 2, 1, 0, 120, 10, 110);
    SetCard(m, 3, 1, 0, 250, 6, 95, 1);
    SetCard(m, 4, 0, 1, 20, 0, 5);
    m.MatchLength = 451;
    // Southmoor made 120 + 250 = 370, which is 25 more than 345, so Northshire need 26. The page
    // prints this field, so it has to be set to match the cards.
    m.Target = 26;

    TextCanvas third = f.Show(3, 4);
    EXPECT_EQ(third.Line(2), "  Nor 345 All out");
    EXPECT_EQ(third.Line(3), "  Sou 120 All out");
    EXPECT_EQ(third.Line(4), "  Southmoor second innings (following on)");
    // 451 - 1 - (130 + 110 + 95) overs are left, two lines below the bowling.
    const PlacedText* need = third.Find("Northshire require 26 runs from a minimum of 115 overs");
    ASSERT_NE(need, nullptr);
    // The requirement is the last text placed, so the entry before it is the end of the bowling
    // figures. Two lines of 16 make 32.
    EXPECT_EQ(need->Y - third.Placed()[third.Placed().size() - 2].Y, 32);
    EXPECT_EQ(third.Find("Match drawn"), nullptr);
    EXPECT_EQ(f.View().m_bNavigationFree, 0);

    TextCanvas fourth = f.Show(4, 4);
    EXPECT_EQ(fourth.Line(2), "  Nor 345 All out");
    // Southmoor batted twice running, yet both innings share one summary line, because the
    // grouping goes by side and not by the order of play.
    EXPECT_EQ(fourth.Line(3), "  Sou 120 All out &  250-6 dec");
    EXPECT_EQ(fourth.Line(4), "  Northshire second innings");
    EXPECT_EQ(fourth.Find("Northshire require 26 runs from a minimum of 115 overs"), nullptr);
    EXPECT_NE(fourth.Find("Match drawn"), nullptr);
}

TEST(ScorecardPage, ThreeInningsMatchEndsOnTheThirdAndOneDayOnTheSecond) {
    MatchFixture f;
    MatchState& m = f.Doc().Match;
    SetCard(m, 1, 0, 1, 345, 10, 98);
    SetCard(m, 2, 1, 0, 100, 10, 40);
    SetCard(m, 3, 1, 0, 150, 10, 50);
    // The closing lines depend on the innings shown being the last one played, here 3 of 3, and
    // not on a fixed count of four. "Match drawn" is simply the fixture's result text and serves
    // as a marker whatever the scores say.
    TextCanvas canvas = f.Show(3, 3);
    EXPECT_NE(canvas.Find("Match drawn"), nullptr);
    EXPECT_EQ(f.View().m_bNavigationFree, 1);

    MatchFixture d(OneDay);
    SetCard(d.Doc().Match, 1, 0, 1, 250, 7, 50);
    SetCard(d.Doc().Match, 2, 1, 0, 251, 4, 47);
    TextCanvas first = d.Show(1, 2);
    EXPECT_EQ(first.Find("Match drawn"), nullptr);
    TextCanvas second = d.Show(2, 2);
    EXPECT_EQ(second.Line(2), "  Nor 250-7");
    // Southmoor has no earlier innings to sum up, so there is just one summary line and the title
    // moves up to row 3.
    EXPECT_EQ(second.Line(3), "  Southmoor first innings");
    EXPECT_NE(second.Find("Match drawn"), nullptr);
    EXPECT_EQ(d.View().m_bNavigationFree, 1);
}

}  // namespace
}  // namespace creaseby
