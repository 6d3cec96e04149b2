// SPDX-License-Identifier: GPL-3.0-or-later
// File dialogs of the desktop program, and the chooser the view is given: it hands back a path the shell
// already knows (the command line, a drop, the recent-file list) in place of asking, and remembers what it
// handed back.
#pragma once

#include <optional>
#include <string>

#include "platform/file_chooser.h"

class QWidget;

namespace creaseby {

class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent) : parent_(parent) {}
    std::optional<std::string> Open(const std::string& title, const FileFilter& filter,
                                    const std::string& defaultExt) override;
    // Asks before an existing file is overwritten.
    std::optional<std::string> Save(const std::string& title, const FileFilter& filter,
                                    const std::string& defaultExt) override;

private:
    QWidget* parent_;
};

class RoutedFileChooser : public FileChooser {
public:
    explicit RoutedFileChooser(FileChooser& dialogs) : dialogs_(dialogs) {}
    std::optional<std::string> Open(const std::string& title, const FileFilter& filter,
                                    const std::string& defaultExt) override;
    std::optional<std::string> Save(const std::string& title, const FileFilter& filter,
                                    const std::string& defaultExt) override;

    // The next file dialog is answered with this path; a command that stops before its dialog must
    // Forget it.
    void GiveOnce(const std::string& path) { given_ = path; }
    void Forget() {
        given_.reset();
        chosen_.reset();
    }
    // The path handed back to the last dialog since Forget, if any.
    const std::optional<std::string>& Chosen() const { return chosen_; }

private:
    std::optional<std::string> Route(std::optional<std::string> asked);
    FileChooser& dialogs_;
    std::optional<std::string> given_;
    std::optional<std::string> chosen_;
};

}  // namespace creaseby
