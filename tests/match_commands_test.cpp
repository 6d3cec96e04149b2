// SPDX-License-Identifier: GPL-3.0-or-later
// The Play Match and Rematch commands: when they act, what they ask, and the state they leave.
#include <gtest/gtest.h>

#include <memory>

#include "platform/repainter.h"
#include "platform/scripted.h"
#include "season/season_files.h"
#include "stats/stats.h"
#include "tests/dialog_fakes.h"
#include "tests/fixtures.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::FakeDialogRunner;

class CountingRepainter : public Repainter {
public:
    void RepaintNow(CCreaseby4View&) override { ++Count; }
    int Count = 0;
};

// Both sides picked by hand (players 0..10 in order), so nothing depends on the automatic selections.
bool PickByHand(TeamSelectionModel& m, int home, int touring) {
    m.SelectTeam(Side::Home, home);
    m.SelectTeam(Side::Touring, touring);
    m.ChooseMethod(Side::Home, ModeManual);
    m.ChooseMethod(Side::Touring, ModeManual);
    m.PressManualSelection(Side::Home);
    m.PressManualSelection(Side::Touring);
    return m.PressOk();
}

class MatchCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 9u);
        testing::LoadFixtureTeams(*doc_, FirstClass, 4);
        ResetResults(*doc_);
        runner_.OnSelectPlayers = [](SelectPlayersModel& sp) {
            for (int r = 0; r < kElevenSize; ++r) sp.SelectRow(r, r);
            return sp.PressOk();
        };
        ViewPorts ports;
        ports.Prompts = &prompts_;
        ports.Dialogs = &runner_;
        ports.Repaint = &repainter_;
        view_ = std::make_unique<CCreaseby4View>(*doc_, ports);
    }

    // The state a finished, fully shown hand-picked series match between teams 0 and 1 leaves.
    void AfterASeriesMatch() {
        MatchState& m = doc_->Match;
        m.HomeTeam = 0;
        m.AwayTeam = 1;
        m.SelectionMode[0] = m.SelectionMode[1] = ModeManual;
        for (int r = 0; r < kElevenSize; ++r) m.Elevens[0][r] = m.Elevens[1][r] = r;
        view_->m_bSeriesInProgress = 1;
        view_->m_nFirstTeam = 0;
        view_->m_nSecondTeam = 1;
        view_->m_bMatchPlayed = 1;
        doc_->Results.PlayedSeries[0] = doc_->Results.PlayedSeries[1] = 1;
    }

    std::unique_ptr<CCreaseby4Doc> doc_;
    ScriptedPrompter prompts_;
    FakeDialogRunner runner_;
    CountingRepainter repainter_;
    std::unique_ptr<CCreaseby4View> view_;
};

TEST_F(MatchCommandsTest, PlayMatchWithoutDataWarnsAndShowsNoDialog) {
    doc_->DataLoaded = 0;
    view_->m_bAveragesMode = 1;
    view_->OnPlayMatch();
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].Text, "You must load player data before starting a match!");
    EXPECT_EQ(prompts_.Shown()[0].Caption, "Warning");
    EXPECT_EQ(runner_.TeamSelectionRuns, 0);
    EXPECT_EQ(view_->m_bAveragesMode, 1);
}

TEST_F(MatchCommandsTest, PlayMatchDoesNothingWhileTheLastMatchIsBeingShown) {
    view_->m_bNavigationFree = 0;
    doc_->DataLoaded = 0;
    view_->OnPlayMatch();
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(runner_.TeamSelectionRuns, 0);
}

TEST_F(MatchCommandsTest, CancelOnlyClearsTheAveragesAndTeamRecordsModes) {
    view_->m_bAveragesMode = view_->m_bTeamRecords = 1;
    view_->m_nPage = Records;
    doc_->Results.PlayedSeries[2] = 3;
    view_->OnPlayMatch();
    EXPECT_EQ(runner_.TeamSelectionRuns, 1);
    EXPECT_EQ(view_->m_bAveragesMode + view_->m_bTeamRecords, 0);
    EXPECT_EQ(view_->m_nPage, Records);
    EXPECT_EQ(view_->m_bNavigationFree, 1);
    EXPECT_EQ(doc_->Results.ChampionshipMatches, 0);
    EXPECT_EQ(doc_->Results.PlayedSeries[2], 3);
    EXPECT_EQ(repainter_.Count, 0);
}

TEST_F(MatchCommandsTest, OkStartsANewSeriesAndShowsTheTeamSheets) {
    doc_->Results.PlayedSeries[2] = 3;  // an earlier series
    view_->m_nLeadingPage = view_->m_bCurrentAverages = 1;
    runner_.OnTeamSelection = [](TeamSelectionModel& m) { return PickByHand(m, 3, 1); };
    view_->OnPlayMatch();
    EXPECT_EQ(doc_->Results.PlayedSeries[2], 0);
    EXPECT_EQ(doc_->Results.ChampionshipMatches, 1);
    EXPECT_EQ(view_->m_bSeriesInProgress, 1);
    EXPECT_EQ(view_->m_nPage, TeamSheets);
    EXPECT_EQ(view_->m_nInningsShown, 0);
    EXPECT_EQ(view_->m_bScorecardsAvailable, 1);
    EXPECT_EQ(view_->m_bNavigationFree, 0);
    EXPECT_EQ(view_->m_bCurrentAverages + view_->m_nLeadingPage, 0);
    EXPECT_EQ(view_->m_nFirstTeam, 3);
    EXPECT_EQ(view_->m_nSecondTeam, 1);
    EXPECT_EQ(view_->m_bMatchPlayed, 1);
    EXPECT_EQ(view_->m_nInningsPlayed, doc_->Match.InningsCount);
    EXPECT_EQ(doc_->Match.HomeTeam, 3);
    EXPECT_EQ(doc_->Match.AwayTeam, 1);
    EXPECT_EQ(doc_->Match.SelectionMode[0], ModeManual);
    EXPECT_EQ(doc_->Match.Elevens[3][10], 10);
    EXPECT_EQ(repainter_.Count, 1);

    view_->OnPlayMatch();  // the match has not been shown to its end yet
    EXPECT_EQ(runner_.TeamSelectionRuns, 1);
}

