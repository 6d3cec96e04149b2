// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog lines of creaseby-cli: parsing play, fixture and preferences, and running them on the dialogs.
#include "cli/dialog_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/shell.h"
#include "stats/stats.h"
#include "tests/fixtures.h"
#include "view/view.h"

namespace creaseby {
namespace {

const char kHand[] = "manual:0,1,2,3,4,5,6,7,8,9,10";

TEST(DialogWords, ReadsEveryChoice) {
    DialogRequest r;
    ASSERT_EQ(ParseDialogWords(
                  {"play", "Northshire", "3", "overs=20", "home=first", std::string("away=") + kHand}, r),
              "");
    EXPECT_EQ(r.What, DialogRequest::Play);
    EXPECT_EQ(r.Home, "Northshire");
    EXPECT_EQ(r.Away, "3");
    EXPECT_EQ(r.Overs, "20");
    ASSERT_TRUE(r.HomeSide && r.AwaySide);
    EXPECT_EQ(r.HomeSide->Method, 1);
    EXPECT_EQ(r.AwaySide->Method, 2);
    EXPECT_EQ(r.AwaySide->Players[10], 10);

    ASSERT_EQ(ParseDialogWords({"fixture", "home=computer"}, r), "");
    EXPECT_EQ(r.What, DialogRequest::Fixture);
    EXPECT_EQ(r.HomeSide->Method, 0);
    EXPECT_FALSE(r.AwaySide);

    ASSERT_EQ(ParseDialogWords({"preferences", "venue=Ashdown", "pace=0", "movement=10", "turn=5",
                                "series=7 days", "home-and-away=1", "correction=0"},
                               r),
              "");
    EXPECT_EQ(r.Venue, "Ashdown");
    EXPECT_EQ(r.Pace, 0);
    EXPECT_EQ(r.Movement, 10);
    EXPECT_EQ(r.Turn, 5);
    EXPECT_EQ(r.Series, "7 days");
    EXPECT_EQ(r.HomeAndAway, 1);
    EXPECT_EQ(r.Correction, 0);
}

TEST(DialogWords, RefusesBadWordsWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"play"},
        {"play", "Northshire"},
        {"play", "Northshire", "overs=20"},
        {"play", "A", "B", "home=robot"},
        {"play", "A", "B", "home=manual:0,1,2"},
        {"play", "A", "B", "home=manual:0,1,2,3,4,5,6,7,8,9,10,11"},
        {"play", "A", "B", "home=manual:0,1,2,3,4,5,6,7,8,9,25"},
        {"play", "A", "B", "home=manual:0,1,2,3,4,5,6,7,8,9,x"},
        {"play", "A", "B", "overs=20", "overs=30"},
        {"play", "A", "B", "venue=A"},
        {"fixture", "pace=3"},
        {"fixture", "extra"},
        {"preferences", "pace=11"},
        {"preferences", "turn=-1"},
        {"preferences", "home-and-away=2"},
        {"preferences", "correction=yes"},
        {"preferences", "venue="},
        {"preferences", "overs=20"},
        {"preferences", "=3"},
    };
    for (const auto& words : bad) {
        DialogRequest r;
        std::string line;
        for (const auto& w : words) line += w + " ";
        EXPECT_NE(ParseDialogWords(words, r), "") << line;
    }
}

class ShellDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell_ = std::make_unique<Shell>(out_, err_, 5u);
        testing::LoadFixtureTeams(shell_->Document(), FirstClass, 4);
        ResetResults(shell_->Document());
    }

    std::ostringstream out_, err_;
    std::unique_ptr<Shell> shell_;
};

