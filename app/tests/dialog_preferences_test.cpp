// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences form: its controls mirror the model, each change reaches the model, and OK and Cancel
// close it as the dialog's rules say.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <cstdio>

#include "app/dialogs/preferences_dlg.h"
#include "app/tests/dialog_test_support.h"
#include "document/preferences_model.h"

namespace creaseby {
namespace {

using testing::CancelForm;
using testing::Child;

// Builds the preferences form on a real model and works it through its widgets, then compares what
// the widgets show with what the model holds. A test may change the input first; Open then makes
// the model and the form from it, and has to come before any of the accessors. Edits are checked
// in the model at once or, after OK, in the settings that Choices returns.
class PreferencesFormTest : public ::testing::Test {
protected:
    // Three venues with pitches of their own; five matches a series; home and away off; correction on.
    PreferencesFormTest() {
        in_.TeamCount = 3;
        const char* names[] = {"Northshire", "Southmoor", "Eastbridge"};
        for (int t = 0; t < 3; ++t) std::snprintf(in_.VenueName[t], kTeamNameSize, "%s", names[t]);
        // The order is pace, movement, turn, so the first venue is expected to show 7, 3 and 9.
        in_.Pitch[0] = {7, 3, 9};
        in_.Pitch[1] = {2, 8, 4};
        in_.Pitch[2] = {5, 5, 1};
    }

    // Can be called again within a test: model and form are made anew from in_, so edits from an
    // earlier round do not carry over.
    void Open() {
        model_ = std::make_unique<PreferencesModel>(in_);
        form_ = std::make_unique<CPreferencesDlg>(*model_);
        form_->show();
    }

    // The accessors look the control up in the current form at every call, so they stay right
    // after Open has replaced it.
    QComboBox& Venue() { return Child<QComboBox>(*form_, "venueBox"); }
    QSlider& Slider(const char* name) { return Child<QSlider>(*form_, name); }
    QLineEdit& Matches() { return Child<QLineEdit>(*form_, "matchesPerSeries"); }
    QCheckBox& HomeAndAway() { return Child<QCheckBox>(*form_, "homeAndAway"); }
    QCheckBox& Correction() { return Child<QCheckBox>(*form_, "dataCorrection"); }
    void PressOk() { Child<QPushButton>(*form_, "okButton").click(); }

    void ExpectSliders(int pace, int movement, int turn) {
        EXPECT_EQ(Slider("paceSlider").value(), pace);
        EXPECT_EQ(Slider("movementSlider").value(), movement);
        EXPECT_EQ(Slider("turnSlider").value(), turn);
    }

