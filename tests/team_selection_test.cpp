// SPDX-License-Identifier: GPL-3.0-or-later
// The team-selection dialog model: its start, the manual selections, OK's checks and messages, and the
// copies handed in by Play Match.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "platform/scripted.h"
#include "stats/stats.h"
#include "tests/dialog_fakes.h"
#include "tests/fixtures.h"

namespace creaseby {
namespace {

using testing::FakeDialogRunner;
using testing::FakeRules;
using testing::SelectionLog;

class TeamSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        SelectionLog::Clear();
        doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 3u);
        testing::LoadFixtureTeams(*doc_, OneDay, 4);
        ResetResults(*doc_);
    }

    std::unique_ptr<TeamSelectionModel> Open(int first = 0, int second = 1, int series = 0) {
        return std::make_unique<TeamSelectionModel>(TeamSelectionInputFrom(*doc_, first, second, series, 0),
                                                    prompts_, runner_, doc_->Rng, FakeRules());
    }

    void ExpectOneBox(const std::string& text, const std::string& caption) {
        ASSERT_EQ(prompts_.Shown().size(), 1u);
        EXPECT_EQ(prompts_.Shown()[0].Text, text);
        EXPECT_EQ(prompts_.Shown()[0].Caption, caption);
    }

    std::unique_ptr<CCreaseby4Doc> doc_;
    ScriptedPrompter prompts_;
    FakeDialogRunner runner_;
};

TEST_F(TeamSelectionTest, OpensOnTheLastSidesWithComputerSelectionAndTheOversOffered) {
    auto m = Open(2, 3);
    EXPECT_EQ(m->TeamCount(), 4);
    EXPECT_EQ(m->TeamName(2), "Eastbridge");
    EXPECT_EQ(m->Team(Side::Home), 2);
    EXPECT_EQ(m->Team(Side::Touring), 3);
    EXPECT_EQ(m->Method(Side::Home), ModeComputer);
    EXPECT_EQ(m->Method(Side::Touring), ModeComputer);
    EXPECT_FALSE(m->ManualButtonEnabled(Side::Home));
    EXPECT_TRUE(m->OversEnabled());
    EXPECT_EQ(m->OversText(), "50");
    EXPECT_EQ(m->Championship().StartTournament + m->Championship().SecondLeg, 0);
    m->ChooseMethod(Side::Home, ModeManual);
    EXPECT_TRUE(m->ManualButtonEnabled(Side::Home));
    m->ChooseMethod(Side::Home, ModeFirstEleven);
    EXPECT_FALSE(m->ManualButtonEnabled(Side::Home));
}

TEST_F(TeamSelectionTest, ListsPreselectTheFirstNameBeginningWithTheLastSideIgnoringCase) {
    std::snprintf(doc_->TeamName[0], kTeamNameSize, "%s", "Northshire Second XI");
    std::snprintf(doc_->TeamName[3], kTeamNameSize, "%s", "NORTHSHIRE");
    TeamSelectionInput in = TeamSelectionInputFrom(*doc_, 3, 1, 0, 0);
    in.LastTouringName = "Nowhere";
    TeamSelectionModel m(in, prompts_, runner_, doc_->Rng, FakeRules());
    EXPECT_EQ(m.Team(Side::Home), 0);  // "Northshire Second XI" begins with "northshire"
    EXPECT_EQ(m.Team(Side::Touring), -1);
}

TEST_F(TeamSelectionTest, OnlyOneDayDataOpensTheOversBox) {
    doc_->MatchType = FirstClass;
    doc_->Match.OversPerInnings = 20;
    auto m = Open();
    EXPECT_FALSE(m->OversEnabled());
    EXPECT_FALSE(m->SetOversText("20"));
    EXPECT_EQ(m->OversText(), "50");
    EXPECT_TRUE(m->PressOk());
    EXPECT_EQ(m->Choices().Overs, 50);
}

