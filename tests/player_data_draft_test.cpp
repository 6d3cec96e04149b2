// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's draft: each edit, the edit that undoes it, and edits that do not fit refused whole.
#include "document/player_data_draft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/player_data_writer.h"

namespace creaseby {
namespace {

// Exercises ApplyEdit, which changes a draft in place and returns the edit that undoes the change,
// or nothing when the edit does not fit. One test runs a sequence forward, back and forward again,
// comparing whole drafts at each step; another checks that a refused edit changes nothing. The
// rest cover TeamsRenumbered and the exact text of the writer. The helpers build small drafts and
// turn written bytes into a string for comparing.
PlayerDraft Player(const std::string& name, const std::string& matches) {
    PlayerDraft p = BlankPlayer(name);
    p.Figures[Matches] = matches;
    return p;
}

// The places 0 and 1 match the teams' order and OpenedTeamCount matches their number, so
// TeamsRenumbered starts out false.
PlayerDataDraft TwoTeams() {
    PlayerDataDraft d = NewDraft();
    d.Teams = {{"North", {Player("A Batsman", "40"), Player("B Bowler", "30")}, 0},
               {"South", {Player("C Keeper", "25")}, 1}};
    d.OpenedTeamCount = 2;
    return d;
}

std::string Text(const PlayerDataDraft& d) {
    std::vector<uint8_t> bytes = WritePlayerDataText(d);
    return {bytes.begin(), bytes.end()};
}

TEST(PlayerDataDraft, EverySortOfEditIsUndoneAndRedoneOverASequence) {
    PlayerDataDraft d = TwoTeams();
    const PlayerDataDraft start = d;
    TeamDraft east{"East", {Player("D Allrounder", "12")}, -1};
    // Each index refers to the draft as the edits before it left it, so the order matters. East
    // goes in at 1 and pushes South Coast to 2; moving 2 to 0 gives South Coast, North, East;
    // removing 1 drops North. The last two edits then work on South Coast, which ends as West. In
    // SetCell column 0 is the name and 1 + a figure's index is that figure.
    std::vector<DraftEdit> edits = {
        {edit::SetForm{TestMatch}},
        {edit::SetPreamble{"My teams\n"}},
        {edit::SetTeamName{1, "South Coast"}},
        {edit::InsertTeam{1, east}},
        {edit::SetCell{0, 1, 0, "B Quick"}},
        {edit::SetCell{0, 1, 1 + Overs, "900"}},
        {edit::InsertPlayers{0, 2, {Player("E Spinner", "8"), Player("F Seamer", "9")}}},
        {edit::MovePlayer{0, 3, 0}},
        {edit::RemovePlayers{0, 1, 2}},
        {edit::MoveTeam{2, 0}},
        {edit::RemoveTeam{1}},
        {edit::SetPlayers{0, {Player("G Only", "1")}}},
        {edit::Batch{{{edit::SetTeamName{0, "West"}}, {edit::SetCell{0, 0, 1 + Matches, "2"}}}}},
    };
    std::vector<PlayerDataDraft> after;  // the draft after each edit
    std::vector<DraftEdit> undo;
    for (const DraftEdit& e : edits) {
        std::optional<DraftEdit> inverse = ApplyEdit(d, e);
        ASSERT_TRUE(inverse) << "edit " << after.size();
        undo.push_back(*inverse);
        after.push_back(d);
    }
    EXPECT_EQ(Text(d),
              "My teams\n$3,2,\nWest,1,\nG Only,2,0,0,0,0,0,0,0,0,0,\nEast,1,\nD "
              "Allrounder,12,0,0,0,0,0,0,0,0,0,\n");

    // Undo all the way back, checking each step lands on the draft before that edit; then redo forward.
    std::vector<DraftEdit> redo;
    // The index is signed because an unsigned one could never fall below 0 and end the loop.
    // Undoing runs backwards since each inverse fits only the draft its own edit produced.
    for (int i = static_cast<int>(edits.size()) - 1; i >= 0; --i) {
        std::optional<DraftEdit> again = ApplyEdit(d, undo[i]);
        ASSERT_TRUE(again);
        // Undoing returns the edit that does the work again. Put in front each time, redo[i] ends
        // up matching edits[i].
        redo.insert(redo.begin(), *again);
        EXPECT_EQ(d, i == 0 ? start : after[i - 1]) << "undo of edit " << i;
    }
    for (size_t i = 0; i < redo.size(); ++i) {
        ASSERT_TRUE(ApplyEdit(d, redo[i]));
        EXPECT_EQ(d, after[i]) << "redo of edit " << i;
    }
}

TEST(PlayerDataDraft, EditsThatDoNotFitLeaveTheDraftAsItWas) {
    // Filled to exactly 25 teams, the limit, so that one more is the smallest edit that must fail;
    // the second draft does the same with the players of South.
    PlayerDataDraft full = TwoTeams();
    while (full.Teams.size() < 25) full.Teams.push_back({"T" + std::to_string(full.Teams.size()), {}, -1});
    PlayerDataDraft fullTeam = TwoTeams();
    while (fullTeam.Teams[1].Players.size() < 25) fullTeam.Teams[1].Players.push_back(BlankPlayer("X"));

    struct Case {
        const char* What;
        PlayerDataDraft Draft;
        DraftEdit Edit;
    };
    // Most indexes miss by one: South has only player 0, the columns end at 10, and two teams end
    // at index 1. The NUL needs its length of 2 given, or the string would stop at "4". In the
    // batch the first two steps fit and the third fails, so a rename and a removal already made
    // must be taken back.
    const Case cases[] = {
        {"a 26th team", full, {edit::InsertTeam{25, {"Extra", {}, -1}}}},
        {"a 26th player", fullTeam, {edit::InsertPlayers{1, 0, {BlankPlayer("Y")}}}},
        {"a team of 26 replacing one",
         TwoTeams(),
         {edit::SetPlayers{0, std::vector<PlayerDraft>(26, BlankPlayer("Z"))}}},
        {"a comma in a name", TwoTeams(), {edit::SetCell{0, 0, 0, "Smith, J"}}},
        {"a comma in a team name", TwoTeams(), {edit::SetTeamName{0, "North, East"}}},
        {"a dollar in the preamble", TwoTeams(), {edit::SetPreamble{"costs $5"}}},
        {"a NUL in a figure", TwoTeams(), {edit::SetCell{0, 0, 3, std::string("4\0", 2)}}},
        {"no such player", TwoTeams(), {edit::SetCell{1, 1, 0, "Nobody"}}},
        {"no such column", TwoTeams(), {edit::SetCell{0, 0, 11, "1"}}},
        {"no such team", TwoTeams(), {edit::RemoveTeam{2}}},
        {"a move past the end", TwoTeams(), {edit::MovePlayer{0, 0, 2}}},
        {"removing past the end", TwoTeams(), {edit::RemovePlayers{0, 1, 2}}},
        {"a batch with a bad last step",
         TwoTeams(),
         {edit::Batch{{{edit::SetTeamName{0, "Changed"}}, {edit::RemoveTeam{0}}, {edit::RemoveTeam{5}}}}}},
    };
    for (const Case& c : cases) {
        PlayerDataDraft d = c.Draft;
        EXPECT_FALSE(ApplyEdit(d, c.Edit)) << c.What;
        EXPECT_EQ(d, c.Draft) << c.What;
    }
}

TEST(PlayerDataDraft, TeamsAreRenumberedWhenTheirCountOrOrderChanges) {
    PlayerDataDraft d = TwoTeams();
    EXPECT_FALSE(TeamsRenumbered(d));
    ASSERT_TRUE(ApplyEdit(d, {edit::SetTeamName{0, "Renamed"}}));
    EXPECT_FALSE(TeamsRenumbered(d)) << "a new name keeps the team's place";
    std::optional<DraftEdit> undo = ApplyEdit(d, {edit::MoveTeam{0, 1}});
    EXPECT_TRUE(TeamsRenumbered(d));
    ApplyEdit(d, *undo);
    EXPECT_FALSE(TeamsRenumbered(d)) << "moved back";
    // Removing the last team leaves the other at index 0, so the change in number alone must
    // count. The undo has to bring back the stored place 1 too, or the last check would fail.
    undo = ApplyEdit(d, {edit::RemoveTeam{1}});
    EXPECT_TRUE(TeamsRenumbered(d));
    ApplyEdit(d, *undo);
    EXPECT_FALSE(TeamsRenumbered(d)) << "put back where it was";
    // Added at the end, the team moves neither of the others; three teams against the two opened
    // is enough.
    ApplyEdit(d, {edit::InsertTeam{2, {"New", {}, -1}}});
    EXPECT_TRUE(TeamsRenumbered(d));
}

TEST(PlayerDataWriter, WritesTheFormatsLayoutOfLines) {
    PlayerDataDraft d;
    d.Preamble = "Sample player data";
    d.Form = OneDay;
    PlayerDraft a{"A Batsman", {"40", "1", "42.5", "0", "0", "0", "0", "0", "0", "9"}};
    PlayerDraft b{"B Bowler", {"30", "9", "12.1", "0", "900", "60.5", "2.9", "1", "1", "7"}};
    PlayerDraft c{"C Keeper", {"25", "7", "28", "0", "0", "0", "0", "-1", "0", "6"}};
    d.Teams = {{"North", {a, b, c}, -1}};
    // The "$" comes from the writer, straight after the preamble and with no line break of its
    // own. A comma ends each value, the last of a line included, figures go out as their texts,
    // and the team's place of -1 is not written.
    EXPECT_EQ(Text(d),
              "Sample player data$1,1,\n"
              "North,3,\n"
              "A Batsman,40,1,42.5,0,0,0,0,0,0,9,\n"
              "B Bowler,30,9,12.1,0,900,60.5,2.9,1,1,7,\n"
              "C Keeper,25,7,28,0,0,0,0,-1,0,6,\n");
    EXPECT_EQ(Text(NewDraft()), "Creaseby player data, made with the player data editor.\n$1,0,\n");
}

}  // namespace
}  // namespace creaseby
