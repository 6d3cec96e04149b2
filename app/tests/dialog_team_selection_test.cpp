// SPDX-License-Identifier: GPL-3.0-or-later
// The team-selection form: the two lists and radios mirror the model, the manual-selection buttons follow
// the radios, the overs box is open in one-day data only, and OK's checks give their messages.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/dialogs/team_selection_dlg.h"
#include "app/tests/dialog_test_support.h"
#include "platform/scripted.h"
#include "stats/select_players_model.h"
#include "stats/stats.h"
#include "stats/team_selection_model.h"
#include "tests/dialog_fakes.h"
#include "tests/fixtures.h"

namespace creaseby {
namespace {

using testing::CancelForm;
using testing::Child;

class TeamSelectionFormTest : public ::testing::Test {
protected:
    // Four fixture teams: Northshire, Southmoor, Eastbridge, Westvale.
    void SetUp() override { Load(OneDay); }

    void Load(int matchType) {
        doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 3u);
        creaseby::testing::LoadFixtureTeams(*doc_, matchType, 4);
        ResetResults(*doc_);
    }

    void Open(int lastHome = 0, int lastTouring = 1, int series = 0) {
        Open(TeamSelectionInputFrom(*doc_, lastHome, lastTouring, series, 0));
    }
    void Open(const TeamSelectionInput& in) {
        form_.reset();
        model_ = std::make_unique<TeamSelectionModel>(in, prompts_, runner_, doc_->Rng);
        form_ = std::make_unique<CTeamSelectionDlg>(*model_);
        form_->show();
    }

    template <typename T>
    T& Get(const char* name) {
        return Child<T>(*form_, name);
    }
    QComboBox& List(const char* side) {
        return Get<QComboBox>(side == std::string("home") ? "homeTeam" : "touringTeam");
    }
    void PressOk() { Get<QPushButton>("okButton").click(); }

    // The hand-picked eleven the select-players dialog confirms: the first eleven, reversed.
    void ConfirmPlayersWhenAsked() {
        runner_.OnSelectPlayers = [](SelectPlayersModel& m) {
            for (int r = 0; r < kElevenSize; ++r) m.SelectRow(r, 10 - r);
            return m.PressOk();
        };
    }

    void ExpectBoxes(const std::vector<std::pair<std::string, std::string>>& boxes) {
        ASSERT_EQ(prompts_.Shown().size(), boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(prompts_.Shown()[i].Text, boxes[i].first) << i;
            EXPECT_EQ(prompts_.Shown()[i].Caption, boxes[i].second) << i;
        }
    }