TEST(TeamSelectionInputs, TheOversOfferedFollowTheLastOneDayMatch) {
    struct Case {
        int MatchType, MatchPlayed, LastOvers, Offered;
    };
    const Case cases[] = {
        {OneDay, 0, 20, 50}, {OneDay, 1, 20, 20}, {OneDay, 1, 10, 10},     {OneDay, 1, 60, 60},
        {OneDay, 1, 9, 50},  {OneDay, 1, 61, 50}, {FirstClass, 1, 20, 50}, {TestMatch, 1, 20, 50},
    };
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 1u);
    for (const Case& c : cases) {
        testing::LoadFixtureTeams(*doc, c.MatchType, 3);
        doc->Match.OversPerInnings = c.LastOvers;
        EXPECT_EQ(TeamSelectionInputFrom(*doc, 0, 1, 0, c.MatchPlayed).Overs, c.Offered)
            << c.MatchType << " " << c.MatchPlayed << " " << c.LastOvers;
    }
}

TEST_F(TeamSelectionTest, OversOutsideTenToSixtyOrNotANumberAreRefused) {
    struct Case {
        const char* Text;
        bool Accepted;
        int Overs;
    };
    const Case cases[] = {{"9", false, 0},   {"10", true, 10}, {"60", true, 60},   {"61", false, 0},
                          {"abc", false, 0}, {"", false, 0},   {" 25x", true, 25}, {"-20", false, 0}};
    for (const Case& c : cases) {
        prompts_.ClearShown();
        auto m = Open();
        m->SetOversText(c.Text);
        EXPECT_EQ(m->PressOk(), c.Accepted) << c.Text;
        if (c.Accepted) {
            EXPECT_TRUE(prompts_.Shown().empty()) << c.Text;
            EXPECT_EQ(m->Choices().Overs, c.Overs) << c.Text;
            EXPECT_EQ(m->Result(), 1);
        } else {
            ExpectOneBox("Sorry, Invalid selection! ", "Invalid Selection");
            EXPECT_EQ(m->Result(), 0);
        }
    }
}

TEST_F(TeamSelectionTest, TheSameTeamTwiceOrAListWithoutSelectionIsInvalid) {
    auto m = Open();
    m->SelectTeam(Side::Touring, 0);
    EXPECT_FALSE(m->PressOk());
    ExpectOneBox("Sorry, Invalid selection! ", "Invalid Selection");

    prompts_.ClearShown();
    TeamSelectionInput in = TeamSelectionInputFrom(*doc_, 0, 1, 0, 0);
    in.LastHomeName = "Nowhere";
    TeamSelectionModel none(in, prompts_, runner_, doc_->Rng, FakeRules());
    EXPECT_FALSE(none.SelectTeam(Side::Home, 4));  // no such entry
    EXPECT_FALSE(none.PressOk());
    ExpectOneBox("Sorry, Invalid selection! ", "Invalid Selection");
    EXPECT_EQ(SelectionLog::Calls.size(), 3u);  // two sides, then only the side with a team
}

TEST_F(TeamSelectionTest, OkSelectsHomeThenTouringOnTheDocumentsGenerator) {
    auto m = Open(2, 0);
    m->ChooseMethod(Side::Touring, ModeFirstEleven);
    ASSERT_TRUE(m->PressOk());
    EXPECT_EQ(SelectionLog::Calls, (std::vector<std::pair<char, int>>{{'C', 2}, {'F', 0}}));
    EXPECT_EQ(SelectionLog::LastGenerator, &doc_->Rng);
    TeamSelectionResult r = m->Choices();
    EXPECT_EQ(r.HomeTeam, 2);
    EXPECT_EQ(r.TouringTeam, 0);
    EXPECT_EQ(r.HomeMode, ModeComputer);
    EXPECT_EQ(r.TouringMode, ModeFirstEleven);
    EXPECT_EQ(r.HomeEleven[10], 10);
    EXPECT_EQ(r.TouringEleven[0], 10);
    EXPECT_EQ(r.Competition.SeriesFlag, 1);  // outside a championship every match is a series match
    EXPECT_EQ(r.Competition.ChampionshipFlag, 0);
}

