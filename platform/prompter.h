// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: the core asks, the shell shows and answers.
#pragma once

#include <string>

namespace creaseby {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Question, Warning, Information, Error };
enum class Answer { Ok, Cancel, Yes, No };

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) = 0;
    // The same box with a longer explanation the user may open (the desktop's "Show Details..."); the
    // command-line shell and the tests show only the box itself.
    virtual Answer AskWithDetails(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
                                  const std::string& details) {
        (void)details;
        return Ask(text, caption, buttons, icon);
    }
};

// The answer a box gives when nobody is there to press a button: its first button.
inline Answer FirstButton(Buttons buttons) {
    return (buttons == Buttons::Ok || buttons == Buttons::OkCancel) ? Answer::Ok : Answer::Yes;
}

// The application title: caption of the application's own message boxes.
inline constexpr char kAppTitle[] = "creaseby4";

}  // namespace creaseby
