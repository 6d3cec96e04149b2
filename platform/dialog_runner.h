// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a dialog model modally; the shell shows it, the model holds every rule.
#pragma once

namespace creaseby {

class TeamSelectionModel;
class SelectPlayersModel;
class PreferencesModel;

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Each returns true when the dialog closed with OK.
    virtual bool RunTeamSelection(TeamSelectionModel& model) = 0;
    virtual bool RunSelectPlayers(SelectPlayersModel& model) = 0;
    virtual bool RunPreferences(PreferencesModel& model) = 0;
};

}  // namespace creaseby
