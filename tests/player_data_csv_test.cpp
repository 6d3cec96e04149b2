// SPDX-License-Identifier: GPL-3.0-or-later
// Players as CSV: written with a heading, read back to the same players, read from a spreadsheet's
// clipboard text, and refused with a line number when a row cannot be a player.
#include "document/player_data_csv.h"

#include <gtest/gtest.h>

#include <string>

namespace creaseby {
namespace {

// Checks the CSV side of the player data editor on small drafts held in memory. Text goes through
// ReadPlayersCsv, which yields rows that remember their line, and TeamsOfCsv then gathers those
// rows into teams; PlayersCsv makes the opposite trip. Faults in a row land in the Errors of the
// reading, while too many teams or players show up only in the list handed to TeamsOfCsv. Sample
// supplies names with quotes and outer spaces, which plain unquoted values could lose.
PlayerDataDraft Sample() {
    PlayerDataDraft d = NewDraft();
    d.Teams = {{"North",
                {{"A Batsman", {"40", "-1", "42.5", "1700", "0", "0", "0", "12", "0", "9"}},
                 {"B \"Quick\" Bowler", {"30", "9", "12.1", "0", "900", "60.5", "2.9", "1", "1", "7"}}},
                0},
               {"South Coast", {{" C Keeper ", {"25", "7", "28", "0", "0", "0", "0", "-1", "0", "6"}}}, 1}};
    d.OpenedTeamCount = 2;
    return d;
}

TEST(PlayerDataCsv, WritesAHeadingAndARowPerPlayer) {
    // The second argument is a team's index, so North is left out here; -1, used below, writes the
    // whole draft. The keeper's name is quoted to keep its outer spaces.
    EXPECT_EQ(PlayersCsv(Sample(), 1),
              "Team,Player,Matches,Batting position,Batting average,Reserved,Career overs,Balls per wicket,"
              "Runs per over,Bowling order,Bowler type,Selection weight\r\n"
              "South Coast,\" C Keeper \",25,7,28,0,0,0,0,-1,0,6\r\n");
}

TEST(PlayerDataCsv, TheWholeFileReadsBackToTheSameTeamsAndPlayers) {
    const PlayerDataDraft d = Sample();
    CsvPlayers csv = ReadPlayersCsv(PlayersCsv(d, -1));
    // The streamed message is evaluated only when the assertion fails, so Errors[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(csv.Errors.empty()) << csv.Errors[0];
    EXPECT_TRUE(csv.HasTeams);
    std::vector<std::string> errors;
    // The CSV has no column for a team's place, so the 0 and 1 at the end of Sample's teams can
    // come back only from the draft passed in.
    std::vector<TeamDraft> teams = TeamsOfCsv(csv, d, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(teams, d.Teams) << "names with quotes and spaces, figures as written, places kept";
    ASSERT_EQ(csv.Rows.size(), 3u);
    EXPECT_EQ(csv.Rows[2].Line, 4);
}

TEST(PlayerDataCsv, ReadsWhatASpreadsheetCopiesAndWritesInOtherOrders) {
    struct Case {
        const char* What;
        const char* Text;
        bool HasTeams;
        const char* Team;
        const char* Name;
        const char* Overs;
    };
    // Without a heading the number of values decides: 11 mean the name comes first, 12 that a team
    // stands before it. With a heading the columns are found by title, so "5,10" in the third case
    // is overs 5 and matches 10, and Notes is dropped.
    const Case cases[] = {
        {"tab-separated, no heading", "J Root\t10\t3\t45\t0\t5\t80\t3.1\t6\t3\t8\n", false, "", "J Root",
         "5"},
        {"comma-separated, no heading, team first", "North,J Root,10,3,45,0,5,80,3.1,6,3,8", true, "North",
         "J Root", "5"},
        {"heading in another order, a column not ours, a byte-order mark",
         "\xEF\xBB\xBFplayer,Career Overs,Matches,Batting position,Batting average,Reserved,Balls per wicket,"
         "Runs per over,Bowling order,Bowler type,Selection weight,Notes\r\nJ "
         "Root,5,10,3,45,0,80,3.1,6,3,8,x\r\n",
         false, "", "J Root", "5"},
        {"blank lines and a quoted line break", "\n\"J\nRoot\",10,3,45,0,5,80,3.1,6,3,8\n\n", false, "",
         "J\nRoot", "5"},
    };
    for (const Case& c : cases) {
        CsvPlayers csv = ReadPlayersCsv(c.Text);
        ASSERT_TRUE(csv.Errors.empty()) << c.What << ": " << csv.Errors[0];
        // A heading, blank lines and a line break inside quotes must not add rows.
        ASSERT_EQ(csv.Rows.size(), 1u) << c.What;
        EXPECT_EQ(csv.HasTeams, c.HasTeams) << c.What;
        EXPECT_EQ(csv.Rows[0].Team, c.Team) << c.What;
        EXPECT_EQ(csv.Rows[0].Player.Name, c.Name) << c.What;
        EXPECT_EQ(csv.Rows[0].Player.Figures[Overs], c.Overs) << c.What;
        EXPECT_EQ(csv.Rows[0].Player.Figures[Matches], "10") << c.What;
    }
}

TEST(PlayerDataCsv, RowsThatCannotBePlayersAreNamedByLine) {
    struct Case {
        const char* Text;
        const char* Error;
    };
    // The texts are compared whole, counts included: "A,1,2,3" is 4 values. The quoted "Smith, J"
    // is sound CSV and still refused, because the player data file has no quoting to protect its
    // comma.
    const Case cases[] = {
        {"A,1,2,3\n",
         "line 1: expected 11 values (the name and the ten figures, the team first if given), found 4"},
        {"A,1,2,3,4,5,6,7,8,9,10\nB,1,2\n",
         "line 2: expected 11 values (the name and the ten figures, the team first if given), found 3"},
        {"Player,Matches\nA,1\n", "line 1: the heading row has no column \"Batting position\""},
        {"\"Smith, J\",1,2,3,4,5,6,7,8,9,10\n",
         "line 1: \"Smith, J\" holds a comma, which would end the value in the player data file"},
    };
    for (const Case& c : cases) {
        CsvPlayers csv = ReadPlayersCsv(c.Text);
        ASSERT_FALSE(csv.Errors.empty()) << c.Text;
        EXPECT_EQ(csv.Errors[0], c.Error);
    }
}

TEST(PlayerDataCsv, TooManyTeamsOrPlayersAreRefused) {
    std::string text;
    for (int p = 0; p < 26; ++p) text += "North,P" + std::to_string(p) + ",1,1,1,1,1,1,1,1,1,1\n";
    CsvPlayers csv = ReadPlayersCsv(text);
    ASSERT_TRUE(csv.Errors.empty());
    std::vector<std::string> errors;
    std::vector<TeamDraft> teams = TeamsOfCsv(csv, NewDraft(), errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "line 26: a 26th player of North; a team holds 25 at most");

    text.clear();
    for (int t = 0; t < 26; ++t) text += "T" + std::to_string(t) + ",P,1,1,1,1,1,1,1,1,1,1\n";
    // Emptied so that the count below covers the second call alone.
    errors.clear();
    teams = TeamsOfCsv(ReadPlayersCsv(text), NewDraft(), errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "line 26: a 26th team; a file holds 25 at most");
}

}  // namespace
}  // namespace creaseby
