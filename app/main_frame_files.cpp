// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file commands: Import, Open and Save finished with the recent-file list, New with its
// question, and files handed over by path (command line, drop, recent-file list).
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <optional>
#include <string>

#include "app/main_frame.h"
#include "document/document.h"
#include "view/view.h"

namespace creaseby {
namespace {

// The first local file among the dropped items.
QString LocalFileOf(const QMimeData* data) {
    // An empty string stands for "nothing to open": dragEnterEvent then leaves the drag unaccepted
    // and dropEvent returns early.
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return {};
}

}  // namespace

// Rebuilds the numbered entries from recent_. Each is inserted before recentAnchor_, which keeps
// them in list order, and the anchor itself shows only while the list is empty.
void CMainFrame::RefreshRecentMenu() {
    for (QAction* entry : recentEntries_) {
        fileMenu_->removeAction(entry);
        // Deletion waits for the event loop because this can run inside the entry's own triggered
        // signal, by way of OpenPath and NoteFile.
        entry->deleteLater();
    }
    recentEntries_.clear();
    const QStringList& files = recent_.Entries();
    recentAnchor_->setVisible(files.isEmpty());
    for (int i = 0; i < files.size(); ++i) {
        auto* entry = new QAction(QString("&%1 %2").arg(i + 1).arg(files[i]), this);
        entry->setStatusTip(recentAnchor_->statusTip());
        entry->setData(files[i]);
        // The path is captured by value, so the entry does not depend on the list after it
        // changes.
        connect(entry, &QAction::triggered, this, [this, path = files[i]] { OpenPath(path); });
        fileMenu_->insertAction(recentAnchor_, entry);
        recentEntries_.append(entry);
    }
}

void CMainFrame::ImportTeamData() {
    if (!SettleUnsavedWork()) return;
    if (std::optional<std::string> path = view_->ImportChosenFile()) NoteImportedFile(*path);
}

void CMainFrame::ImportKnownFile(const std::string& path) {
    if (view_->ImportFile(path)) NoteImportedFile(path);
}

void CMainFrame::NoteImportedFile(const std::string& path) {
    // A fresh import with nothing played is no unsaved play: nothing is asked until something changes.
    baseline_.Take(doc_);
    NoteFile(QString::fromStdString(path));
}

// The title and the recent list change only if the baseline accepts the file as holding the
// current state.
void CMainFrame::NoteStateFile(const std::string& path) {
    if (baseline_.TakeIfFileHoldsState(doc_, path)) NoteFile(QString::fromStdString(path));
}

void CMainFrame::NoteFile(const QString& path) {
    ShowFileInTitle(path);
    // Must precede RefreshRecentMenu, which reads the list back.
    recent_.Add(path);
    RefreshRecentMenu();
}

void CMainFrame::OpenState() {
    if (!SettleUnsavedWork()) return;
    if (std::optional<std::string> path = view_->OpenChosenFile()) NoteStateFile(*path);
}

void CMainFrame::SaveState() {
    // The file dialog itself refuses a file Save would refuse, so the user can choose again there.
    qtFiles_.RefuseSaves([this](const std::string& path) { return doc_.SaveRefusal(path); });
    std::optional<std::string> path = view_->SaveChosenFile();
    qtFiles_.RefuseSaves({});
    if (path) NoteStateFile(*path);
}

void CMainFrame::NewDocument() {
    // New empties the player data, results and averages; what was not saved is asked about first.
    if (baseline_.Changed(doc_) &&
        prompts_->Ask(tr("The state of play has changed since it was last saved. Clear the player data, "
                         "results and averages?")
                          .toStdString(),
                      kAppTitle, Buttons::YesNo, Icon::Question) != Answer::Yes) {
        return;
    }
    view_->OnFileNew();
    // Taken after the view has cleared the document, so that the emptied state is what later
    // changes are measured against.
    baseline_.Take(doc_);
    ShowFileInTitle({});
}

void CMainFrame::OpenPath(const QString& path) {
    QString full = QFileInfo(path).absoluteFilePath();
    // Checked before SettleUnsavedWork, so a missing file raises no question about saving.
    if (!QFileInfo(full).isFile()) {
        prompts_->Ask(tr("The file %1 could not be opened.").arg(full).toStdString(),
                      tr("Error").toStdString(), Buttons::Ok, Icon::Error);
        recent_.Remove(full);
        RefreshRecentMenu();
        return;
    }
    if (!SettleUnsavedWork()) return;
    const std::string file = full.toStdString();
    // Only the last suffix counts: "team.TXT" is imported, while "team.txt.bak" is opened as a
    // state file.
    if (QFileInfo(full).suffix().compare("txt", Qt::CaseInsensitive) == 0) {
        ImportKnownFile(file);
    } else if (view_->OpenFile(file)) {
        NoteStateFile(file);
    }
    // Reached even when the import or open failed, but not after the early returns above.
    AfterCommand();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers the drop only if the drag was accepted here.
    if (!LocalFileOf(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    QString path = LocalFileOf(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    activateWindow();
    OpenPath(path);
}

}  // namespace creaseby
