// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog model and the Preferences command.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "document/leading_number.h"
#include "platform/scripted.h"
#include "season/season_files.h"
#include "tests/dialog_fakes.h"
#include "tests/fixtures.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::FakeDialogRunner;

PreferencesInput ThreeVenues() {
    PreferencesInput in;
    in.TeamCount = 3;
    const char* names[] = {"Northshire", "Southmoor", "Eastbridge"};
    for (int t = 0; t < 3; ++t) std::snprintf(in.VenueName[t], kTeamNameSize, "%s", names[t]);
    in.Pitch[0] = {7, 2, 9};
    in.Pitch[1] = {1, 8, 3};
    in.Pitch[2] = {10, 0, 5};
    in.MatchesPerSeries = 3;
    in.HomeAndAway = 1;
    in.DataCorrection = 0;
    return in;
}

std::vector<int> Sliders(const PreferencesModel& m) {
    return {m.Slider(PitchSlider::Pace), m.Slider(PitchSlider::Movement), m.Slider(PitchSlider::Turn)};
}

std::vector<int> Pitch(const PitchConditions& p) {
    return {p.Pace, p.Movement, p.Turn};
}

TEST(PreferencesModel, OpensOnTheFirstVenueWithTheCopiedSettings) {
    PreferencesModel m(ThreeVenues());
    EXPECT_EQ(m.VenueEntryCount(), 3);
    EXPECT_EQ(m.VenueEntry(2), "Eastbridge");
    EXPECT_EQ(m.SelectedEntry(), 0);
    EXPECT_EQ(m.VenueText(), "Northshire");
    EXPECT_EQ(m.ShownVenue(), 0);
    EXPECT_EQ(Sliders(m), (std::vector<int>{7, 2, 9}));
    EXPECT_EQ(m.MatchesText(), "3");
    EXPECT_TRUE(m.HomeAndAwayChecked());
    EXPECT_FALSE(m.CorrectionChecked());
}

TEST(PreferencesModel, AVenuesMovedSlidersAreKeptWhenTheUserComesBackToIt) {
    PreferencesModel m(ThreeVenues());
    m.MoveSlider(PitchSlider::Pace, 3);
    m.MoveSlider(PitchSlider::Turn, 12);  // the track bar stops at 10
    ASSERT_TRUE(m.ChooseVenue(2));
    EXPECT_EQ(Sliders(m), (std::vector<int>{10, 0, 5}));
    m.MoveSlider(PitchSlider::Movement, 6);
    ASSERT_TRUE(m.ChooseVenue(0));
    EXPECT_EQ(Sliders(m), (std::vector<int>{3, 2, 10}));
    ASSERT_TRUE(m.PressOk());
    PreferencesResult r = m.Choices();
    EXPECT_EQ(Pitch(r.Pitch[0]), (std::vector<int>{3, 2, 10}));
    EXPECT_EQ(Pitch(r.Pitch[1]), (std::vector<int>{1, 8, 3}));
    EXPECT_EQ(Pitch(r.Pitch[2]), (std::vector<int>{10, 6, 5}));
    EXPECT_EQ(r.MatchesPerSeries, 3);
    EXPECT_EQ(r.HomeAndAway, 1);
    EXPECT_EQ(r.DataCorrection, 0);
}

TEST(PreferencesModel, OkStoresTheSlidersOfTheSelectedVenue) {
    PreferencesModel m(ThreeVenues());
    m.ChooseVenue(1);
    m.MoveSlider(PitchSlider::Pace, 9);
    m.PressOk();
    EXPECT_EQ(Pitch(m.Choices().Pitch[1]), (std::vector<int>{9, 8, 3}));
    EXPECT_FALSE(m.ChooseVenue(3));
}

TEST(PreferencesModel, WithNoDataTheBoxHoldsOnlyNoDataLoadedAndOkStillStoresTheRest) {
    PreferencesInput in;
    in.NoData = 1;
    PreferencesModel m(in);
    EXPECT_EQ(m.VenueEntryCount(), 1);
    EXPECT_EQ(m.VenueEntry(0), "No Data Loaded");
    EXPECT_EQ(m.SelectedEntry(), 0);
    EXPECT_EQ(m.ShownVenue(), -1);
    EXPECT_EQ(Sliders(m), (std::vector<int>{5, 5, 5}));
    m.MoveSlider(PitchSlider::Pace, 0);
    m.SetMatchesText("4");
    m.SetHomeAndAway(true);
    m.SetCorrection(false);
    ASSERT_TRUE(m.PressOk());
    PreferencesResult r = m.Choices();
    EXPECT_EQ(r.MatchesPerSeries, 4);
    EXPECT_EQ(r.HomeAndAway, 1);
    EXPECT_EQ(r.DataCorrection, 0);
    for (const auto& p : r.Pitch) EXPECT_EQ(Pitch(p), (std::vector<int>{5, 5, 5}));
}

// After New the team count stays, so all 25 names (now empty) come before "No Data Loaded": its sliders must
// not spill into a venue that does not exist.
TEST(PreferencesModel, TheNoDataEntryAfterTwentyFiveVenuesBelongsToNoVenue) {
    PreferencesInput in;
    in.TeamCount = 25;
    in.NoData = 1;
    PreferencesModel m(in);
    EXPECT_EQ(m.VenueEntryCount(), 26);
    ASSERT_TRUE(m.ChooseVenue(25));
    EXPECT_EQ(m.VenueText(), "No Data Loaded");
    EXPECT_EQ(m.ShownVenue(), -1);
    m.MoveSlider(PitchSlider::Turn, 1);
    m.PressOk();
    for (const auto& p : m.Choices().Pitch) EXPECT_EQ(p.Turn, 5);
}

