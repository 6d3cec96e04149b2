// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/view_harness.h"
#include "view/page_geometry.h"

namespace creaseby {
namespace {

using testing::Columns;
using testing::SetText;
using testing::ViewHarness;

// Fills single entries of the records book, draws the records page and compares the page text, and
// in places the rows, columns, fonts and colours on the canvas. The fixture opens either one
// team's page, against all teams or one opposition, or by default the overall page, which picks
// the best entry of each section. Preparing the page writes the text and may fill match bowling
// figures in the book, while painting must change neither; a page without a highest total stays
// blank and keeps the old text. Expected texts take their lines for wickets without a partnership
// from EmptyPartnerships.
std::string EmptyPartnerships(int from) {
    const char* labels[] = {"", "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    std::string text;
    for (int w = from; w <= 10; ++w) text += std::string(labels[w]) + "  0  No record for this wicket\n";
    return text;
}

// Starts on the records page with six teams and an empty book. A test that does not call TeamPage
// gets the overall page.
struct RecordsFixture : ViewHarness {
    explicit RecordsFixture(int matchType) : ViewHarness(matchType, 6) { View().m_nPage = Records; }
    // Sets the members directly instead of sending commands, so that a test can open a page for
    // which the book holds nothing.
    void TeamPage(int team, int opponent) {
        View().m_bTeamRecords = 1;
        View().m_nRecordsTeam = team;
        View().m_nRecordsOpponent = opponent;
        // The same index twice means "against all teams": TeamPage(0, 0) reads the entries at
        // [0][0] with this flag 0, TeamPage(0, 1) those at [0][1] with it 1.
        View().m_bVersusOpponent = team != opponent;
    }
    RecordsBook& Book() { return Doc().Records; }
};

TEST(RecordsPage, TeamAgainstAllTeams) {
    RecordsFixture f(FirstClass);
    RecordsBook& b = f.Book();
    // Runs, wickets, opponent. Negative wickets mark a declaration, so -7 reads "450 - 7
    // declared" in a first-class match, and opponent 1 is Southmoor.
    b.HighestTotal[0][0] = {450, -7, 1};
    SetText(b.HighestTotalDate[0][0], "5/3/01");
    // Negative runs mark a not out innings: -157 is printed as "157*".
    b.HighestInnings[0][0] = {-157, 1};
    // Holder names end in a blank. The page adds another, which is why the expected text has two
    // spaces between name and team.
    SetText(b.HighestInningsHolder[0][0], "N Opener One ");
    SetText(b.HighestInningsDate[0][0], "5/3/01");
    // The last index is the wicket counted from 0, so this is the first-wicket stand. As with
    // innings, the minus sign turns into an asterisk.
    b.Partnerships[0][0][0] = {-120, 1};
    SetText(b.PartnershipsBatsmen[0][0][0], "N Opener One / N Opener Two ");
    SetText(b.PartnershipsDate[0][0][0], "5/3/01");
    b.BestInningsBowling[0][0] = {7, 40, 1};
    SetText(b.BestInningsBowlingHolder[0][0], "N Seam Bowler ");
    SetText(b.BestInningsBowlingDate[0][0], "6/3/01");
    // Gives 312 runs against opponent 1 but no centuries, so the series section mixes a filled
    // line with "No centuries scored".
    b.SeriesBatting[0] = {312, 0, 1, 0};
    SetText(b.SeriesBattingHolder[0][0], "N Opener One ");
    SetText(b.SeriesBattingDate[0][0], "9/3/01");
    f.TeamPage(0, 0);

    TextCanvas canvas = f.Draw();
    // The match bowling line repeats the 7-40 of the best innings, because no match figures were
    // entered and preparing the page fills them in.
    EXPECT_EQ(f.View().m_strPageText,
              "Creaseby Records\n\n"
              "Records for Northshire\n\n"
              "Highest total\n"
              "450 - 7  declared Northshire v Southmoor  5/3/01\n"
              "Lowest all out total\n"
              "Northshire have never been all out\n"
              "Highest Fourth Innings total to win\n"
              "Northshire have never won a match in the fourth innings\n"
              "Highest Individual Innings\n"
              "157* N Opener One  Northshire v Southmoor  5/3/01\n"
              "Fastest Century\n"
              "No centuries scored\n\n"
              "Record Partnerships\n"
              "1st  120*  N Opener One / N Opener Two   Nor v Sou  5/3/01\n" +
                  EmptyPartnerships(2) +
                  "\nBest bowling in an innings\n"
                  "7-40 N Seam Bowler  Northshire v Southmoor  6/3/01\n"
                  "Best match bowling figures\n"
                  "7-40 N Seam Bowler  Northshire v Southmoor  6/3/01\n\n"
                  "Series Records\n"
                  "Most runs in a series 312 N Opener One  Northshire v Southmoor  9/3/01\n"
                  "No centuries scored\n"
                  "No wickets taken\n\n"
                  "Championship Records\n"
                  "No runs scored\n"
                  "No centuries scored\n"
                  "No wickets taken\n");

    // Title at h; then 36, 56, 72, 92 ... in units, rows of 16.
    EXPECT_EQ(canvas.Line(1), "  Creaseby Records");
    EXPECT_EQ(canvas.Find("Creaseby Records")->Font.Face, "");
    // The offsets named above, divided by 16 with the remainder dropped, give the rows checked
    // here: 36 is row 2, 56 row 3, 72 row 4 and 92 row 5.
    EXPECT_EQ(canvas.Line(2), "  Records for Northshire");
    EXPECT_EQ(canvas.ColourAt(2, 2), kBlue);
    EXPECT_EQ(canvas.Line(3), "  Highest total");
    EXPECT_EQ(canvas.ColourAt(2, 3), kBlue);
    EXPECT_EQ(canvas.Line(4), "  450 - 7  declared Northshire v Southmoor  5/3/01");
    EXPECT_EQ(canvas.ColourAt(2, 4), kBlack);
    EXPECT_EQ(canvas.Find("Highest total")->Font.Face, "Courier");
    EXPECT_EQ(canvas.Line(5), "  Lowest all out total");
    EXPECT_EQ(canvas.Line(14), "  Record Partnerships");
    // On the canvas a partnership is drawn in pieces at fixed columns, whereas the page text joins
    // the same pieces with blanks. The wicket, the runs, the names and the teams therefore need
    // their own column checks.
    EXPECT_EQ(
        canvas.Line(15),
        Columns({{2, "1st"}, {8, "120*"}, {14, "N Opener One / N Opener Two"}, {57, "Nor v Sou  5/3/01"}}));
    EXPECT_EQ(canvas.Line(16), Columns({{2, "2nd"}, {8, "0"}, {14, "No record for this wicket"}}));
    // The ten wickets take rows 15 to 24, one each, whether or not a stand is recorded.
    EXPECT_EQ(canvas.Line(24), Columns({{2, "10th"}, {8, "0"}, {14, "No record for this wicket"}}));
    EXPECT_EQ(canvas.Line(26), "  Best bowling in an innings");
    // The page text has an empty line before this heading, but the canvas does not: the bowling
    // sections fill rows 26 to 29 and the series follows at once.
    EXPECT_EQ(canvas.Line(30), "  Series Records");
    EXPECT_EQ(canvas.Line(33), "  No wickets taken");
    EXPECT_EQ(canvas.Line(35), "  Championship Records");
    EXPECT_EQ(canvas.Line(38), "  No wickets taken");
    // Rows count from 0, so the last line, in row 38, makes 39 rows.
    EXPECT_EQ(canvas.RowCount(), 39);

    // The unset best match figures were filled from the best innings, and stay filled.
    EXPECT_EQ(b.BestMatchBowling[0][0].Wickets, 7);
    EXPECT_EQ(b.BestMatchBowling[0][0].Runs, 40);
    EXPECT_EQ(b.BestMatchBowling[0][0].Opponent, 1);
    EXPECT_STREQ(b.BestMatchBowlingHolder[0][0], "N Seam Bowler ");
    EXPECT_STREQ(b.BestMatchBowlingDate[0][0], "6/3/01");
}

// Painting the page, as often as the window likes, changes nothing; preparing it keeps what its layout
// decides: the page text and the best match figures filled from the best innings.
TEST(RecordsPage, PaintingChangesNothingAndPreparingKeepsWhatTheLayoutDecides) {
    RecordsFixture f(FirstClass);
    RecordsBook& b = f.Book();
    b.HighestTotal[0][0] = {450, -7, 1};
    b.BestInningsBowling[0][0] = {7, 40, 1};
    SetText(b.BestInningsBowlingHolder[0][0], "N Seam Bowler ");
    f.TeamPage(0, 0);
    // A marker that no layout would produce; if painting rebuilt the text, it would be gone.
    f.View().m_strPageText = "before";
    // A copy of the whole book, so that the comparison after painting notices a change in any
    // record, not just in those this test sets.
    const auto before = std::make_unique<RecordsBook>(b);

    // Calls OnDraw directly, because the harness's Draw prepares the page first and would hide a
    // change made by painting. The title check shows that something was in fact drawn.
    for (int paint = 0; paint < 2; ++paint) {
        TextCanvas canvas;
        f.View().OnDraw(canvas);
        EXPECT_EQ(canvas.Line(1), "  Creaseby Records");
    }
    EXPECT_EQ(f.View().m_strPageText, "before");
    EXPECT_EQ(std::memcmp(before.get(), &b, sizeof b), 0);

    f.View().PreparePage();
    // Searching backwards from position 0 can match at the very start alone, so this tests the
    // beginning of the text and leaves the rest open.
    EXPECT_EQ(f.View().m_strPageText.rfind("Creaseby Records\n\nRecords for Northshire\n", 0), 0u);
    // Painting left the match figures empty, so the 7 wickets for 40 runs found now come from
    // PreparePage.
    EXPECT_EQ(b.BestMatchBowling[0][0].Wickets, 7);
    EXPECT_EQ(b.BestMatchBowling[0][0].Runs, 40);
    EXPECT_STREQ(b.BestMatchBowlingHolder[0][0], "N Seam Bowler ");
}

TEST(RecordsPage, TeamAgainstOneOppositionLeavesOutSeriesAndChampionship) {
    RecordsFixture f(TestMatch);
    RecordsBook& b = f.Book();
    // Ten wickets read "All out", where fewer are printed as a number, as in the "256 - 4" of the
    // chase below.
    b.HighestTotal[0][1] = {210, 10, 1};
    SetText(b.HighestTotalDate[0][1], "7/3/01");
    b.LowestAllOut[0][1] = {210, 1};
    SetText(b.LowestAllOutDate[0][1], "7/3/01");
    b.HighestWinningChase[0][1] = {256, 4, 1};
    SetText(b.HighestWinningChaseDate[0][1], "8/3/01");
    b.FastestCentury[0][1] = {85, 1};
    SetText(b.FastestCenturyHolder[0][1], "N First Drop ");
    SetText(b.FastestCenturyDate[0][1], "8/3/01");
    // No match figures are entered for this pairing either, so 4-55 has to turn up under both
    // bowling headings: the filling also works against a single opposition.
    b.BestInningsBowling[0][1] = {4, 55, 1};
    SetText(b.BestInningsBowlingHolder[0][1], "N Spin Bowler ");
    SetText(b.BestInningsBowlingDate[0][1], "7/3/01");
    // Entered although it must not appear: the series section is then missing because of the
    // opposition, not for want of data.
    b.SeriesBatting[0] = {312, 0, 1, 0};
    f.TeamPage(0, 1);

    f.Draw();
    const std::string& text = f.View().m_strPageText;
    // Cuts the text at the first section not compared here. If that heading were missing, find
    // would return npos, substr would yield the whole text and the comparison would fail.
    EXPECT_EQ(text.substr(0, text.find("Highest Individual")),
              "Creaseby Records\n\n"
              "Records for Northshire against Southmoor\n\n"
              "Highest total\n"
              "210 All out Northshire v Southmoor  7/3/01\n"
              "Lowest all out total\n"
              "210 All out Northshire v Southmoor  7/3/01\n"
              "Highest Fourth Innings total to win\n"
              "256 - 4 Northshire v Southmoor  8/3/01\n");
    EXPECT_NE(text.find("Fastest Century\n85 balls N First Drop  Northshire v Southmoor  8/3/01\n\n"),
              std::string::npos);
    const std::string end =
        "Best match bowling figures\n"
        "4-55 N Spin Bowler  Northshire v Southmoor  7/3/01\n\n";
    // Has to stop the test on failure: with a shorter text the unsigned subtraction below would
    // wrap round and substr would throw.
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    EXPECT_EQ(text.find("Series"), std::string::npos);
}

TEST(RecordsPage, OverallPageTakesEachSectionsBestAndKeepsThePreviousHolderWhenNoneIsSet) {
    RecordsFixture f(OneDay);
    RecordsBook& b = f.Book();
    // Equal highest totals: the lower team index holds it. One-day totals never read "declared".
    b.HighestTotal[1][1] = {280, -7, 2};
    SetText(b.HighestTotalDate[1][1], "1/1/02");
    // The same 280 runs as team 1, so the date decides which entry was taken: the page must show
    // 1/1/02, not 2/1/02.
    b.HighestTotal[2][2] = {280, 7, 1};
    SetText(b.HighestTotalDate[2][2], "2/1/02");
    b.LowestAllOut[2][2] = {95, 1};
    SetText(b.LowestAllOutDate[2][2], "3/1/02");
    b.FastestCentury[1][1] = {85, 2};
    SetText(b.FastestCenturyHolder[1][1], "S Opener One ");
    SetText(b.FastestCenturyDate[1][1], "4/1/02");
    b.Partnerships[2][2][0] = {150, 1};
    SetText(b.PartnershipsBatsmen[2][2][0], "E Opener One / E Opener Two ");
    SetText(b.PartnershipsDate[2][2][0], "5/1/02");
    b.BestInningsBowling[1][1] = {5, 30, 2};
    // Wickets are level at five, so the runs decide: 25 beats the 30 conceded for team 1, and
    // Eastbridge holds the section.
    b.BestInningsBowling[2][2] = {5, 25, 1};
    SetText(b.BestInningsBowlingHolder[2][2], "E Seam Bowler ");
    SetText(b.BestInningsBowlingDate[2][2], "6/1/02");
    b.SeriesBatting[1] = {200, 0, 2, 0};
    SetText(b.SeriesBattingHolder[1][0], "S Opener Two ");
    SetText(b.SeriesBattingDate[1][0], "7/1/02");
    // A bare number of wickets without an opponent, so the printed line has name and date but no
    // "v" between two teams.
    b.ChampionshipWickets[2] = 12;
    SetText(b.ChampionshipWicketsHolder[2], "E Spin Bowler ");
    SetText(b.ChampionshipWicketsDate[2], "8/1/02");
    // A value that cannot survive by chance: the overall page uses this member for the holder it
    // finds, and it must end up as 2.
    f.View().m_nRecordsOpponent = 4;

    TextCanvas canvas = f.Draw();
    // No individual innings is set, so that section keeps team 2, the holder of the lowest total,
    // and prints its empty entry: 0 runs, name and date "-", and opponent 0, Northshire. The
    // fourth innings and match bowling sections do not appear for one-day matches.
    EXPECT_EQ(f.View().m_strPageText,
              "Creaseby Records\n\n"
              "Highest total\n"
              "280 - 7 Southmoor v Eastbridge  1/1/02\n"
              "Lowest all out total\n"
              "95 All out Eastbridge v Southmoor  3/1/02\n"
              "Highest Individual Innings\n"
              "0 - Eastbridge v Northshire  -\n"
              "Fastest Century\n"
              "85 balls S Opener One  Southmoor v Eastbridge  4/1/02\n\n"
              "Record Partnerships\n"
              "1st  150  E Opener One / E Opener Two   Eas v Sou  5/1/02\n" +
                  EmptyPartnerships(2) +
                  "\nBest bowling in an innings\n"
                  "5-25 E Seam Bowler  Eastbridge v Southmoor  6/1/02\n"
                  "Series Records\n"
                  "Most runs in a series 200 S Opener Two  Southmoor v Eastbridge  7/1/02\n"
                  "No centuries scored\n"
                  "No wickets taken\n\n"
                  "Championship Records\n"
                  "No runs scored\n"
                  "No centuries scored\n"
                  "Most wickets in a championship 12 E Spin Bowler   8/1/02\n");
    EXPECT_EQ(canvas.Line(2), "  Highest total");  // no "Records for" line on the overall page
    EXPECT_EQ(f.View().m_nRecordsOpponent, 2);     // the holder of the last section
}

TEST(RecordsPage, OverallFirstClassPageDoesNotFillMatchBowling) {
    RecordsFixture f(FirstClass);
    RecordsBook& b = f.Book();
    // The one record in the book. Team 3 holds the highest total, and since no later section has a
    // holder, it is the team shown wherever an empty entry is printed.
    b.HighestTotal[3][3] = {300, 10, 4};
    SetText(b.HighestTotalDate[3][3], "1/2/03");
    f.Draw();
    const std::string& text = f.View().m_strPageText;
    EXPECT_NE(text.find("Highest total\n300 All out Westvale v Midcombe  1/2/03\n"), std::string::npos);
    EXPECT_NE(
        text.find(
            "Highest Fourth Innings total to win\nNo team have ever won a match in the fourth innings\n"),
        std::string::npos);
    // The empty entry is printed as it stands: 0 wickets and the 1000 runs the harness puts in as
    // the starting value.
    EXPECT_NE(text.find("Best match bowling figures\n0-1000 - Westvale v Northshire  -\n\n"),
              std::string::npos);
    EXPECT_EQ(b.BestMatchBowling[3][3].Runs, 1000);
    EXPECT_EQ(f.View().m_nRecordsOpponent, 3);
}

TEST(RecordsPage, NothingIsDrawnWithoutAHighestTotal) {
    RecordsFixture f(FirstClass);
    f.Book().HighestTotal[2][2] = {300, 10, 4};
    // Stands for the text of a page shown earlier. Draw also prepares the page, so finding it
    // again means that preparing stopped before touching the text.
    f.View().m_strPageText = "previous page";
    f.TeamPage(2, 1);  // team 2 never batted against team 1
    TextCanvas canvas = f.Draw();
    EXPECT_TRUE(canvas.Placed().empty());
    EXPECT_EQ(f.View().m_strPageText, "previous page");

    // The same for the overall page: with an empty book no team has a highest total, and nothing
    // is drawn.
    RecordsFixture none(FirstClass);
    none.View().m_strPageText = "previous page";
    EXPECT_TRUE(none.Draw().Placed().empty());
    EXPECT_EQ(none.View().m_strPageText, "previous page");
}

}  // namespace
}  // namespace creaseby
