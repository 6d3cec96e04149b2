// SPDX-License-Identifier: GPL-3.0-or-later
// The match text that Copy puts on the clipboard, built from a hand-made three-innings match.
#include "view/match_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/how_out.h"
#include "tests/fixtures.h"
#include "view/view.h"

namespace creaseby {
namespace {

// Fills a document with a finished three-innings match by hand and compares the text built from
// it, character by character, with the expected layout. Bat and Bowl write single lines of an
// innings card, and MakeMatch uses them to set up all three innings, the result and the man of the
// match. The view contributes the number of innings played, which decides how many cards are
// listed. N and S are the team numbers of Northshire and Southmoor, used wherever the document is
// indexed by team.
constexpr int N = 0, S = 1;

void Bat(InningsCard& card, int player, int runs, int balls, const char* howOut) {
    card.BatsmanRuns[player] = runs;
    card.BallsFaced[player] = balls;
    std::snprintf(card.HowOut[player], kHowOutSize, "%s", howOut);
}

// Appends to the list of bowlers used, so the card's count must start at zero and the order of
// calls is the order stored. The figures are overs, maidens, runs, wickets and the balls of an
// unfinished over.
void Bowl(InningsCard& card, int player, BowlingFigures figures) {
    card.BowlersUsed[card.BowlersUsedCount++] = player;
    card.Figures[player] = figures;
}

// The padding belongs to the text: the how-out is copied into the output as it stands, so the
// expected strings reuse these same constants.
const char* const kNotOut = "             not out                ";
const char* const kBowledByNSeam = "                    b N Seam Bowler     ";

// Northshire 250-1 declared; Southmoor 35 all out and, following on, 12-0 when the match is drawn.
void MakeMatch(CCreaseby4Doc& doc) {
    testing::LoadFixtureTeams(doc, FirstClass, 2);
    MatchState& m = doc.Match;
    for (int s = 0; s < kElevenSize; ++s) m.Elevens[N][s] = m.Elevens[S][s] = s;
    // Innings are numbered from 1 here. Southmoor batting in both 2 and 3 is what earns the third
    // innings its following-on heading.
    m.BattingTeamOf[1] = N;
    m.FieldingTeamOf[1] = S;
    m.BattingTeamOf[2] = m.BattingTeamOf[3] = S;
    m.FieldingTeamOf[2] = m.FieldingTeamOf[3] = N;
    // Every batsman starts as not out, including those who never bat; Bat then overwrites the text
    // for those who do.
    for (InningsCard& card : m.Innings) {
        for (auto& text : card.HowOut) std::memcpy(text, kNotOutText, sizeof kNotOutText);
    }

    InningsCard& first = m.Innings[1];
    // The card adds up: 120 + 100 + 25 from the bat and 5 extras make 250. The bowlers' 100 + 147
    // is 247, the total less the 3 byes, which are not charged to them.
    first.Runs = 250;
    first.Wickets = 1;
    first.Overs = 80;
    first.Declared = 1;
    first.Wides = 2;
    first.Byes = 3;
    first.Extras = 5;
    Bat(first, 0, 120, 200, "c S The Keeper      b S Seam Bowler     ");
    Bat(first, 1, 100, 250, kNotOut);
    Bat(first, 2, 25, 40, kNotOut);
    first.FallOfWicket[0] = 180;
    Bowl(first, 7, {30, 5, 100, 1, 0});
    Bowl(first, 9, {50, 10, 147, 0, 0});

    InningsCard& second = m.Innings[2];
    second.Runs = 35;
    second.Wickets = 10;
    second.Overs = 20;
    second.NoBalls = 1;
    second.LegByes = 2;
    second.Extras = 3;
    const int runs[11] = {10, 5, 0, 7, 1, 0, 2, 3, 0, 4, 0};
    // Balls faced are made up as twice the runs plus one, so 10 runs gives 21 balls and a duck
    // gives 1.
    for (int p = 0; p < 11; ++p) Bat(second, p, runs[p], 2 * runs[p] + 1, p == 10 ? kNotOut : kBowledByNSeam);
    // Replaces only the how-out of player 5, as the runs and balls are the same as before. The run
    // out is the tenth wicket, which is why the bowler has 9.
    Bat(second, 5, 0, 1, "             run out                ");
    const int fall[10] = {15, 15, 16, 20, 22, 22, 26, 29, 30, 35};
    std::memcpy(second.FallOfWicket, fall, sizeof fall);
    Bowl(second, 7, {10, 4, 14, 9, 0});
    Bowl(second, 9, {10, 2, 19, 0, 0});

    InningsCard& third = m.Innings[3];
    third.Runs = 12;
    third.Overs = 4;
    Bat(third, 0, 8, 12, kNotOut);
    Bat(third, 1, 4, 12, kNotOut);
    Bowl(third, 7, {2, 1, 5, 0, 0});
    Bowl(third, 10, {1, 0, 7, 0, 0});
    Bowl(third, 9, {0, 0, 0, 0, 4});  // only an unfinished over: not counted, so the last listed drops out

    std::snprintf(m.ResultText, sizeof m.ResultText, "Match Drawn (Northshire 5pts, Southmoor 4pts)");
    // The stored name carries its trailing spaces, and they reappear at the very end of the
    // expected text.
    std::snprintf(m.ManOfTheMatch, sizeof m.ManOfTheMatch, "%s", doc.PlayerName[N][0]);
}

TEST(MatchText, WholeMatchInColumnsAndTabs) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    MakeMatch(*doc);
    ViewPorts ports;
    CCreaseby4View view(*doc, ports);
    view.m_nInningsPlayed = 3;