TEST(PreferencesModel, TypedTextSelectsAMatchingVenueOrNone) {
    PreferencesModel m(ThreeVenues());
    m.MoveSlider(PitchSlider::Pace, 4);
    m.TypeVenueText("Nowhere");
    EXPECT_EQ(m.SelectedEntry(), -1);
    EXPECT_EQ(m.ShownVenue(), -1);
    EXPECT_EQ(Sliders(m), (std::vector<int>{5, 5, 5}));
    m.MoveSlider(PitchSlider::Movement, 10);  // belongs to no venue
    m.TypeVenueText("eastbridge");
    EXPECT_EQ(m.SelectedEntry(), 2);
    EXPECT_EQ(Sliders(m), (std::vector<int>{10, 0, 5}));
    m.TypeVenueText("");
    m.PressOk();
    PreferencesResult r = m.Choices();
    EXPECT_EQ(Pitch(r.Pitch[0]), (std::vector<int>{4, 2, 9}));  // kept when the typing left it
    EXPECT_EQ(Pitch(r.Pitch[1]), (std::vector<int>{1, 8, 3}));
    EXPECT_EQ(Pitch(r.Pitch[2]), (std::vector<int>{10, 0, 5}));
}

TEST(PreferencesModel, MatchesPerSeriesReadsLikeAtoi) {
    struct Case {
        const char* Text;
        int32_t Expected;
    };
    const Case cases[] = {{"7", 7},
                          {"7 matches", 7},
                          {"letters", 0},
                          {"", 0},
                          {"  12", 12},
                          {"-3", -3},
                          {"+8x", 8},
                          {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}};
    for (const Case& c : cases) {
        PreferencesModel m(ThreeVenues());
        m.SetMatchesText(c.Text);
        m.PressOk();
        EXPECT_EQ(m.Choices().MatchesPerSeries, c.Expected) << '"' << c.Text << '"';
        EXPECT_EQ(LeadingNumber(c.Text), c.Expected) << '"' << c.Text << '"';
    }
}

class PreferencesCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 2u);
        testing::LoadFixtureTeams(*doc_, TestMatch, 3);
        ViewPorts ports;
        ports.Prompts = &prompts_;
        ports.Dialogs = &runner_;
        view_ = std::make_unique<CCreaseby4View>(*doc_, ports);
    }

    std::unique_ptr<CCreaseby4Doc> doc_;
    ScriptedPrompter prompts_;
    FakeDialogRunner runner_;
    std::unique_ptr<CCreaseby4View> view_;
};

TEST_F(PreferencesCommandTest, OkCopiesTheSettingsBackAndCancelChangesNothing) {
    doc_->Pitch[3] = {1, 1, 1};  // beyond the teams in use: never handed out or back
    auto edit = [](PreferencesModel& m) {
        EXPECT_EQ(m.VenueEntryCount(), 3);
        EXPECT_EQ(m.VenueEntry(1), "Southmoor");
        m.ChooseVenue(2);
        m.MoveSlider(PitchSlider::Pace, 8);
        m.SetMatchesText("3");
        m.SetHomeAndAway(true);
        m.SetCorrection(false);
    };
    runner_.OnPreferences = [&](PreferencesModel& m) {
        edit(m);
        m.PressCancel();
        return false;
    };
    view_->OnPreferences();
    EXPECT_EQ(Pitch(doc_->Pitch[2]), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(view_->m_nMatchesPerSeries, 5);
    EXPECT_EQ(doc_->HomeAndAway, 0);
    EXPECT_EQ(doc_->DataCorrection, 1);

    runner_.OnPreferences = [&](PreferencesModel& m) {
        edit(m);
        return m.PressOk();
    };
    view_->OnPreferences();
    EXPECT_EQ(Pitch(doc_->Pitch[2]), (std::vector<int>{8, 5, 5}));
    EXPECT_EQ(Pitch(doc_->Pitch[3]), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(view_->m_nMatchesPerSeries, 3);
    EXPECT_EQ(doc_->HomeAndAway, 1);
    EXPECT_EQ(doc_->DataCorrection, 0);
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(PreferencesCommandTest, DoesNothingWhileAMatchIsBeingShown) {
    view_->m_bNavigationFree = 0;
    view_->OnPreferences();
    EXPECT_EQ(runner_.PreferencesRuns, 0);
}

TEST_F(PreferencesCommandTest, AfterNewTheBoxEndsWithNoDataLoaded) {
    OnNewDocument(*doc_);
    runner_.OnPreferences = [](PreferencesModel& m) {
        EXPECT_EQ(m.VenueEntryCount(), 4);
        EXPECT_EQ(m.VenueEntry(0), "");
        EXPECT_EQ(m.VenueEntry(3), "No Data Loaded");
        return m.PressOk();
    };
    view_->OnPreferences();
    EXPECT_EQ(runner_.PreferencesRuns, 1);
}

}  // namespace
}  // namespace creaseby