TEST_F(ShellDialogsTest, PreferencesSetTheVenueAndTheOtherSettings) {
    ASSERT_TRUE(shell_->RunLine(
        "preferences venue=Southmoor pace=8 movement=2 turn=9 series=3 home-and-away=1 correction=0"));
    CCreaseby4Doc& doc = shell_->Document();
    EXPECT_EQ(doc.Pitch[1].Pace, 8);
    EXPECT_EQ(doc.Pitch[1].Movement, 2);
    EXPECT_EQ(doc.Pitch[1].Turn, 9);
    EXPECT_EQ(doc.Pitch[0].Pace, 5);
    EXPECT_EQ(shell_->View().m_nMatchesPerSeries, 3);
    EXPECT_EQ(doc.HomeAndAway, 1);
    EXPECT_EQ(doc.DataCorrection, 0);
    ASSERT_TRUE(shell_->RunLine("preferences venue=3 turn=0"));
    EXPECT_EQ(doc.Pitch[3].Turn, 0);
    EXPECT_EQ(out_.str(), "");
}

TEST_F(ShellDialogsTest, AnUnknownVenueOrTeamStopsTheScript) {
    EXPECT_FALSE(shell_->RunLine("preferences venue=Nowhere pace=1"));
    EXPECT_NE(err_.str().find("Nowhere"), std::string::npos);
    EXPECT_FALSE(shell_->RunLine("play Northshire 4"));
    EXPECT_NE(err_.str().find("'4'"), std::string::npos);
    EXPECT_FALSE(shell_->RunLine("preferences pace=12"));
    EXPECT_FALSE(shell_->RunLine("rematch now"));
    EXPECT_EQ(shell_->Document().Pitch[0].Pace, 5);
    EXPECT_EQ(shell_->View().m_bNavigationFree, 1);
}

TEST_F(ShellDialogsTest, PlayPicksTheSidesByNameOrIndex) {
    ASSERT_TRUE(shell_->RunLine(std::string("play Westvale 1 home=") + kHand + " away=" + kHand));
    EXPECT_EQ(shell_->Document().Match.HomeTeam, 3);
    EXPECT_EQ(shell_->Document().Match.AwayTeam, 1);
    EXPECT_EQ(shell_->View().m_nPage, TeamSheets);
    EXPECT_EQ(shell_->View().m_bSeriesInProgress, 1);
    EXPECT_EQ(out_.str(), "");
}

TEST_F(ShellDialogsTest, ARefusedDialogPrintsItsBoxesAndIsCancelled) {
    ASSERT_TRUE(shell_->RunLine(std::string("play 2 2 home=") + kHand + " away=" + kHand));
    EXPECT_EQ(out_.str(), "[Invalid Selection] Sorry, Invalid selection! \n");
    out_.str("");
    ASSERT_TRUE(shell_->RunLine("play 0 1 home=manual:0,1,2,3,4,5,6,7,8,9,0 away=" + std::string(kHand)));
    EXPECT_EQ(out_.str(),
              "[Warning] You cannot select a player more than once!\n"
              "[Manual selection] You haven't selected the players for Northshire\n");
    EXPECT_EQ(shell_->View().m_nPage, Welcome);
    EXPECT_EQ(shell_->Document().Results.ChampionshipMatches, 0);
}

TEST_F(ShellDialogsTest, APlayerOutsideTheSquadStopsTheScript) {
    EXPECT_FALSE(shell_->RunLine("play 0 1 home=manual:0,1,2,3,4,5,6,7,8,9,20 away=" + std::string(kHand)));
    EXPECT_NE(err_.str().find("player 20"), std::string::npos);
    EXPECT_EQ(shell_->View().m_nPage, Welcome);
}

TEST_F(ShellDialogsTest, FixturePlaysTheNextChampionshipFixture) {
    CCreaseby4Doc& doc = shell_->Document();
    int home = doc.Results.FixtureOrder[0];
    int touring = doc.Results.FixtureOrder[2];
    ASSERT_TRUE(shell_->RunLine(std::string("fixture home=") + kHand + " away=" + kHand));
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(doc.Match.HomeTeam, home);
    EXPECT_EQ(doc.Match.AwayTeam, touring);
    EXPECT_EQ(doc.Results.ChampionshipInProgress, 1);
    EXPECT_EQ(doc.Results.FixtureIndex, 1);
    EXPECT_EQ(shell_->View().m_bSeriesInProgress, 0);
}

}  // namespace
}  // namespace creaseby
