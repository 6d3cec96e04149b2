// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/preferences_model.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "document/fixed_text.h"
#include "document/leading_number.h"

namespace creaseby {
namespace {

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for a negative char other than EOF,
        // which a letter outside ASCII can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

PreferencesModel::PreferencesModel(const PreferencesInput& input) : in_(input) {
    teamCount_ = TeamsInTables(in_.TeamCount);
    // The no-data entry comes after the teams: with 3 teams and NoData set, entries 0..2 are
    // venues and entry 3 is the extra one.
    entryCount_ = teamCount_ + (in_.NoData != 0 ? 1 : 0);
    std::copy(std::begin(in_.Pitch), std::end(in_.Pitch), pitch_);
    matches_ = in_.MatchesPerSeries;
    matchesText_ = std::to_string(in_.MatchesPerSeries);
    homeAndAway_ = in_.HomeAndAway != 0;
    correction_ = in_.DataCorrection != 0;
    if (entryCount_ > 0) {
        selected_ = 0;
        venueText_ = VenueEntry(0);
    }
    ShowVenue(teamCount_ > 0 ? 0 : -1);
}

std::string PreferencesModel::VenueEntry(int entry) const {
    if (entry < 0 || entry >= entryCount_) return {};
    if (entry >= teamCount_) return kNoDataEntry;
    return FixedText(in_.VenueName[entry]);
}

// The sliders' positions go back into the venue they have been showing, if any.
void PreferencesModel::KeepSliders() {
    if (shown_ < 0) return;
    pitch_[shown_] = {slider_[0], slider_[1], slider_[2]};
}

// Overwrites the sliders without storing them, so a caller must run KeepSliders first or lose the
// moves made on the venue shown so far. The no-data entry's index equals teamCount_, so it falls
// to -1 and the neutral pitch.
void PreferencesModel::ShowVenue(int venue) {
    shown_ = venue >= 0 && venue < teamCount_ ? venue : -1;
    const PitchConditions& p = shown_ >= 0 ? pitch_[shown_] : kNeutralPitch;
    slider_[0] = p.Pace;
    slider_[1] = p.Movement;
    slider_[2] = p.Turn;
}

bool PreferencesModel::ChooseVenue(int entry) {
    if (entry < 0 || entry >= entryCount_) return false;
    KeepSliders();
    selected_ = entry;
    venueText_ = VenueEntry(entry);
    ShowVenue(entry);
    return true;
}

void PreferencesModel::TypeVenueText(const std::string& text) {
    // With duplicate names the first entry wins.
    for (int e = 0; e < entryCount_; ++e) {
        if (EqualIgnoringCase(VenueEntry(e), text)) {
            ChooseVenue(e);
            // ChooseVenue has just put the entry's own spelling in the box; this restores what was
            // typed, letter case included.
            venueText_ = text;
            return;
        }
    }
    KeepSliders();
    selected_ = -1;
    venueText_ = text;
    ShowVenue(-1);
}

// Only the sliders change here; pitch_ gets the clamped position at the next KeepSliders, on a
// venue change or OK.
void PreferencesModel::MoveSlider(PitchSlider slider, int position) {
    slider_[static_cast<int>(slider)] = std::clamp(position, kSliderMin, kSliderMax);
}

bool PreferencesModel::PressOk() {
    matches_ = LeadingNumber(matchesText_);
    KeepSliders();
    result_ = 1;
    return true;
}

// Before PressOk this lacks the typed match count and any unsaved slider moves, while the two
// check boxes are already current.
PreferencesResult PreferencesModel::Choices() const {
    PreferencesResult r;
    std::copy(std::begin(pitch_), std::end(pitch_), r.Pitch);
    r.MatchesPerSeries = matches_;
    r.HomeAndAway = homeAndAway_ ? 1 : 0;
    r.DataCorrection = correction_ ? 1 : 0;
    return r;
}

}  // namespace creaseby
