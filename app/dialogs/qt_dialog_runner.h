// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog runner of the desktop program: each core dialog model shown modally as its Qt form.
#pragma once

#include "platform/dialog_runner.h"

class QWidget;

namespace creaseby {

class QtDialogRunner : public DialogRunner {
public:
    explicit QtDialogRunner(QWidget* parent) : parent_(parent) {}

    bool RunTeamSelection(TeamSelectionModel& model) override;
    bool RunSelectPlayers(SelectPlayersModel& model) override;
    bool RunPreferences(PreferencesModel& model) override;

private:
    QWidget* parent_;
};

}  // namespace creaseby
