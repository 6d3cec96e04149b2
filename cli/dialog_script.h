// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of creaseby-cli: the choices of a play, fixture or preferences line, applied to the
// dialog's model as a user would make them, then OK.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_runner.h"

namespace creaseby {

// How one side's eleven is chosen: computer, first or manual:P,... (11 player indexes in batting order).
struct SideRequest {
    int Method = 0;  // 0 computer, 1 first eleven, 2 manual
    std::array<int, 11> Players{};
};

struct DialogRequest {
    enum Kind { Play, Fixture, Preferences } What = Play;
    // play and fixture
    std::string Home, Away;  // play: a team's exact name or index
    std::optional<std::string> Overs;
    std::optional<SideRequest> HomeSide, AwaySide;
    // preferences
    std::optional<std::string> Venue;
    std::optional<int> Pace, Movement, Turn;
    std::optional<std::string> Series;
    std::optional<int> HomeAndAway, Correction;
};

// Reads a play, fixture or preferences line (words[0] is the command). Empty on success, otherwise what is
// wrong.
std::string ParseDialogWords(const std::vector<std::string>& words, DialogRequest& out);

class ScriptedDialogRunner : public DialogRunner {
public:
    // Parses the line and holds its request for the dialog the command is about to run; the error text
    // otherwise.
    std::string Expect(const std::vector<std::string>& words);
    void Expect(const DialogRequest& request);
    // Ends the command: drops what was not used and hands back a problem met while running the dialog
    // (a team or venue that is not in the data), empty when there was none.
    std::string Finish();

    bool RunTeamSelection(TeamSelectionModel& model) override;
    bool RunSelectPlayers(SelectPlayersModel& model) override;
    bool RunPreferences(PreferencesModel& model) override;

private:
    bool Apply(TeamSelectionModel& model, const DialogRequest& r);
    std::optional<DialogRequest> pending_;
    std::deque<std::array<int, 11>> elevens_;
    std::string error_;
};

}  // namespace creaseby
