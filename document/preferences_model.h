// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog: the pitch at each venue, matches per series, home-and-away championship
// fixtures and the new-player correction. Works on copies; hands back the settings after OK.
#pragma once

#include <cstdint>
#include <string>

#include "tables/capacities.h"
#include "tables/player_data.h"

namespace creaseby {

// Copies handed in by the Preferences command.
struct PreferencesInput {
    int32_t TeamCount = 0;
    int32_t NoData = 0;  // no player data loaded
    char VenueName[kMaxTeams][kTeamNameSize] = {};
    PitchConditions Pitch[kMaxTeams];
    int32_t MatchesPerSeries = 5;
    int32_t HomeAndAway = 0;
    int32_t DataCorrection = 1;

    PreferencesInput() {
        for (auto& p : Pitch) p = kNeutralPitch;
    }
};

struct PreferencesResult {
    PitchConditions Pitch[kMaxTeams];  // venues 0..TeamCount-1 are the ones that count
    int32_t MatchesPerSeries;
    int32_t HomeAndAway;
    int32_t DataCorrection;
};

enum class PitchSlider { Pace = 0, Movement = 1, Turn = 2 };

class PreferencesModel {
public:
    static constexpr char kCaption[] = "Creaseby Preferences";
    static constexpr char kNoDataEntry[] = "No Data Loaded";
    static constexpr int kSliderMin = 0;
    static constexpr int kSliderMax = 10;

    explicit PreferencesModel(const PreferencesInput& input);

    // The venue box: the team names in team order, then "No Data Loaded" when no data is loaded.
    int VenueEntryCount() const { return entryCount_; }
    std::string VenueEntry(int entry) const;
    int SelectedEntry() const { return selected_; }  // -1 when nothing is selected
    const std::string& VenueText() const { return venueText_; }
    // The user picks an entry; false when there is no such entry.
    bool ChooseVenue(int entry);
    // The user types in the venue box: text naming an entry (ignoring case) selects it, any other text
    // leaves no entry selected.
    void TypeVenueText(const std::string& text);

    // The venue whose values the sliders show, -1 when they show none: their positions are then never
    // stored, and they rest at the default pitch.
    int ShownVenue() const { return shown_; }
    int Slider(PitchSlider slider) const { return slider_[static_cast<int>(slider)]; }
    void MoveSlider(PitchSlider slider, int position);

    const std::string& MatchesText() const { return matchesText_; }
    void SetMatchesText(const std::string& text) { matchesText_ = text; }
    bool HomeAndAwayChecked() const { return homeAndAway_; }
    void SetHomeAndAway(bool checked) { homeAndAway_ = checked; }
    bool CorrectionChecked() const { return correction_; }
    void SetCorrection(bool checked) { correction_ = checked; }

    // OK always closes the dialog.
    bool PressOk();
    void PressCancel() { result_ = 0; }
    int Result() const { return result_; }

    PreferencesResult Choices() const;

private:
    void KeepSliders();
    void ShowVenue(int venue);

    PreferencesInput in_;
    int teamCount_;
    int entryCount_;
    int selected_ = -1;
    std::string venueText_;
    int shown_ = -1;
    int slider_[3] = {5, 5, 5};
    PitchConditions pitch_[kMaxTeams];
    std::string matchesText_;
    int32_t matches_;
    bool homeAndAway_;
    bool correction_;
    int result_ = 0;
};

}  // namespace creaseby
