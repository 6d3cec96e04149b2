// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes of the desktop program: QMessageBox with the caption, buttons and icon the core asks for.
#pragma once

#include "platform/prompter.h"

class QWidget;

namespace creaseby {

class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent) : parent_(parent) {}
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override;
    // The box with its "Show Details..." button, which opens the details below the message.
    Answer AskWithDetails(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
                          const std::string& details) override;

private:
    QWidget* parent_;
};

}  // namespace creaseby
