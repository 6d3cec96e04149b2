// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's care for play not yet saved: the question before Exit, Open and Import, the recovery
// file kept after every command, the recovery itself and the end of a session from outside.
#include <QDateTime>
#include <QFileInfo>

#include "app/main_frame.h"
#include "app/recovery_file.h"
#include "document/document.h"
#include "document/file_io.h"
#include "document/recovery_mark.h"
#include "document/state_file_layout.h"
#include "view/recovery_image.h"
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
    if (!recovery_ || recovery_->Keep(*view_) || recoveryTroubleTold_) return;
    // Said once a session: the play goes on, only the safety net is missing.
    recoveryTroubleTold_ = true;
    prompts_->Ask(tr("The recovery file %1 could not be written: %2. Should Creaseby end without Exit, the "
                     "play since the state of play was last saved cannot be recovered.")
                      .arg(recovery_->Path(), recovery_->Trouble())
                      .toStdString(),
                  kAppTitle, Buttons::Ok, Icon::Warning);
}

bool CMainFrame::RecoverFrom(const QString& path) {
    const std::string name = path.toStdString();
    const QDateTime kept = QFileInfo(path).lastModified();
    FileContents file = ReadWholeFile(name, kLargestStateFileBytes);
    if (file.Status == FileReadStatus::Read && !IsRecoveryFile(file.Bytes)) {
        // Left by an earlier version, which kept the state of play alone.
        view_->OpenFile(name);
        const bool recovered = doc_.DataLoaded == 1 && StateOfPlayBytes(doc_) == file.Bytes;
        if (recovered) ShowRecovered(kept);
        return recovered;
    }
    std::string why = "it could not be read";
    std::unique_ptr<RecoveredSession> session;
    if (file.Status == FileReadStatus::Read) session = RestoreRecoveryImage(*view_, file.Bytes, why);
    if (!session) {
        prompts_->Ask(tr("The recovery file %1 could not be recovered: %2. Nothing has been changed.")
                          .arg(path, QString::fromStdString(why))
                          .toStdString(),
                      tr("Error").toStdString(), Buttons::Ok, Icon::Error);
        return false;
    }
    recovered_ = true;
    // Another session wrote the records file since: the user keeps one of the two books, the recovered
    // one unless they say otherwise.
    const bool keepRecovered =
        !session->RecordsChangedOnDisk ||
        prompts_->Ask(tr("The records file of %1 was written by another session after this one ended. Keep "
                         "the records of the recovered session? No keeps the records file as it is now.")
                          .arg(QString::fromLocal8Bit(doc_.DataFilePath))
                          .toStdString(),
                      kAppTitle, Buttons::YesNo, Icon::Question) != Answer::No;
    if (keepRecovered) KeepRecoveredRecords(*view_, *session);
    view_->Repaint();
    ShowRecovered(kept);
    return true;
}

void CMainFrame::ShowRecovered(const QDateTime& kept) {
    // The page a user would look at next: the one the session was on, and where that was the welcome page
    // (or the file held the state of play alone) the last match's scorecard, else the results table.
    if (view_->m_nPage != Welcome) {
        // The session's own page, restored with its view.
    } else if (view_->m_bScorecardsAvailable != 0 && view_->m_nInningsPlayed > 0) {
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
    if (recovery_) recovery_->KeepNow(*view_);
}

}  // namespace creaseby
