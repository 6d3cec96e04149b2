// SPDX-License-Identifier: GPL-3.0-or-later
// The select-players form: eleven rows mirroring the model with each player's figures, the keeper radios,
// Use First XI, and OK's warnings.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/dialogs/select_players_dlg.h"
#include "app/tests/dialog_test_support.h"
#include "platform/scripted.h"
#include "stats/select_players_model.h"
#include "tests/fixtures.h"

namespace creaseby {
namespace {

using testing::CancelForm;
using testing::Child;

// Builds the object name the form gives a row's widget. Rows count from 0 in the tests and the
// model but from 1 in the names, so Row("player", 0) is "player1" and Row("keeper", 10) is
// "keeper11".
QString Row(const char* what, int row) {
    return QString("%1%2").arg(what).arg(row + 1);
}

// Each test calls Open once the squad, match type and starting eleven are settled, then works the
// real widgets and reads the outcome from the form, the model and the recorded prompts. The form
// is shown rather than run modally, so a test goes on straight after each click.
class SelectPlayersFormTest : public ::testing::Test {
protected:
    // The fixture squad of 14: players 0..10 the marked first eleven (6 the keeper), 11..13 reserves.
    // With anyBowlers false, nobody in the squad bowls an over a match.
    void Open(int matchType, std::initializer_list<int> eleven = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
              bool anyBowlers = true) {
        // Everything but the prompter is built anew here, so a test may call Open repeatedly;
        // boxes already recorded stay in prompts_.
        doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 3u);
        creaseby::testing::LoadFixtureTeams(*doc_, matchType, 2);
        if (!anyBowlers) {
            // This has to come before FromTeam reads the team below. Only the overs are cleared:
            // player 7 keeps his strike rate 55 and economy 48 while his overs turn to "-".
            for (int p = 0; p < kMaxPlayers; ++p) doc_->CareerFigures[1][p][Overs] = 0;
        }
        int32_t rows[kElevenSize];
        // The list must hold exactly kElevenSize players: the copy does not check its length, and
        // a shorter list would leave the last rows unset.
        std::copy(eleven.begin(), eleven.end(), rows);
        model_ =
            std::make_unique<SelectPlayersModel>(SelectPlayersInput::FromTeam(*doc_, 1, rows, 6), prompts_);
        form_ = std::make_unique<CSelectPlayersDlg>(*model_);
        form_->show();
    }

    // Child throws when no widget of that type and name exists, which fails the test. The
    // temporary bytes from toUtf8 last until the call returns.
    QComboBox& Player(int row) { return Child<QComboBox>(*form_, Row("player", row).toUtf8()); }
    QRadioButton& Keeper(int row) { return Child<QRadioButton>(*form_, Row("keeper", row).toUtf8()); }
    // The four texts come in a fixed order that the expected lists rely on: batting average, overs
    // per match, strike rate, economy. A "-" stands where there is no figure to show.
    QStringList Figures(int row) {
        QStringList texts;
        for (const char* f : {"BattingAverage", "OversPerMatch", "StrikeRate", "Economy"})
            texts << Child<QLineEdit>(*form_, Row(f, row).toUtf8()).text();
        return texts;
    }
    // Goes through all the rows instead of stopping at the first checked radio, so that a second
    // one is reported too. Returns -1 when none is checked.
    int CheckedKeeper() {
        int checked = -1;
        for (int r = 0; r < kElevenSize; ++r) {
            if (Keeper(r).isChecked()) {
                EXPECT_EQ(checked, -1) << "two keeper radios checked";
                checked = r;
            }
        }
        return checked;
    }
    void PressOk() { Child<QPushButton>(*form_, "okButton").click(); }
    // Expects exactly one box since the prompter was last cleared. A form that was never closed
    // also has the result Rejected, so it is the visibility that tells a refused OK from a
    // cancelled form.
    void ExpectStaysOpenWith(const std::string& warning) {
        ASSERT_EQ(prompts_.Shown().size(), 1u);
        EXPECT_EQ(prompts_.Shown()[0].Text, warning);
        EXPECT_EQ(prompts_.Shown()[0].Caption, "Warning");
        EXPECT_EQ(prompts_.Shown()[0].ButtonSet, Buttons::Ok);
        EXPECT_TRUE(form_->isVisible());
        EXPECT_EQ(form_->result(), QDialog::Rejected);
        EXPECT_EQ(model_->Result(), 0);
    }

