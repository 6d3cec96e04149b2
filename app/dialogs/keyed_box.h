// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own message boxes with an access key on every button (Alt+S saves, Alt+D discards), where
// Qt's standard buttons other than Yes and No have none. The rules' boxes keep their buttons as they are.
#pragma once

#include <QMessageBox>

namespace creaseby {

// Gives each standard button of the box that has no access key one of its own.
void KeyStandardButtons(QMessageBox& box);

// A message of the program's own with a keyed OK button, shown until the user closes it.
void TellKeyed(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text);

// A question of the program's own with keyed buttons: the button pressed, or escape when the box was
// closed without one.
QMessageBox::StandardButton AskKeyed(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                     const QString& text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton,
                                     QMessageBox::StandardButton escape = QMessageBox::Cancel);

}  // namespace creaseby