    // The model is declared before the form that refers to it, so at the end of a test the form is
    // destroyed first.
    PreferencesInput in_;
    std::unique_ptr<PreferencesModel> model_;
    std::unique_ptr<CPreferencesDlg> form_;
};

TEST_F(PreferencesFormTest, OpensOnTheFirstVenueWithEverySettingShown) {
    Open();
    EXPECT_EQ(form_->windowTitle(), "Creaseby Preferences");
    ASSERT_EQ(Venue().count(), 3);
    EXPECT_EQ(Venue().itemText(0), "Northshire");
    EXPECT_EQ(Venue().itemText(2), "Eastbridge");
    EXPECT_TRUE(Venue().isEditable());
    EXPECT_EQ(Venue().currentIndex(), 0);
    EXPECT_EQ(Venue().currentText(), "Northshire");
    ExpectSliders(7, 3, 9);
    for (const char* name : {"paceSlider", "movementSlider", "turnSlider"}) {
        QSlider& s = Slider(name);
        EXPECT_EQ(s.orientation(), Qt::Horizontal) << name;
        EXPECT_EQ(s.minimum(), 0) << name;
        EXPECT_EQ(s.maximum(), 10) << name;
        EXPECT_EQ(s.tickInterval(), 1) << name;
        EXPECT_NE(s.tickPosition(), QSlider::NoTicks) << name;
    }
    EXPECT_EQ(Matches().text(), "5");
    EXPECT_EQ(testing::Shown(HomeAndAway().text()), "Home and away championship fixtures");
    EXPECT_FALSE(HomeAndAway().isChecked());
    EXPECT_EQ(testing::Shown(Correction().text()), "Data correction for new players");
    EXPECT_TRUE(Correction().isChecked());
    EXPECT_TRUE(Child<QPushButton>(*form_, "okButton").isDefault());
    EXPECT_EQ(Child<QPushButton>(*form_, "cancelButton").text(), "Cancel");

    QStringList labels = testing::LabelTexts(*form_);
    for (const char* text : {"Venue", "Number of matches per series", "Low", "High"})
        EXPECT_TRUE(labels.contains(text)) << text;
    // One Low and one High for each of the three sliders.
    EXPECT_EQ(labels.count("Low"), 3);
    EXPECT_EQ(labels.count("High"), 3);
    QStringList groups;
    for (const QGroupBox* g : form_->findChildren<QGroupBox*>()) groups << g->title();
    // The comparison covers the order of the group boxes as well as their titles.
    EXPECT_EQ(groups, QStringList({"Pitch Conditions", "Pace", "Movement", "Turn"}));
}

TEST_F(PreferencesFormTest, AVenueKeepsItsMovedSlidersWhileAnotherIsShown) {
    Open();
    Slider("paceSlider").setValue(10);
    QTest::keyClick(&Slider("turnSlider"), Qt::Key_Left);  // one step down, as the keyboard moves it
    EXPECT_EQ(model_->Slider(PitchSlider::Pace), 10);
    EXPECT_EQ(model_->Slider(PitchSlider::Turn), 8);

    // Leaving the venue and coming back shows whether its edits were kept: 10 for the moved pace,
    // 3 for the untouched movement, and 8 for the turn that was 9 before the key press.
    Venue().setCurrentIndex(1);
    ExpectSliders(2, 8, 4);
    Venue().setCurrentIndex(0);
    ExpectSliders(10, 3, 8);

    PressOk();
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    PreferencesResult r = model_->Choices();
    EXPECT_EQ(r.Pitch[0].Pace, 10);
    EXPECT_EQ(r.Pitch[0].Turn, 8);
    // The second venue was shown but not edited and the third never selected, so both keep the
    // values they came with.
    EXPECT_EQ(r.Pitch[1].Pace, 2);
    EXPECT_EQ(r.Pitch[2].Turn, 1);
}

TEST_F(PreferencesFormTest, OkStoresTheSlidersOfTheVenueSelectedLast) {
    Open();
    Venue().setCurrentIndex(2);
    Slider("movementSlider").setValue(0);
    // No change of venue follows the move, so the 0 has to reach the result without one.
    PressOk();
    EXPECT_EQ(model_->Choices().Pitch[2].Movement, 0);
    EXPECT_EQ(model_->Choices().Pitch[0].Movement, 3);
}

TEST_F(PreferencesFormTest, MatchesPerSeriesReadsTheLeadingNumberOfTheText) {
    // Leading spaces are skipped and reading stops at the first character that is no digit, so "7
    // days" gives 7; text with no leading number, or none at all, gives 0.
    const struct {
        const char* Typed;
        int Stored;
    } cases[] = {{"7 days", 7}, {"letters", 0}, {"  12", 12}, {"", 0}, {"3", 3}};
    for (const auto& c : cases) {
        Open();
        // The box opens with 5 in it, which would otherwise become part of the typed text.
        Matches().clear();
        QTest::keyClicks(&Matches(), c.Typed);
        // The model keeps the text exactly as typed; only the stored setting is a number.
        EXPECT_EQ(model_->MatchesText(), c.Typed);
        PressOk();
        EXPECT_EQ(model_->Choices().MatchesPerSeries, c.Stored) << c.Typed;
    }
}

TEST_F(PreferencesFormTest, CheckBoxesReachTheModel) {
    Open();
    // Home and away starts off and correction starts on, so one click on each must give 1 and 0:
    // both directions are covered.
    HomeAndAway().click();
    Correction().click();
    PressOk();
    EXPECT_EQ(model_->Choices().HomeAndAway, 1);
    EXPECT_EQ(model_->Choices().DataCorrection, 0);
}

TEST_F(PreferencesFormTest, WithoutDataTheVenueBoxSaysSoAndOkStillStoresTheOtherSettings) {
    // Replaces the venues set up by the constructor with a default input, which has to happen
    // before Open reads it.
    in_ = PreferencesInput{};
    in_.NoData = 1;
    Open();
    ASSERT_EQ(Venue().count(), 1);
    EXPECT_EQ(Venue().itemText(0), "No Data Loaded");
    EXPECT_EQ(Venue().currentIndex(), 0);
    ExpectSliders(5, 5, 5);
    Slider("paceSlider").setValue(9);  // belongs to no venue
    Matches().setText("2");
    HomeAndAway().click();
    PressOk();
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    PreferencesResult r = model_->Choices();
    EXPECT_EQ(r.MatchesPerSeries, 2);
    EXPECT_EQ(r.HomeAndAway, 1);
    EXPECT_EQ(r.DataCorrection, 1);
    // The 9 set above must not end up with the first venue, although the box stands at index 0.
    EXPECT_EQ(r.Pitch[0].Pace, 5);
}

TEST_F(PreferencesFormTest, TypingAVenueNameSelectsItAndOtherTextLeavesTheSlidersWithNoVenue) {
    Open();
    QLineEdit& typed = *Venue().lineEdit();
    // With the old name selected, the first key replaces it instead of adding to it.
    typed.selectAll();
    QTest::keyClicks(&typed, "southmoor");
    // The match ignores case, yet the box keeps the text as typed rather than changing it to
    // "Southmoor".
    EXPECT_EQ(Venue().currentIndex(), 1);
    EXPECT_EQ(Venue().currentText(), "southmoor");
    ExpectSliders(2, 8, 4);

    // One letter more and no venue matches: the index falls to -1 and the sliders go back to the
    // middle.
    QTest::keyClicks(&typed, "x");
    EXPECT_EQ(Venue().currentIndex(), -1);
    EXPECT_EQ(Venue().currentText(), "southmoorx");
    ExpectSliders(5, 5, 5);
    // No venue has a turn of 10 to begin with (they have 9, 4 and 1), so finding a 10 after OK
    // would mean the move was stored for one of them.
    Slider("turnSlider").setValue(10);
    PressOk();
    for (int t = 0; t < 3; ++t) EXPECT_NE(model_->Choices().Pitch[t].Turn, 10) << t;
}

TEST_F(PreferencesFormTest, CancelAndEscapeCloseWithoutOk) {
    // The first round uses the Cancel button and the second the Escape key, each on a newly opened
    // form.
    for (bool escape : {false, true}) {
        Open();
        Slider("paceSlider").setValue(1);
        Matches().setText("9");
        CancelForm(*form_, escape);
        EXPECT_EQ(form_->result(), QDialog::Rejected) << escape;
        // The model has to agree with the form that there was no OK.
        EXPECT_EQ(model_->Result(), 0) << escape;
        EXPECT_FALSE(form_->isVisible()) << escape;
    }
}

}  // namespace
}  // namespace creaseby
