// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's care for play not yet saved: the question before Exit, Open and Import, the recovery
// file kept after every command, the recovery itself and the end of a session from outside.
#include <QDateTime>
#include <QFileInfo>

#include "app/main_frame.h"
#include "app/recovery_file.h"
#include "document/document.h"
#include "document/file_io.h"
#include "document/state_file_layout.h"
#include "view/view.h"

namespace creaseby {

bool CMainFrame::SettleUnsavedWork() {
    if (!baseline_.Changed(doc_)) return true;
    switch (unsaved_->Ask()) {
        case UnsavedChoice::Save:
            // Save shows its file dialog; the command goes on only once the play is in a file.
            SaveState();
            return !baseline_.Changed(doc_);
        case UnsavedChoice::Discard:
            return true;
        case UnsavedChoice::Cancel:
            break;
    }
    return false;
}

void CMainFrame::KeepRecoveryIn(RecoveryFile* recovery) {
    recovery_ = recovery;
    AfterCommand();
}

void CMainFrame::AfterCommand() {
    ShowUnsavedInTitle();
    if (!recovery_ || recovery_->Keep(doc_) || recoveryTroubleTold_) return;
    // Said once a session: the play goes on, only the safety net is missing.
    recoveryTroubleTold_ = true;
    prompts_->Ask(tr("The recovery file %1 could not be written: %2. Should Creaseby end without Exit, the "
                     "play since the state of play was last saved cannot be recovered.")
                      .arg(recovery_->Path(), recovery_->Trouble())
                      .toStdString(),
                  kAppTitle, Buttons::Ok, Icon::Warning);
}

bool CMainFrame::RecoverFrom(const QString& path) {
    FileContents file = ReadWholeFile(path.toStdString(), kStateFileBytes);
    const QDateTime kept = QFileInfo(path).lastModified();
    view_->OpenFile(path.toStdString());
    const bool recovered =
        file.Status == FileReadStatus::Read && doc_.DataLoaded == 1 && StateOfPlayBytes(doc_) == file.Bytes;
    if (recovered) ShowRecovered(kept);
    return recovered;
}

void CMainFrame::ShowRecovered(const QDateTime& kept) {
    // The page a user would look at next: the last match's scorecard where the recovered state holds that
    // match, else the results table.
    if (view_->m_bScorecardsAvailable != 0 && view_->m_nInningsPlayed > 0) {
        view_->OnInnings(view_->m_nInningsPlayed);
    } else {
        // As Results shows it, which puts the table in order (its points and order are worked out from the
        // rest of the state, as every showing of the page works them out).
        view_->OnShowResultsTable();
    }
    ShowNameInTitle(tr("Recovered"));
    ShowKeptMessage(tr("Recovered the state of play of %1").arg(kept.toString("d MMMM yyyy HH:mm")),
                    kRecoveredShownMs);
    RefreshCompetition();
}

void CMainFrame::EndSession() {
    endingSession_ = true;
    if (recovery_) recovery_->KeepNow(doc_);
}

}  // namespace creaseby
