// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scripted.h"

namespace creaseby {
namespace {

// Answers message boxes and file dialogs from queues filled beforehand, and keeps a record of what
// was asked. An answer outside the box's button set gives way to the first button, and an empty
// path queue reads as a cancelled dialog.
bool Offers(Buttons buttons, Answer a) {
    switch (buttons) {
        case Buttons::Ok:
            return a == Answer::Ok;
        case Buttons::OkCancel:
            return a == Answer::Ok || a == Answer::Cancel;
        case Buttons::YesNo:
            return a == Answer::Yes || a == Answer::No;
        case Buttons::YesNoCancel:
            return a == Answer::Yes || a == Answer::No || a == Answer::Cancel;
    }
    return false;
}

}  // namespace

Answer ScriptedPrompter::Ask(const std::string& text, const std::string& caption, Buttons buttons,
                             Icon icon) {
    Answer given = FirstButton(buttons);
    if (!answers_.empty()) {
        Answer queued = answers_.front();
        answers_.pop_front();
        // The queued answer is already popped, so one the box does not offer is used up, not kept
        // for the next box: a queued Yes met by an OkCancel box gives Ok.
        if (Offers(buttons, queued)) given = queued;
    }
    ShownBox box{text, caption, buttons, icon, given};
    shown_.push_back(box);
    if (OnShown) OnShown(box, OnShownContext);
    return given;
}

std::optional<std::string> ScriptedFileChooser::Next() {
    // A queued nullopt also comes back as a cancel, but it uses up one entry, so a script can
    // cancel one dialog and answer the next.
    if (paths_.empty()) return std::nullopt;
    auto p = std::move(paths_.front());
    paths_.pop_front();
    return p;
}

std::optional<std::string> ScriptedFileChooser::Open(const std::string& title, const FileFilter& filter,
                                                     const std::string& defaultExt) {
    requests_.push_back({false, title, filter, defaultExt});
    return Next();
}

std::optional<std::string> ScriptedFileChooser::Save(const std::string& title, const FileFilter& filter,
                                                     const std::string& defaultExt) {
    requests_.push_back({true, title, filter, defaultExt});
    return Next();
}

}  // namespace creaseby
