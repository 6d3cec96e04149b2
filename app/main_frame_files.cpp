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

#include "app/main_frame.h"
#include "document/document.h"
#include "view/view.h"

namespace creaseby {
namespace {

// The first local file among the dropped items.
QString LocalFileOf(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return {};
}

}  // namespace

void CMainFrame::RefreshRecentMenu() {
    for (QAction* entry : recentEntries_) {
        fileMenu_->removeAction(entry);
        entry->deleteLater();
    }
    recentEntries_.clear();
    const QStringList& files = recent_.Entries();
    recentAnchor_->setVisible(files.isEmpty());
    for (int i = 0; i < files.size(); ++i) {
        auto* entry = new QAction(QString("&%1 %2").arg(i + 1).arg(files[i]), this);
        entry->setStatusTip(recentAnchor_->statusTip());
        entry->setData(files[i]);
        connect(entry, &QAction::triggered, this, [this, path = files[i]] { OpenPath(path); });
        fileMenu_->insertAction(recentAnchor_, entry);
        recentEntries_.append(entry);
    }
}

void CMainFrame::ImportTeamData() {
    if (SettleUnsavedWork()) ImportSettled();
}

void CMainFrame::ImportSettled() {
    view_->OnImportTeamData();
    std::optional<std::string> path = files_->Chosen();
    files_->Forget();
    if (path && doc_.ImportFailed == 0 && doc_.DataLoaded == 1 && *path == doc_.DataFilePath) {
        ShowFileInTitle(QString::fromStdString(*path));
        recent_.Add(QString::fromStdString(*path));
        RefreshRecentMenu();
    }
}

void CMainFrame::NoteStateFile() {
    std::optional<std::string> path = files_->Chosen();
    files_->Forget();
    if (path && baseline_.TakeIfFileHoldsState(doc_, *path)) {
        ShowFileInTitle(QString::fromStdString(*path));
        recent_.Add(QString::fromStdString(*path));
        RefreshRecentMenu();
    }
}

void CMainFrame::OpenState() {
    if (SettleUnsavedWork()) OpenSettled();
}

void CMainFrame::OpenSettled() {
    view_->OnFileOpen();
    NoteStateFile();
}

void CMainFrame::SaveState() {
    view_->OnFileSave();
    NoteStateFile();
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
    baseline_.Take(doc_);
    ShowFileInTitle({});
}

void CMainFrame::OpenPath(const QString& path) {
    QString full = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(full).isFile()) {
        prompts_->Ask(tr("The file %1 could not be opened.").arg(full).toStdString(),
                      tr("Error").toStdString(), Buttons::Ok, Icon::Error);
        recent_.Remove(full);
        RefreshRecentMenu();
        return;
    }
    // Asked before the path is handed over, so that Save's own dialog is never answered with it.
    if (!SettleUnsavedWork()) return;
    files_->GiveOnce(full.toStdString());
    if (QFileInfo(full).suffix().compare("txt", Qt::CaseInsensitive) == 0) {
        ImportSettled();
    } else {
        OpenSettled();
    }
    files_->Forget();  // declining the replace question leaves the path unasked for
    AfterCommand();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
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