    // Members are destroyed from the last to the first: the form goes before the model it was
    // built on, and the model before the prompter and the document.
    std::unique_ptr<CCreaseby4Doc> doc_;
    ScriptedPrompter prompts_;
    std::unique_ptr<SelectPlayersModel> model_;
    std::unique_ptr<CSelectPlayersDlg> form_;
};

TEST_F(SelectPlayersFormTest, OpensWithTheElevenInItsRowsAndTheirFigures) {
    Open(FirstClass, {13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12});
    EXPECT_EQ(form_->windowTitle(), "Select players");
    QStringList labels = testing::LabelTexts(*form_);
    for (const char* text :
         {"Select eleven players in scorecard order including a keeper.", "Batting Position", "Player",
          "Keeper", "Batting Av.", "Overs / Match", "SR (balls per wkt)", "ER (runs / 100 balls)", "1", "11"})
        EXPECT_TRUE(labels.contains(text)) << text;
    EXPECT_EQ(testing::Shown(Child<QPushButton>(*form_, "useFirstEleven").text()), "Use First XI");
    EXPECT_TRUE(Child<QPushButton>(*form_, "okButton").isDefault());

    for (int r = 0; r < kElevenSize; ++r) {
        // Every row offers the whole squad, not just the players still free, so an index in the
        // list is also the player's number.
        ASSERT_EQ(Player(r).count(), 14) << r;
        EXPECT_EQ(Player(r).itemText(0).trimmed(), "S Opener One") << r;
        EXPECT_EQ(Player(r).itemText(13).trimmed(), "S Reserve Keeper") << r;
    }
    // Players 13 and 12 stand in the first and last rows, where 0 and 10 would be by default, so
    // the form must follow the eleven it was given.
    EXPECT_EQ(Player(0).currentIndex(), 13);
    EXPECT_EQ(Player(10).currentIndex(), 12);
    // A keeper who does not bowl, a batsman, and a bowler with every figure.
    EXPECT_EQ(Figures(0), QStringList({"22.00", "-", "-", "-"}));
    EXPECT_EQ(Figures(1), QStringList({"40.00", "-", "-", "-"}));
    EXPECT_EQ(Figures(7), QStringList({"14.00", "24", "55", "48"}));
    EXPECT_EQ(Figures(10), QStringList({"9.00", "18", "60", "50"}));
    EXPECT_EQ(CheckedKeeper(), 6);  // the keeper handed in, player 6, bats seventh

    // The first row's figures stand at the right, the other rows' at the left.
    EXPECT_TRUE(Child<QLineEdit>(*form_, "BattingAverage1").alignment() & Qt::AlignRight);
    EXPECT_FALSE(Child<QLineEdit>(*form_, "Economy2").alignment() & Qt::AlignRight);
}

TEST_F(SelectPlayersFormTest, AKeeperLeftOutOfTheElevenChecksNoRadio) {
    // Reserve 11 takes the place of player 6, yet Open still names 6 as the keeper, so no row
    // matches him.
    Open(FirstClass, {0, 1, 2, 3, 4, 5, 11, 7, 8, 9, 10});
    EXPECT_EQ(CheckedKeeper(), -1);
    Keeper(3).click();
    EXPECT_EQ(model_->KeeperRow(), 3);
    EXPECT_EQ(CheckedKeeper(), 3);
}

TEST_F(SelectPlayersFormTest, ChoosingAPlayerShowsHisFiguresInTheRow) {
    Open(OneDay);
    // The reserve seamer in one-day figures: overs 4 + 18/5, SR 60 x 0.7, ER 50 x 1.6.
    Player(2).setCurrentIndex(12);
    EXPECT_EQ(model_->RowPlayer(2), 12);
    // Against his first-class figures of 9.00, 18, 60 and 50: the average is 9.00 x 0.8 = 7.20,
    // and the 7.6 overs are shown as 8.
    EXPECT_EQ(Figures(2), QStringList({"7.20", "8", "42", "80"}));
    Player(2).setCurrentIndex(0);
    // The opener's 44.00 scaled by the same 0.8; having no bowling figures, he keeps his dashes.
    EXPECT_EQ(Figures(2), QStringList({"35.20", "-", "-", "-"}));
}

TEST_F(SelectPlayersFormTest, UseFirstElevenPutsTheMarkedPlayersInBattingOrder) {
    // Row r starts with player 13 - r, which is never r, so the button has to change every row.
    Open(FirstClass, {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3});
    Child<QPushButton>(*form_, "useFirstEleven").click();
    for (int r = 0; r < kElevenSize; ++r) EXPECT_EQ(Player(r).currentIndex(), r) << r;
    EXPECT_EQ(Figures(0), QStringList({"44.00", "-", "-", "-"}));
    EXPECT_EQ(Figures(9), QStringList({"10.00", "26", "66", "44"}));
    // Player 6 stood at index 7 when the form opened and now bats at index 6, so a radio left on
    // its old row would fail here.
    EXPECT_EQ(CheckedKeeper(), 6);
}

// The list itself takes the repeated player; the refusal comes only with OK, and is the one box
// shown.
TEST_F(SelectPlayersFormTest, APlayerChosenTwiceIsRefusedAndTheFormStaysOpen) {
    Open(FirstClass);
    Player(6).setCurrentIndex(2);  // rows 3 and 7 both hold the first drop
    PressOk();
    ExpectStaysOpenWith("You cannot select a player more than once!");
}

TEST_F(SelectPlayersFormTest, FirstClassAcceptsAnElevenWithoutBowlers) {
    Open(FirstClass, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, /*anyBowlers=*/false);
    EXPECT_EQ(Figures(7), QStringList({"14.00", "-", "55", "48"}));
    // The last row is changed through the form, so the eleven read from the model below must end
    // in 13 and not 10.
    Player(10).setCurrentIndex(13);
    PressOk();
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    EXPECT_EQ(model_->Result(), 1);
    const int eleven[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13};
    for (int r = 0; r < kElevenSize; ++r) EXPECT_EQ(model_->Eleven()[r], eleven[r]) << r;
}

TEST_F(SelectPlayersFormTest, OneDayWantsFiveBowlersBeforeItLooksForRepeats) {
    // Bowlers in the squad: 2, 4, 5, 7, 8, 9, 10, 12. Here only 2, 4, 5 bowl, and player 0 is in twice.
    Open(OneDay, {0, 1, 2, 3, 4, 5, 6, 11, 13, 0, 1});
    // Both rules are broken at this point, and the helper accepts a single box: the bowler check
    // must speak first and end the press there.
    PressOk();
    ExpectStaysOpenWith("You must select at least 5 bowlers for a limited overs match!");

    // Without clearing, the next check would count the earlier warning as well and find two boxes.
    prompts_.ClearShown();
    Player(7).setCurrentIndex(7);
    Player(8).setCurrentIndex(8);  // five bowlers now, and still a repeat
    PressOk();
    ExpectStaysOpenWith("You cannot select a player more than once!");

    prompts_.ClearShown();
    // Rows 9 and 10 held the second copies of players 0 and 1. Replacing both leaves 0 to 10, each
    // once, with seven bowlers: 2, 4, 5, 7, 8, 9 and 10.
    Player(9).setCurrentIndex(9);
    Player(10).setCurrentIndex(10);
    PressOk();
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    EXPECT_EQ(model_->Result(), 1);
}

TEST_F(SelectPlayersFormTest, CancelAndEscapeHandNothingBack) {
    for (bool escape : {false, true}) {
        Open(FirstClass);
        // Makes a change first, so that there is something to abandon; the model's result must
        // still be 0.
        Player(0).setCurrentIndex(13);
        CancelForm(*form_, escape);
        EXPECT_EQ(form_->result(), QDialog::Rejected) << escape;
        EXPECT_EQ(model_->Result(), 0) << escape;
        EXPECT_FALSE(form_->isVisible()) << escape;
    }
}

}  // namespace
}  // namespace creaseby
