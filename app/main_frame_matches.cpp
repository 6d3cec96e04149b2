// SPDX-License-Identifier: GPL-3.0-or-later
// Play Match and Rematch from the main window, and watching the match just played unfold.
#include <QAction>

#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/watch_panel.h"
#include "view/view.h"

namespace creaseby {

CommandResult CMainFrame::PlayMatch() {
    const bool free = view_->m_bNavigationFree != 0;
    const CommandResult result = view_->OnPlayMatch();
    WatchIfPlayed(free);
    return result;
}

CommandResult CMainFrame::Rematch() {
    const bool free = view_->m_bNavigationFree != 0;
    const CommandResult result = view_->OnRematch();
    WatchIfPlayed(free);
    return result;
}

void CMainFrame::WatchIfPlayed(bool navigationWasFree) {
    // A match was simulated when the command found navigation free and left it locked on the team sheets.
    const bool played = navigationWasFree && view_->m_bNavigationFree == 0 && view_->m_nPage == TeamSheets;
    if (played && actions_[kWatchCommandId]->isChecked()) watch_->Start();
}

void CMainFrame::ToggleWatch() {
    // Turning it off shows the rest of a match being watched.
    if (!actions_[kWatchCommandId]->isChecked() && watch_->Watch().Watching()) watch_->Finish();
}

}  // namespace creaseby
