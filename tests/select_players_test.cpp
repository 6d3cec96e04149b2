// SPDX-License-Identifier: GPL-3.0-or-later
// The select-players dialog model: the figures shown, Use First XI, and what OK accepts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scripted.h"
#include "stats/select_players_model.h"
#include "tests/fixtures.h"

namespace creaseby {
namespace {

// Each test gets a fresh document and prompter. Models opened within one test share that prompter,
// so its list of shown messages grows until it is cleared.
class SelectPlayersTest : public ::testing::Test {
protected:
    void SetUp() override { doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 1u); }

    // Builds a model for team 1 of a two-team fixture. The eleven must have at least kElevenSize
    // entries, as the copy does not check. The keeper is given as a player index, not a row. Tests
    // that need altered figures load the fixture and build the model themselves, so that their
    // edits come after the load.
    SelectPlayersModel Open(int matchType, std::vector<int32_t> eleven, int32_t keeper = 6) {
        testing::LoadFixtureTeams(*doc_, matchType, 2);
        int32_t rows[kElevenSize];
        for (int r = 0; r < kElevenSize; ++r) rows[r] = eleven[r];
        return SelectPlayersModel(SelectPlayersInput::FromTeam(*doc_, 1, rows, keeper), prompts_);
    }

    std::vector<int32_t> Rows(const SelectPlayersModel& m) {
        std::vector<int32_t> rows;
        for (int r = 0; r < kElevenSize; ++r) rows.push_back(m.RowPlayer(r));
        return rows;
    }

    // Player p sits in row p, which makes any reordering easy to see.
    const std::vector<int32_t> kFirstEleven = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::unique_ptr<CCreaseby4Doc> doc_;
    ScriptedPrompter prompts_;
};

TEST_F(SelectPlayersTest, RowsShowTheFourFiguresWithADashForANonBowler) {
    SelectPlayersModel m = Open(FirstClass, kFirstEleven);
    const RowFigures& opener = m.Figures(0);
    EXPECT_EQ(opener.BattingAverage, "44.00");
    EXPECT_EQ(opener.OversPerMatch, "-");
    EXPECT_EQ(opener.StrikeRate, "-");
    EXPECT_EQ(opener.Economy, "-");
    const RowFigures& seamer = m.Figures(7);
    EXPECT_EQ(seamer.BattingAverage, "14.00");
    EXPECT_EQ(seamer.OversPerMatch, "24");
    EXPECT_EQ(seamer.StrikeRate, "55");
    EXPECT_EQ(seamer.Economy, "48");

    // A batting average of zero is printed as a number, unlike the dash a non-bowler gets in the
    // other columns.
    doc_->CareerFigures[1][11][BattingAverage] = 0;
    doc_->CareerFigures[1][11][Overs] = 2.5;  // %.0f rounds to even
    SelectPlayersModel changed(SelectPlayersInput::FromTeam(*doc_, 1, m.Eleven(), 6), prompts_);
    // Figures are looked up by row, so once player 11 is put in row 2 his values are read there.
    ASSERT_TRUE(changed.SelectRow(2, 11));
    EXPECT_EQ(changed.Figures(2).BattingAverage, "0.00");
    EXPECT_EQ(changed.Figures(2).OversPerMatch, "2");
}

// The row is found by looking for the keeper among the chosen players, so a keeper left out, such
// as 13 here, gives -1.
TEST_F(SelectPlayersTest, TheKeepersRowIsCheckedAndNoneWhenHeIsNotInTheEleven) {
    EXPECT_EQ(Open(FirstClass, kFirstEleven, 6).KeeperRow(), 6);
    EXPECT_EQ(Open(FirstClass, kFirstEleven, 13).KeeperRow(), -1);
}

// The fixture squad has 14 players, 0 to 13, and the rows run from 0 to 10, so each call is just
// outside a limit. A refused choice leaves the row as it was.
TEST_F(SelectPlayersTest, ARowAcceptsOnlyPlayersOfTheSquad) {
    SelectPlayersModel m = Open(FirstClass, kFirstEleven);
    EXPECT_FALSE(m.SelectRow(0, 14));
    EXPECT_FALSE(m.SelectRow(0, -1));
    EXPECT_FALSE(m.SelectRow(11, 3));
    EXPECT_EQ(m.RowPlayer(0), 0);
    EXPECT_EQ(m.PlayerName(14), "");
}

// The third case breaks both rules and must report the bowlers, which fixes the order of the
// checks. It differs from the accepted second case only in its last row, where non-bowler 0
// replaces player 2 and leaves four bowlers. The fourth case has the same eleven in a first-class
// match, so only the repeat is reported.
TEST_F(SelectPlayersTest, OkChecksBowlersFirstThenRepeats) {
    struct Case {
        const char* What;
        int MatchType;
        std::vector<int32_t> Eleven;
        const char* Message;  // nullptr: accepted
    };
    const Case cases[] = {
        {"rows 3 and 7 hold the same player",
         FirstClass,
         {0, 1, 2, 3, 4, 5, 2, 7, 8, 9, 10},
         "You cannot select a player more than once!"},
        {"one-day side with exactly five bowlers", OneDay, {0, 1, 3, 6, 11, 13, 7, 8, 9, 10, 2}, nullptr},
        {"one-day side with four bowlers and a repeat",
         OneDay,
         {0, 1, 3, 6, 11, 13, 7, 8, 9, 10, 0},
         "You must select at least 5 bowlers for a limited overs match!"},
        {"first-class keeps no bowler count",
         FirstClass,
         {0, 1, 3, 6, 11, 13, 7, 8, 9, 10, 0},
         "You cannot select a player more than once!"},
    };
    for (const Case& c : cases) {
        // The cases share one prompter, so messages left from an earlier case would upset the
        // count below.
        prompts_.ClearShown();
        SelectPlayersModel m = Open(c.MatchType, c.Eleven);
        bool accepted = m.PressOk();
        EXPECT_EQ(accepted, c.Message == nullptr) << c.What;
        EXPECT_EQ(m.Result(), accepted ? 1 : 0) << c.What;
        if (c.Message) {
            ASSERT_EQ(prompts_.Shown().size(), 1u) << c.What;
            EXPECT_EQ(prompts_.Shown()[0].Text, c.Message) << c.What;
            EXPECT_EQ(prompts_.Shown()[0].Caption, "Warning") << c.What;
            EXPECT_EQ(prompts_.Shown()[0].ButtonSet, Buttons::Ok) << c.What;
        } else {
            EXPECT_TRUE(prompts_.Shown().empty()) << c.What;
            // Accepting must not reorder the rows the user chose.
            EXPECT_EQ(Rows(m), c.Eleven) << c.What;
        }
    }
}

TEST_F(SelectPlayersTest, AFirstClassElevenWithoutABowlerIsAccepted) {
    testing::LoadFixtureTeams(*doc_, FirstClass, 2);
    // Zero overs makes every player of the team a non-bowler.
    for (auto& player : doc_->CareerFigures[1]) player[Overs] = 0;
    int32_t rows[kElevenSize] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    SelectPlayersModel m(SelectPlayersInput::FromTeam(*doc_, 1, rows, 6), prompts_);
    EXPECT_TRUE(m.PressOk());
    EXPECT_TRUE(prompts_.Shown().empty());
    // The match type is changed directly, without reloading the fixture, so the zeroed overs stay
    // in force. The single message expected below must come from this second model, as the first
    // showed none.
    doc_->MatchType = OneDay;
    SelectPlayersModel oneDay(SelectPlayersInput::FromTeam(*doc_, 1, rows, 6), prompts_);
    EXPECT_FALSE(oneDay.PressOk());
    EXPECT_EQ(prompts_.Shown().size(), 1u);
}

TEST_F(SelectPlayersTest, ARowWithoutAPlayerIsRefused) {
    SelectPlayersModel m = Open(FirstClass, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20});  // 20 is beyond the squad
    EXPECT_EQ(m.RowPlayer(10), -1);
    // An empty row shows blank text rather than the dash of a non-bowler.
    EXPECT_EQ(m.Figures(10).BattingAverage, "");
    EXPECT_FALSE(m.PressOk());
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].Text, "You must choose a player for every batting position!");
}

