// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_prompter.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/dialogs/shown_text.h"

namespace creaseby {
namespace {

QMessageBox::Icon ToQtIcon(Icon icon) {
    switch (icon) {
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A box closed without a button (Escape, the window's close) gives its most cautious answer.
Answer CautiousAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::OkCancel:
        case Buttons::YesNoCancel:
            break;
    }
    return Answer::Cancel;
}

Answer Show(QWidget* parent, const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
            const std::string& details) {
    QMessageBox box(ToQtIcon(icon), ShownText(caption), ShownText(text), ToQtButtons(buttons), parent);
    if (!details.empty()) box.setDetailedText(QString::fromStdString(details));
    // Enter presses the first button, as an unanswered box would be taken.
    box.setDefaultButton(FirstButton(buttons) == Answer::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return CautiousAnswer(buttons);
    }
}

}  // namespace

Answer QtPrompter::Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
    return Show(parent_, text, caption, buttons, icon, "");
}

Answer QtPrompter::AskWithDetails(const std::string& text, const std::string& caption, Buttons buttons,
                                  Icon icon, const std::string& details) {
    return Show(parent_, text, caption, buttons, icon, details);
}

}  // namespace creaseby