    std::unique_ptr<CCreaseby4Doc> doc_;
    ScriptedPrompter prompts_;
    creaseby::testing::FakeDialogRunner runner_;
    std::unique_ptr<TeamSelectionModel> model_;
    std::unique_ptr<CTeamSelectionDlg> form_;
};

TEST_F(TeamSelectionFormTest, OpensOnTheLastSidesWithComputerSelectionAndTheOversOffered) {
    Open(2, 3);
    EXPECT_EQ(form_->windowTitle(), "Team Selection");
    for (const char* side : {"home", "touring"}) {
        ASSERT_EQ(List(side).count(), 4) << side;
        EXPECT_EQ(List(side).itemText(0), "Northshire") << side;
        EXPECT_EQ(List(side).itemText(3), "Westvale") << side;
        EXPECT_FALSE(List(side).isEditable()) << side;
    }
    EXPECT_EQ(List("home").currentText(), "Eastbridge");
    EXPECT_EQ(List("touring").currentText(), "Westvale");

    const char* radios[][2] = {
        {"homeComputer", "Use computer team selection"}, {"homeFirstEleven", "Use first XI"},
        {"homeManual", "Use manual team selection"},     {"touringComputer", "Use computer team selection"},
        {"touringFirstEleven", "Use first XI"},          {"touringManual", "Use manual team selection"}};
    for (const auto& [name, text] : radios)
        EXPECT_EQ(testing::Shown(Get<QRadioButton>(name).text()), text) << name;
    EXPECT_TRUE(Get<QRadioButton>("homeComputer").isChecked());
    EXPECT_TRUE(Get<QRadioButton>("touringComputer").isChecked());
    for (const char* name : {"homeManualSelection", "touringManualSelection"}) {
        EXPECT_EQ(testing::Shown(Get<QPushButton>(name).text()), "Manual Team Selection");
        EXPECT_FALSE(Get<QPushButton>(name).isEnabled()) << name;
    }

    EXPECT_TRUE(Get<QGroupBox>("oversGroup").isEnabled());
    EXPECT_EQ(Get<QGroupBox>("oversGroup").title(), "Limited overs matches");
    EXPECT_TRUE(Get<QLabel>("oversLabel").isEnabled());
    EXPECT_EQ(testing::Shown(Get<QLabel>("oversLabel").text()), "Overs per innings (min 10, max 60)");
    EXPECT_TRUE(Get<QLineEdit>("overs").isEnabled());
    EXPECT_EQ(Get<QLineEdit>("overs").text(), "50");

    QStringList groups;
    for (const QGroupBox* g : form_->findChildren<QGroupBox*>()) groups << g->title();
    EXPECT_EQ(groups, QStringList({"Home Team", "Touring Team", "Limited overs matches", "Championships"}));
    EXPECT_TRUE(testing::LabelTexts(*form_).contains("Press button for championship fixtures"));
    EXPECT_EQ(testing::Shown(Get<QPushButton>("championship").text()), "Championship");
    EXPECT_TRUE(Get<QPushButton>("okButton").isDefault());
}

TEST_F(TeamSelectionFormTest, AListStartsEmptyWhenNoTeamBeginsWithTheLastSidesNameAndOkRefusesIt) {
    TeamSelectionInput in = TeamSelectionInputFrom(*doc_, 0, 1, 0, 0);
    in.LastHomeName = "Nowhere";
    Open(in);
    EXPECT_EQ(List("home").currentIndex(), -1);
    EXPECT_EQ(List("touring").currentText(), "Southmoor");
    PressOk();
    ExpectBoxes({{"Sorry, Invalid selection! ", "Invalid Selection"}});
    EXPECT_TRUE(form_->isVisible());
}

TEST_F(TeamSelectionFormTest, OutsideOneDayDataTheOversBoxIsClosedAndHoldsFifty) {
    Load(FirstClass);
    Open();
    EXPECT_FALSE(Get<QGroupBox>("oversGroup").isEnabled());
    EXPECT_FALSE(Get<QLabel>("oversLabel").isEnabled());
    EXPECT_FALSE(Get<QLineEdit>("overs").isEnabled());
    EXPECT_EQ(Get<QLineEdit>("overs").text(), "50");
    PressOk();
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    EXPECT_EQ(model_->Choices().Overs, 50);
}

TEST_F(TeamSelectionFormTest, OnlyTheManualRadioOpensItsSidesButton) {
    Open();
    QPushButton& home = Get<QPushButton>("homeManualSelection");
    QPushButton& touring = Get<QPushButton>("touringManualSelection");
    Get<QRadioButton>("homeManual").click();
    EXPECT_TRUE(home.isEnabled());
    EXPECT_FALSE(touring.isEnabled());
    EXPECT_EQ(model_->Method(Side::Home), ModeManual);
    Get<QRadioButton>("homeFirstEleven").click();
    EXPECT_FALSE(home.isEnabled());
    Get<QRadioButton>("touringManual").click();
    EXPECT_TRUE(touring.isEnabled());
    Get<QRadioButton>("touringComputer").click();
    EXPECT_FALSE(touring.isEnabled());
    EXPECT_TRUE(
        Get<QRadioButton>("homeFirstEleven").isChecked());  // each side's radios are a group of their own
}

TEST_F(TeamSelectionFormTest, AConfirmedHandPickedElevenGoesBackWithOk) {
    ConfirmPlayersWhenAsked();
    Open();
    Get<QRadioButton>("touringManual").click();
    Get<QPushButton>("touringManualSelection").click();
    EXPECT_EQ(runner_.SelectPlayersRuns, 1);
    EXPECT_TRUE(model_->ManualDone(Side::Touring));
    PressOk();
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    TeamSelectionResult r = model_->Choices();
    EXPECT_EQ(r.TouringMode, ModeManual);
    for (int s = 0; s < kElevenSize; ++s) EXPECT_EQ(r.TouringEleven[s], 10 - s) << s;
    EXPECT_EQ(r.HomeMode, ModeComputer);
}

TEST_F(TeamSelectionFormTest, ChangingTheTeamAfterAHandPickedElevenAsksForThePlayersAgain) {
    ConfirmPlayersWhenAsked();
    Open();
    Get<QRadioButton>("homeManual").click();
    Get<QPushButton>("homeManualSelection").click();
    List("home").setCurrentIndex(2);
    PressOk();
    ExpectBoxes({{"You haven't selected the players for Eastbridge", "Manual selection"}});
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(model_->Result(), 0);
}

TEST_F(TeamSelectionFormTest, BothSidesSetToManualWithoutPlayersGiveBothMessages) {
    Open();
    Get<QRadioButton>("homeManual").click();
    Get<QRadioButton>("touringManual").click();
    PressOk();
    ExpectBoxes({{"You haven't selected the players for Northshire", "Manual selection"},
                 {"You haven't selected the players for Southmoor", "Manual selection"}});
    EXPECT_TRUE(form_->isVisible());
}

TEST_F(TeamSelectionFormTest, CancelledPlayersLeaveTheSideUnconfirmed) {
    Open();  // the fake runner cancels the select-players dialog
    Get<QRadioButton>("homeManual").click();
    Get<QPushButton>("homeManualSelection").click();
    EXPECT_EQ(runner_.SelectPlayersRuns, 1);
    EXPECT_FALSE(model_->ManualDone(Side::Home));
    PressOk();
    ExpectBoxes({{"You haven't selected the players for Northshire", "Manual selection"}});
}

TEST_F(TeamSelectionFormTest, OkRefusesTheSameTeamTwiceAndOversOutsideTenToSixty) {
    const struct {
        int Home, Touring;
        const char* Overs;
        bool Accepted;
    } cases[] = {
        {0, 1, "10", true},  {0, 1, "60", true},   {2, 3, "35 overs", true}, {0, 1, "9", false},
        {0, 1, "61", false}, {0, 1, "ten", false}, {1, 1, "50", false},
    };
    for (const auto& c : cases) {
        prompts_.ClearShown();
        Open();
        List("home").setCurrentIndex(c.Home);
        List("touring").setCurrentIndex(c.Touring);
        QLineEdit& overs = Get<QLineEdit>("overs");
        overs.selectAll();
        QTest::keyClicks(&overs, c.Overs);
        EXPECT_EQ(model_->OversText(), c.Overs);
        PressOk();
        SCOPED_TRACE(std::string(c.Overs) + " " + std::to_string(c.Home) + "-" + std::to_string(c.Touring));
        if (c.Accepted) {
            EXPECT_TRUE(prompts_.Shown().empty());
            EXPECT_EQ(form_->result(), QDialog::Accepted);
            EXPECT_EQ(model_->Choices().HomeTeam, c.Home);
            EXPECT_EQ(model_->Choices().TouringTeam, c.Touring);
        } else {
            ExpectBoxes({{"Sorry, Invalid selection! ", "Invalid Selection"}});
            EXPECT_TRUE(form_->isVisible());
            EXPECT_EQ(model_->Result(), 0);
        }
    }
}

TEST_F(TeamSelectionFormTest, TheChampionshipButtonPutsTheNextFixtureInTheLists) {
    TeamSelectionInput in = TeamSelectionInputFrom(*doc_, 0, 1, 0, 0);
    const int32_t order[] = {2, 0, 3, 1};
    std::copy(std::begin(order), std::end(order), in.Championship.FixtureOrder);
    in.Championship.FixtureOffset = 2;
    in.Championship.FixtureIndex = 1;
    Open(in);
    Get<QPushButton>("championship").click();
    EXPECT_TRUE(prompts_.Shown().empty());
    // Positions 1 and 1 + 2 of the order: Northshire at home to Southmoor.
    EXPECT_EQ(List("home").currentText(), "Northshire");
    EXPECT_EQ(List("touring").currentText(), "Southmoor");
    in.Championship.FixtureIndex = 0;
    Open(in);
    Get<QPushButton>("championship").click();
    EXPECT_EQ(List("home").currentText(), "Eastbridge");
    EXPECT_EQ(List("touring").currentText(), "Westvale");
    PressOk();
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    EXPECT_EQ(model_->Choices().Competition.ChampionshipFlag, 1);
}

TEST_F(TeamSelectionFormTest, AChampionshipRefusedDuringASeriesLeavesTheLists) {
    Open(0, 1, /*series=*/1);
    prompts_.Queue(Answer::Cancel);
    Get<QPushButton>("championship").click();
    ExpectBoxes(
        {{"Starting a championship will delete previous results and averages!", "Previous Fixtures Played"}});
    EXPECT_EQ(List("home").currentText(), "Northshire");
    EXPECT_EQ(List("touring").currentText(), "Southmoor");
}

TEST_F(TeamSelectionFormTest, CancelAndEscapeCloseWithoutOk) {
    for (bool escape : {false, true}) {
        Open();
        List("home").setCurrentIndex(3);
        CancelForm(*form_, escape);
        EXPECT_EQ(form_->result(), QDialog::Rejected) << escape;
        EXPECT_EQ(model_->Result(), 0) << escape;
        EXPECT_FALSE(form_->isVisible()) << escape;
    }
}

}  // namespace
}  // namespace creaseby