TEST_F(TeamSelectionTest, ASideThatCannotFieldAnElevenIsRefusedBeforeTheOtherIsDrawn) {
    SelectionLog::Refuse = {0};
    auto m = Open();
    EXPECT_FALSE(m->PressOk());
    ExpectOneBox("Team 0 cannot field an eleven by mode 0", "Team Selection");
    EXPECT_EQ(SelectionLog::Calls, (std::vector<std::pair<char, int>>{{'C', 0}}));
    EXPECT_EQ(m->Result(), 0);
}

TEST_F(TeamSelectionTest, ManualSidesNotConfirmedAreBothReported) {
    auto m = Open();
    m->ChooseMethod(Side::Home, ModeManual);
    m->ChooseMethod(Side::Touring, ModeManual);
    EXPECT_FALSE(m->PressOk());
    ASSERT_EQ(prompts_.Shown().size(), 2u);
    EXPECT_EQ(prompts_.Shown()[0].Text, "You haven't selected the players for Northshire");
    EXPECT_EQ(prompts_.Shown()[0].Caption, "Manual selection");
    EXPECT_EQ(prompts_.Shown()[1].Text, "You haven't selected the players for Southmoor");
    EXPECT_EQ(prompts_.Shown()[1].Caption, "Manual selection");
    EXPECT_TRUE(SelectionLog::Calls.empty());
}

TEST_F(TeamSelectionTest, AManualSelectionOpensOnTheComputersElevenAndHandsBackTheRows) {
    runner_.OnSelectPlayers = [](SelectPlayersModel& sp) {
        EXPECT_EQ(sp.RowPlayer(3), 3);  // the computer's eleven
        EXPECT_EQ(sp.KeeperRow(), 6);   // its keeper
        EXPECT_EQ(sp.PlayerCount(), 14);
        EXPECT_EQ(sp.PlayerName(13), "S Reserve Keeper  ");
        sp.SelectRow(3, 13);
        return sp.PressOk();
    };
    auto m = Open();
    m->ChooseMethod(Side::Touring, ModeManual);
    m->PressManualSelection(Side::Home);  // its button is disabled: nothing happens
    EXPECT_EQ(runner_.SelectPlayersRuns, 0);
    m->PressManualSelection(Side::Touring);
    EXPECT_EQ(runner_.SelectPlayersRuns, 1);
    EXPECT_TRUE(m->ManualDone(Side::Touring));
    EXPECT_EQ(SelectionLog::Calls, (std::vector<std::pair<char, int>>{{'C', 1}}));
    ASSERT_TRUE(m->PressOk());
    TeamSelectionResult r = m->Choices();
    EXPECT_EQ(r.TouringMode, ModeManual);
    EXPECT_EQ(r.TouringEleven[3], 13);
    EXPECT_EQ(SelectionLog::Calls.size(), 2u);  // the hand-picked side is not selected again on OK
}

TEST_F(TeamSelectionTest, CancelInTheSelectPlayersDialogKeepsTheComputersElevenUnconfirmed) {
    runner_.OnSelectPlayers = [](SelectPlayersModel& sp) {
        sp.SelectRow(0, 12);
        sp.PressCancel();
        return false;
    };
    auto m = Open();
    m->ChooseMethod(Side::Home, ModeManual);
    m->PressManualSelection(Side::Home);
    EXPECT_FALSE(m->ManualDone(Side::Home));
    EXPECT_EQ(m->Eleven(Side::Home)[0], 0);
    EXPECT_EQ(m->SelectionMode(Side::Home), ModeManual);
    EXPECT_FALSE(m->PressOk());
    ExpectOneBox("You haven't selected the players for Northshire", "Manual selection");
}

