// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's player data editor: opened from the File menu or the command line, importing through
// the window.
#include <QFileInfo>
#include <QUndoStack>

#include "app/editor/player_data_editor.h"
#include "app/main_frame.h"
#include "document/document.h"

namespace creaseby {

PlayerDataEditor& CMainFrame::EditPlayerDataFile(const QString& path) {
    if (!editor_) {
        editor_ = new PlayerDataEditor(this);
        editor_->setAttribute(Qt::WA_DeleteOnClose);
        editor_->SetImporter([this](const QString& file) {
            ImportPath(file);
            raise();
            activateWindow();
        });
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
    if (path.isEmpty()) return *editor_;
    // The file the editor already shows is read again when nothing of it is unsaved: another part of the
    // program may have just written it.
    const bool same = QFileInfo(path).absoluteFilePath() == editor_->FilePath();
    if (same && !editor_->UndoStack().isClean()) return *editor_;
    if (QFileInfo(path).isFile()) {
        editor_->OpenFile(path);
    } else if (!same) {
        editor_->NewFile(path);
    }
    return *editor_;
}

void CMainFrame::EditPlayerData() {
    // An editor already open keeps its file; otherwise the data last imported, when it is still there.
    if (editor_) {
        EditPlayerDataFile({});
        return;
    }
    QString last = QString::fromLocal8Bit(doc_.DataFilePath);
    EditPlayerDataFile(QFileInfo(last).isFile() ? last : QString());
}

PlayerDataEditor* CMainFrame::Editor() const {
    return editor_;
}

void CMainFrame::ImportPath(const QString& path) {
    if (SettleUnsavedWork()) ImportKnownFile(QFileInfo(path).absoluteFilePath().toStdString());
}

}  // namespace creaseby