TEST_F(MatchCommandsTest, RematchNeedsASeriesAndFreeNavigation) {
    AfterASeriesMatch();
    view_->m_bSeriesInProgress = 0;
    view_->OnRematch();
    view_->m_bSeriesInProgress = 1;
    view_->m_bNavigationFree = 0;
    view_->OnRematch();
    EXPECT_EQ(repainter_.Count, 0);
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(MatchCommandsTest, RematchWithoutDataWarns) {
    AfterASeriesMatch();
    OnNewDocument(*doc_);
    view_->OnRematch();
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].Text, "You must load player data before starting a match!");
    EXPECT_EQ(repainter_.Count, 0);
}

TEST_F(MatchCommandsTest, RematchDuringAChampionshipAsksAndYesEndsIt) {
    AfterASeriesMatch();
    view_->m_bSeriesInProgress = 1;
    Standings& s = doc_->Results;
    s.ChampionshipInProgress = 1;
    s.ChampionshipMatches = 4;
    s.FixtureOffset = 3;
    s.FixtureIndex = 1;
    s.OffsetStep = 1;
    s.StepSign = 1;
    prompts_.Queue(Answer::No);
    view_->OnRematch();
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].Text, "A rematch will terminate championship! Continue?");
    EXPECT_EQ(prompts_.Shown()[0].Caption, "Championship in progress");
    EXPECT_EQ(prompts_.Shown()[0].ButtonSet, Buttons::YesNo);
    EXPECT_EQ(s.ChampionshipInProgress, 1);
    EXPECT_EQ(repainter_.Count, 0);

    view_->OnRematch();  // Yes
    EXPECT_EQ(s.ChampionshipInProgress, 0);
    EXPECT_EQ(s.FixtureOffset, 2);
    EXPECT_EQ(s.FixtureIndex, 0);
    EXPECT_EQ(s.OffsetStep, 1);
    EXPECT_EQ(s.StepSign, 1);
    EXPECT_EQ(s.ChampionshipMatches, 4);
    EXPECT_EQ(view_->m_bSeriesInProgress, 1);
    EXPECT_EQ(view_->m_nPage, TeamSheets);
    EXPECT_EQ(view_->m_bNavigationFree, 0);
    EXPECT_EQ(view_->m_bScorecardsAvailable, 1);
    EXPECT_EQ(view_->m_nFirstTeam, 0);
    EXPECT_EQ(view_->m_nSecondTeam, 1);
    EXPECT_EQ(doc_->Match.HomeTeam, 0);
    EXPECT_EQ(doc_->Match.Elevens[1][4], 4);  // the hand-picked elevens play again
    EXPECT_EQ(repainter_.Count, 1);
}

TEST_F(MatchCommandsTest, ACompletedSeriesAsksForANewOneAndNoPlaysNothing) {
    AfterASeriesMatch();
    doc_->Results.PlayedSeries[0] = 5;
    doc_->Results.PlayedSeries[3] = 2;  // another side's series figures, cleared by a new series
    prompts_.Queue(Answer::No);
    view_->OnRematch();
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].Text, "Start a new series?");
    EXPECT_EQ(prompts_.Shown()[0].Caption, "Current series completed");
    EXPECT_EQ(doc_->Results.PlayedSeries[3], 2);
    EXPECT_EQ(repainter_.Count, 0);

    view_->OnRematch();  // Yes
    EXPECT_EQ(doc_->Results.PlayedSeries[3], 0);
    EXPECT_EQ(repainter_.Count, 1);
}

TEST_F(MatchCommandsTest, ASeriesLongerThanTheSettingGoesOnWithoutAsking) {
    AfterASeriesMatch();
    doc_->Results.PlayedSeries[0] = 4;
    view_->m_nMatchesPerSeries = 3;
    view_->OnRematch();
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(repainter_.Count, 1);
}

TEST_F(MatchCommandsTest, AHandPickedElevenThatNoLongerFitsStopsTheRematchBeforeAnythingChanges) {
    AfterASeriesMatch();
    doc_->Results.PlayedSeries[0] = 5;
    doc_->Results.PlayedSeries[3] = 2;
    doc_->PlayerCount[1] = 10;  // the touring side's squad has shrunk since
    view_->m_nPage = ResultsTable;
    view_->OnRematch();
    ASSERT_EQ(prompts_.Shown().size(), 2u);
    EXPECT_EQ(prompts_.Shown()[1].Text,
              "The eleven last picked by hand for Southmoor no longer fits the team data.");
    EXPECT_EQ(prompts_.Shown()[1].Caption, "Team Selection");
    EXPECT_EQ(doc_->Results.PlayedSeries[3], 2);  // the new series was not started
    EXPECT_EQ(view_->m_nPage, ResultsTable);
    EXPECT_EQ(view_->m_bNavigationFree, 1);
    EXPECT_EQ(repainter_.Count, 0);
}

}  // namespace
}  // namespace creaseby
