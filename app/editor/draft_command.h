// SPDX-License-Identifier: GPL-3.0-or-later
// One edit of the draft on the editor's undo stack: redo applies it, undo applies the edit it gave back.
#pragma once

#include <QUndoCommand>

#include "document/player_data_draft.h"

namespace creaseby {

class PlayerDataEditor;

class DraftCommand : public QUndoCommand {
public:
    DraftCommand(PlayerDataEditor& editor, DraftEdit edit, const QString& text);

    void redo() override;
    void undo() override;
    // Typing in the notes makes one edit of the whole run of keys.
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    PlayerDataEditor& editor_;
    DraftEdit forward_, backward_;
};

}  // namespace creaseby
