// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/qt_dialog_runner.h"

#include <QApplication>

#include "app/dialogs/preferences_dlg.h"
#include "app/dialogs/select_players_dlg.h"
#include "app/dialogs/team_selection_dlg.h"
#include "document/preferences_model.h"
#include "stats/select_players_model.h"
#include "stats/team_selection_model.h"

namespace creaseby {
namespace {

// A dialog opened from another (select players from team selection) stands over that one.
QWidget* OwnerOf(QWidget* mainWindow) {
    // Null when no modal dialog is open, and then the main window is the owner. This is asked
    // before the new form is shown, so the form cannot find itself.
    QWidget* open = QApplication::activeModalWidget();
    return open ? open : mainWindow;
}

}  // namespace

bool QtDialogRunner::RunTeamSelection(TeamSelectionModel& model) {
    CTeamSelectionDlg form(model, OwnerOf(parent_));
    // exec returns once the form has closed. Success needs both the form accepted and the model's
    // own result at 1, so a closed or cancelled form gives false.
    return form.exec() == QDialog::Accepted && model.Result() == 1;
}

bool QtDialogRunner::RunSelectPlayers(SelectPlayersModel& model) {
    CSelectPlayersDlg form(model, OwnerOf(parent_));
    return form.exec() == QDialog::Accepted && model.Result() == 1;
}

bool QtDialogRunner::RunPreferences(PreferencesModel& model) {
    CPreferencesDlg form(model, OwnerOf(parent_));
    return form.exec() == QDialog::Accepted && model.Result() == 1;
}

}  // namespace creaseby
