// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop dialog runner: each command's dialog shown modally over the main window, closed by a
// button pressed while it runs, and what the command then takes from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/dialogs/qt_dialog_runner.h"
#include "app/tests/dialog_test_support.h"
#include "platform/scripted.h"
#include "stats/eleven_rules.h"
#include "stats/select_players_model.h"
#include "stats/stats.h"
#include "tests/fixtures.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::Child;

// Acts on the dialog that is open once the runner's event loop is running.
void WhenOpen(std::function<void(QWidget&)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* open = QApplication::activeModalWidget();
        if (open)
            act(*open);
        else
            ADD_FAILURE() << "no dialog open";
    });
}

void Press(QWidget& form, const char* button) {
    Child<QPushButton>(form, button).click();
}

class DialogRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 5u);
        creaseby::testing::LoadFixtureTeams(*doc_, OneDay, 3);
        ResetResults(*doc_);
        ViewPorts ports;
        ports.Prompts = &prompts_;
        ports.Dialogs = &runner_;
        view_ = std::make_unique<CCreaseby4View>(*doc_, ports);
        // A dialog that the test fails to close must not hang the run.
        watchdog_.setInterval(10000);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            while (QWidget* open = QApplication::activeModalWidget()) open->close();
        });
        watchdog_.start();
    }

    QWidget mainWindow_;
    QTimer watchdog_;
    ScriptedPrompter prompts_;
    QtDialogRunner runner_{&mainWindow_};
    std::unique_ptr<CCreaseby4Doc> doc_;
    std::unique_ptr<CCreaseby4View> view_;
};

TEST_F(DialogRunnerTest, PreferencesOkHandsTheSettingsToTheCommand) {
    QWidget* owner = nullptr;
    WhenOpen([&](QWidget& form) {
        owner = form.parentWidget();
        Child<QComboBox>(form, "venueBox").setCurrentIndex(1);
        Child<QSlider>(form, "paceSlider").setValue(9);
        Child<QLineEdit>(form, "matchesPerSeries").setText("3");
        Child<QCheckBox>(form, "homeAndAway").click();
        Press(form, "okButton");
    });
    view_->OnPreferences();
    EXPECT_EQ(owner, &mainWindow_);
    EXPECT_EQ(doc_->Pitch[1].Pace, 9);
    EXPECT_EQ(doc_->Pitch[0].Pace, 5);
    EXPECT_EQ(view_->m_nMatchesPerSeries, 3);
    EXPECT_EQ(doc_->HomeAndAway, 1);
}

TEST_F(DialogRunnerTest, PreferencesClosedAnyOtherWayChangesNothing) {
    for (const char* how : {"cancel", "close"}) {
        WhenOpen([how](QWidget& form) {
            Child<QComboBox>(form, "venueBox").setCurrentIndex(2);
            Child<QSlider>(form, "turnSlider").setValue(0);
            Child<QComboBox>(form, "venueBox").setCurrentIndex(0);
            Child<QSlider>(form, "paceSlider").setValue(1);
            Child<QLineEdit>(form, "matchesPerSeries").setText("8");
            Child<QCheckBox>(form, "dataCorrection").click();
            if (how == std::string("cancel"))
                Press(form, "cancelButton");
            else
                form.close();
        });
        view_->OnPreferences();
        for (int t = 0; t < 3; ++t) {
            EXPECT_EQ(doc_->Pitch[t].Pace, 5) << how;
            EXPECT_EQ(doc_->Pitch[t].Turn, 5) << how;
        }
        EXPECT_EQ(view_->m_nMatchesPerSeries, 5) << how;
        EXPECT_EQ(doc_->DataCorrection, 1) << how;
    }
}

// The touring side picked by hand: the select-players dialog opens over the team-selection dialog, on the
// computer's eleven, and its OK hands that eleven to the match.
TEST_F(DialogRunnerTest, PlayMatchRunsTheSelectPlayersDialogFromTheTeamSelectionDialog) {
    QWidget* teamForm = nullptr;
    QWidget* teamOwner = nullptr;
    QWidget* playersOwner = nullptr;
    int picked[kElevenSize] = {};
    WhenOpen([&](QWidget& form) {
        teamForm = &form;
        teamOwner = form.parentWidget();
        Child<QComboBox>(form, "touringTeam").setCurrentIndex(2);
        Child<QRadioButton>(form, "touringManual").click();
        WhenOpen([&](QWidget& players) {
            playersOwner = players.parentWidget();
            for (int r = 0; r < kElevenSize; ++r) {
                QString name = QString("player%1").arg(r + 1);
                picked[r] = Child<QComboBox>(players, name.toUtf8()).currentIndex();
            }
            Press(players, "okButton");
        });
        Press(form, "touringManualSelection");
        Press(form, "okButton");
    });
    view_->OnPlayMatch();
    EXPECT_EQ(playersOwner, teamForm);
    EXPECT_EQ(teamOwner, &mainWindow_);
    EXPECT_TRUE(prompts_.Shown().empty());
    ASSERT_EQ(view_->m_bMatchPlayed, 1);
    EXPECT_EQ(doc_->Match.AwayTeam, 2);
    EXPECT_EQ(doc_->Match.SelectionMode[1], ModeManual);
    EXPECT_EQ(doc_->Match.SelectionMode[0], ModeComputer);
    for (int r = 0; r < kElevenSize; ++r) EXPECT_EQ(doc_->Match.Elevens[2][r], picked[r]) << r;
}

TEST_F(DialogRunnerTest, PlayMatchCancelledAfterARefusedOkPlaysNothing) {
    WhenOpen([](QWidget& form) {
        Child<QComboBox>(form, "touringTeam").setCurrentIndex(0);  // the home side twice
        Press(form, "okButton");
        EXPECT_TRUE(form.isVisible());
        Press(form, "cancelButton");
    });
    view_->OnPlayMatch();
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].Text, "Sorry, Invalid selection! ");
    EXPECT_EQ(view_->m_bMatchPlayed, 0);
    EXPECT_EQ(view_->m_bNavigationFree, 1);
}

TEST_F(DialogRunnerTest, SelectPlayersClosedWithoutAValidOkReturnsFalse) {
    int32_t eleven[kElevenSize] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    SelectPlayersModel model(SelectPlayersInput::FromTeam(*doc_, 0, eleven, 6), prompts_);
    WhenOpen([](QWidget& form) {
        Child<QComboBox>(form, "player11").setCurrentIndex(0);
        Press(form, "okButton");
        Press(form, "cancelButton");
    });
    EXPECT_FALSE(runner_.RunSelectPlayers(model));
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].Text, "You cannot select a player more than once!");

    WhenOpen([](QWidget& form) { Press(form, "okButton"); });
    model.SelectRow(10, 10);
    EXPECT_TRUE(runner_.RunSelectPlayers(model));
}

}  // namespace
}  // namespace creaseby
