#include "app/dialogs/qt_dialog_runner.h"

namespace creaseby {

// Until the forms are built every dialog closes as cancelled, which changes nothing.
bool QtDialogRunner::RunTeamSelection(TeamSelectionModel&) {
    return false;
}
bool QtDialogRunner::RunSelectPlayers(SelectPlayersModel&) {
    return false;
}
bool QtDialogRunner::RunPreferences(PreferencesModel&) {
    return false;
}

}  // namespace creaseby
