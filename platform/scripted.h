// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted stand-ins for the ports, used by the tests and the command-line shell.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/file_chooser.h"
#include "platform/prompter.h"

namespace creaseby {

struct ShownBox {
    std::string Text;
    std::string Caption;
    Buttons ButtonSet;
    Icon IconKind;
    Answer Given;
};

// Answers message boxes from a queue; with the queue empty, the first button (OK or Yes).
// An answer that the box does not offer falls back to the first button too.
class ScriptedPrompter : public Prompter {
public:
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override;

    void Queue(Answer a) { answers_.push_back(a); }
    const std::vector<ShownBox>& Shown() const { return shown_; }
    void ClearShown() { shown_.clear(); }

    // Called for every box as it is shown (the command-line shell prints it).
    void (*OnShown)(const ShownBox&, void* context) = nullptr;
    void* OnShownContext = nullptr;

private:
    std::deque<Answer> answers_;
    std::vector<ShownBox> shown_;
};

// Hands back queued paths; nothing queued means the user cancelled.
class ScriptedFileChooser : public FileChooser {
public:
    std::optional<std::string> Open(const std::string& title, const FileFilter& filter,
                                    const std::string& defaultExt) override;
    std::optional<std::string> Save(const std::string& title, const FileFilter& filter,
                                    const std::string& defaultExt) override;

    void Queue(std::optional<std::string> path) { paths_.push_back(std::move(path)); }
    // Forgets paths no dialog asked for (a command that stopped before its file dialog).
    void ClearQueue() { paths_.clear(); }

    struct Request {
        bool IsSave;
        std::string Title;
        FileFilter Filter;
        std::string DefaultExt;
    };
    const std::vector<Request>& Requests() const { return requests_; }

private:
    std::optional<std::string> Next();
    std::deque<std::optional<std::string>> paths_;
    std::vector<Request> requests_;
};

class ScriptedClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override {
        text_ = text;
        ++count_;
    }
    const std::string& Text() const { return text_; }
    int Count() const { return count_; }

private:
    std::string text_;
    int count_ = 0;
};

}  // namespace creaseby
