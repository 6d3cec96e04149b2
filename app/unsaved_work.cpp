// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/unsaved_work.h"

#include <QMessageBox>

#include "app/dialogs/keyed_box.h"
#include "platform/prompter.h"

namespace creaseby {

// Puts the save question through one Ask(), answered either by the user in a modal message box or
// by a queue of prepared choices, so a caller needs to know only the UnsavedChoice that comes
// back.
QString UnsavedWorkText::Text() {
    return tr("The state of play has changed since it was last saved. Save it first?");
}

QString UnsavedWorkText::Caption() {
    return QString::fromLatin1(kAppTitle);
}

UnsavedChoice QtUnsavedWorkAsker::Ask() {
    switch (AskKeyed(parent_, QMessageBox::Question, UnsavedWorkText::Caption(), UnsavedWorkText::Text(),
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
        case QMessageBox::Save:
            return UnsavedChoice::Save;
        case QMessageBox::Discard:
            return UnsavedChoice::Discard;
        default:
            return UnsavedChoice::Cancel;
    }
}

UnsavedChoice ScriptedUnsavedWorkAsker::Ask() {
    // Counted before the queue is looked at, so Asked() includes questions answered by default.
    ++asked_;
    if (answers_.empty()) return UnsavedChoice::Discard;
    UnsavedChoice next = answers_.front();
    answers_.pop_front();
    return next;
}

}  // namespace creaseby