// The button also refreshes what each row shows: player 7 moves from row 6 to row 7, and his overs
// figure is expected there.
TEST_F(SelectPlayersTest, UseFirstElevenPutsTheMarkedPlayersInBattingOrder) {
    SelectPlayersModel m = Open(FirstClass, {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}, 13);
    EXPECT_EQ(m.KeeperRow(), 0);
    m.PressUseFirstEleven();
    EXPECT_EQ(Rows(m), kFirstEleven);
    EXPECT_EQ(m.KeeperRow(), -1);  // the eleven's keeper is not the one handed in
    EXPECT_EQ(m.Figures(7).OversPerMatch, "24");
}

TEST_F(SelectPlayersTest, UseFirstElevenWithFewerMarkedPlayersKeepsTheLaterRowsAndSortsAll) {
    testing::LoadFixtureTeams(*doc_, FirstClass, 2);
    // A negative batting position marks a first-eleven player and its size gives his place.
    // Turning these positive removes the mark but keeps the place, which the sort still uses.
    for (int p = 0; p < 11; ++p)
        doc_->CareerFigures[1][p][BattingPosition] = p + 1;  // only three stay marked
    doc_->CareerFigures[1][4][BattingPosition] = -5.9;       // truncates to 5
    doc_->CareerFigures[1][9][BattingPosition] =
        -2.2;  // truncates to 2, level with Opener Two: stays after it
    doc_->CareerFigures[1][1][BattingPosition] = -2;
    int32_t rows[kElevenSize] = {13, 12, 11, 0, 2, 3, 5, 6, 7, 8, 10};
    // The three marked players are taken in squad order, giving 1, 4, 9, 0, 2, 3, 5, 6, 7, 8, 10
    // before the sort. Players 1 and 9 both have place 2 and keep their order, and keeper 6 ends
    // in row 7.
    SelectPlayersModel m(SelectPlayersInput::FromTeam(*doc_, 1, rows, 6), prompts_);
    m.PressUseFirstEleven();
    // Rows 1-3 (the reserves) become players 1, 4 and 9; then every row is sorted by batting place.
    EXPECT_EQ(Rows(m), (std::vector<int32_t>{0, 1, 9, 2, 3, 4, 5, 6, 7, 8, 10}));
    EXPECT_EQ(m.KeeperRow(), 7);
}

TEST_F(SelectPlayersTest, UseFirstElevenWithMoreThanElevenMarkedTakesTheFirstElevenOfThem) {
    testing::LoadFixtureTeams(*doc_, FirstClass, 2);
    // Thirteen players are now marked. These two have batting place 1 and would sort near the top
    // if chosen, so their absence shows that the eleven is filled in squad order before batting
    // places are considered.
    doc_->CareerFigures[1][11][BattingPosition] = -1;
    doc_->CareerFigures[1][12][BattingPosition] = -1;
    int32_t rows[kElevenSize] = {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
    SelectPlayersModel m(SelectPlayersInput::FromTeam(*doc_, 1, rows, 6), prompts_);
    m.PressUseFirstEleven();
    EXPECT_EQ(Rows(m), kFirstEleven);
}

}  // namespace
}  // namespace creaseby
