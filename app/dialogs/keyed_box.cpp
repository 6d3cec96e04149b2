// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/keyed_box.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace creaseby {
namespace {

struct KeyedText {
    QMessageBox::StandardButton Button;
    const char* Text;
};

// Distinct keys, so that any set of them can stand in one box.
constexpr KeyedText kKeyedTexts[] = {
    {QMessageBox::Save, QT_TRANSLATE_NOOP("creaseby::KeyedBox", "&Save")},
    {QMessageBox::Discard, QT_TRANSLATE_NOOP("creaseby::KeyedBox", "&Discard")},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("creaseby::KeyedBox", "&Cancel")},
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("creaseby::KeyedBox", "&OK")},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("creaseby::KeyedBox", "&Yes")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("creaseby::KeyedBox", "&No")},
    {QMessageBox::Retry, QT_TRANSLATE_NOOP("creaseby::KeyedBox", "&Retry")},
    {QMessageBox::Close, QT_TRANSLATE_NOOP("creaseby::KeyedBox", "C&lose")},
};

}  // namespace

void KeyStandardButtons(QMessageBox& box) {
    for (const KeyedText& keyed : kKeyedTexts) {
        QAbstractButton* button = box.button(keyed.Button);
        if (button && !button->text().contains('&'))
            button->setText(QCoreApplication::translate("creaseby::KeyedBox", keyed.Text));
    }
}

void TellKeyed(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    KeyStandardButtons(box);
    box.exec();
}

QMessageBox::StandardButton AskKeyed(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                     const QString& text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton,
                                     QMessageBox::StandardButton escape) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (buttons & escape) box.setEscapeButton(escape);
    KeyStandardButtons(box);
    const int answer = box.exec();
    return buttons & answer ? static_cast<QMessageBox::StandardButton>(answer) : escape;
}

}  // namespace creaseby
