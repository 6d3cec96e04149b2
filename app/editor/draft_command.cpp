// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor/draft_command.h"

#include "app/editor/player_data_editor.h"

namespace creaseby {
namespace {

constexpr int kNotesId = 1;

}  // namespace

DraftCommand::DraftCommand(PlayerDataEditor& editor, DraftEdit edit, const QString& text)
    : QUndoCommand(text), editor_(editor), forward_(std::move(edit)) {}

void DraftCommand::redo() {
    std::optional<DraftEdit> back = editor_.ApplyNow(forward_);
    if (!back) {
        // An edit that does not fit is dropped from the stack.
        setObsolete(true);
        return;
    }
    backward_ = std::move(*back);
}

void DraftCommand::undo() {
    if (std::optional<DraftEdit> again = editor_.ApplyNow(backward_)) forward_ = std::move(*again);
}

int DraftCommand::id() const {
    return std::holds_alternative<edit::SetPreamble>(forward_.Step) ? kNotesId : -1;
}

bool DraftCommand::mergeWith(const QUndoCommand* other) {
    if (other->id() != id()) return false;
    forward_ = static_cast<const DraftCommand*>(other)->forward_;
    return true;
}

}  // namespace creaseby