TEST_F(TeamSelectionTest, ChangingTheTeamAfterAManualSelectionAsksForThePlayersAgain) {
    runner_.OnSelectPlayers = [](SelectPlayersModel& sp) { return sp.PressOk(); };
    auto m = Open();
    m->ChooseMethod(Side::Home, ModeManual);
    m->PressManualSelection(Side::Home);
    ASSERT_TRUE(m->ManualDone(Side::Home));
    m->SelectTeam(Side::Home, 0);  // the same team: still confirmed
    EXPECT_TRUE(m->ManualDone(Side::Home));
    m->SelectTeam(Side::Home, 2);
    EXPECT_FALSE(m->ManualDone(Side::Home));
    EXPECT_FALSE(m->PressOk());
    ExpectOneBox("You haven't selected the players for Eastbridge", "Manual selection");
}

TEST_F(TeamSelectionTest, TheChampionshipButtonMovingAManualSideToAnotherTeamAsksForItsPlayersAgain) {
    runner_.OnSelectPlayers = [](SelectPlayersModel& sp) { return sp.PressOk(); };
    doc_->Results.FixtureOrderFixed = 1;
    for (int t = 0; t < 4; ++t) doc_->Results.FixtureOrder[t] = 3 - t;  // first fixture: 3 v 1
    auto m = Open(3, 0);
    m->ChooseMethod(Side::Home, ModeManual);
    m->ChooseMethod(Side::Touring, ModeManual);
    m->PressManualSelection(Side::Home);
    m->PressManualSelection(Side::Touring);
    m->PressChampionship();
    EXPECT_EQ(m->Team(Side::Home), 3);
    EXPECT_EQ(m->Team(Side::Touring), 1);
    EXPECT_TRUE(m->ManualDone(Side::Home));  // still team 3
    EXPECT_FALSE(m->ManualDone(Side::Touring));
}

TEST_F(TeamSelectionTest, ASquadTheComputerCannotBalanceCanStillBePickedByHand) {
    SelectionLog::Refuse = {1};
    runner_.OnSelectPlayers = [](SelectPlayersModel& sp) {
        for (int r = 0; r < kElevenSize; ++r) EXPECT_EQ(sp.RowPlayer(r), r);
        EXPECT_EQ(sp.KeeperRow(), 6);  // the first player marked as keeper
        return sp.PressOk();
    };
    auto m = Open();
    m->ChooseMethod(Side::Touring, ModeManual);
    m->PressManualSelection(Side::Touring);
    EXPECT_TRUE(m->ManualDone(Side::Touring));
    EXPECT_TRUE(prompts_.Shown().empty());

    doc_->PlayerCount[1] = 10;  // too few to pick eleven at all
    auto small = Open();
    small->ChooseMethod(Side::Touring, ModeManual);
    small->PressManualSelection(Side::Touring);
    EXPECT_EQ(runner_.SelectPlayersRuns, 1);
    ExpectOneBox("Team 1 cannot field an eleven by mode 0", "Team Selection");
}

TEST_F(TeamSelectionTest, ATeamNameLongerThanTwentyCharactersCannotBeConfirmed) {
    std::snprintf(doc_->TeamName[1], kTeamNameSize, "%s", "Twenty One Characters");
    auto m = Open();
    EXPECT_FALSE(m->PressOk());
    ExpectOneBox("Please enter no more than 20 characters.", kAppTitle);
    std::snprintf(doc_->TeamName[1], kTeamNameSize, "%s", "Twenty Characters XI");
    prompts_.ClearShown();
    EXPECT_TRUE(Open()->PressOk());
}

TEST_F(TeamSelectionTest, AFixtureNamingATeamBeyondTheDataLeavesThatListEmpty) {
    doc_->Results.FixtureOrder[2] = 7;  // as a damaged state file might hold
    auto m = Open();
    m->PressChampionship();
    EXPECT_EQ(m->Team(Side::Home), doc_->Results.FixtureOrder[0]);
    EXPECT_EQ(m->Team(Side::Touring), -1);
    EXPECT_FALSE(m->PressOk());
    ExpectOneBox("Sorry, Invalid selection! ", "Invalid Selection");
}

}  // namespace
}  // namespace creaseby
