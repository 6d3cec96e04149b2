// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recovery_question.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/prompter.h"

namespace creaseby {

QString RecoveryQuestion::Text() {
    return tr("Creaseby did not close normally. Recover the state of play it was in?");
}

RecoveryAnswer RecoveryQuestion::Ask(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppTitle), Text(), QMessageBox::NoButton,
                    parent);
    box.setObjectName("recovery");
    QPushButton* recover = box.addButton(tr("&Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    box.exec();
    if (box.clickedButton() == recover) return RecoveryAnswer::Recover;
    if (box.clickedButton() == discard) return RecoveryAnswer::Discard;
    return RecoveryAnswer::Unanswered;
}

}  // namespace creaseby