    const std::string bowlingHeading = "\n\n                  O\tM\tR\tW";
    std::string expected = "Northshire versus Southmoor";
    expected += "\n\nNorthshire";
    expected += "\n N Opener One      c S The Keeper      b S Seam Bowler     \t120 (200)";
    expected += std::string("\n N Opener Two      ") + kNotOut + "\t100 (250)";
    expected += std::string("\n N First Drop      ") + kNotOut + "\t25 (40)";
    // Kinds of extras with a zero count are left out of the brackets. With no extras at all, as in
    // the third innings, the brackets go too, but four tabs still stand before the total.
    expected += "\n Extras\t\t( w2 b3 )\t\t5";
    expected += "\n\n\tTotal (from 80 overs)\t250 - 1 declared";
    expected += "\nFall of wickets:\n1-180  ";
    expected += "\n\nBowling Figures for Southmoor" + bowlingHeading;
    expected += "\nS Seam Bowler     30\t5\t100\t1\t";
    expected += "\nS Spin Bowler     50\t10\t147\t0\t";

    expected += "\n\nSouthmoor";
    const char* names[11] = {"S Opener One      ", "S Opener Two      ", "S First Drop      ",
                             "S Middle Four     ", "S Middle Five     ", "S All Rounder     ",
                             "S The Keeper      ", "S Seam Bowler     ", "S Swing Bowler    ",
                             "S Spin Bowler     ", "S Fast Bowler     "};
    const char* figures[11] = {"\t10 (21)", "\t5 (11)", "\t0 (1)", "\t7 (15)", "\t1 (3)", "\t0 (1)",
                               "\t2 (5)",   "\t3 (7)",  "\t0 (1)", "\t4 (9)",  "\t0 (1)"};
    for (int p = 0; p < 11; ++p) {
        const char* howOut = p == 10  ? kNotOut
                             : p == 5 ? "             run out                "
                                      : kBowledByNSeam;
        expected += std::string("\n ") + names[p] + howOut + figures[p];
    }
    expected += "\n Extras\t\t( nb1 lb2 )\t\t3";
    expected += "\n\n\tTotal (from 20 overs)\t35 All out";
    expected += "\nFall of wickets:\n1-15  2-15  3-16  4-20  5-22  6-22  7-26  8-29  9-30  10-35  ";
    expected += "\n\nBowling Figures for Northshire" + bowlingHeading;
    expected += "\nN Seam Bowler     10\t4\t14\t9\t";
    expected += "\nN Spin Bowler     10\t2\t19\t0\t";

    expected += "\n\nSouthmoor (Following on)";
    expected += std::string("\n S Opener One      ") + kNotOut + "\t8 (12)";
    expected += std::string("\n S Opener Two      ") + kNotOut + "\t4 (12)";
    expected += "\n Extras\t\t\t\t0";
    expected += "\n\n\tTotal (from 4 overs)\t12 - 0";
    // With no wicket down the heading still appears, followed by an empty list.
    expected += "\nFall of wickets:\n";
    expected += "\n\nBowling Figures for Northshire" + bowlingHeading;
    expected += "\nN Seam Bowler     2\t1\t5\t0\t";
    expected += "\nN Fast Bowler     1\t0\t7\t0\t";

    expected += "\n\nMatch Drawn (Northshire 5pts, Southmoor 4pts)\nMan of the match is N Opener One      ";
    EXPECT_EQ(BuildMatchText(*doc, view), expected);
}

TEST(MatchText, ListsOnlyTheInningsPlayed) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    MakeMatch(*doc);
    ViewPorts ports;
    CCreaseby4View view(*doc, ports);
    // Cards 2 and 3 stay filled in, so only this count can keep them out of the text.
    view.m_nInningsPlayed = 1;
    const std::string text = BuildMatchText(*doc, view);
    // The two newlines matter: the name Southmoor also occurs in the title, the bowling heading
    // and the result, but only an innings heading has a blank line right before it.
    EXPECT_EQ(text.find("\n\nSouthmoor"), std::string::npos);
    // The result must follow straight after the first innings' last bowler, with nothing of the
    // later innings between.
    EXPECT_NE(text.find("\nS Spin Bowler     50\t10\t147\t0\t\n\nMatch Drawn"), std::string::npos);
}

}  // namespace
}  // namespace creaseby
