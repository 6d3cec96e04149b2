// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's file dialogs, as the view asks for them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/file_chooser.h"

class QWidget;

namespace creaseby {

class QtFileChooser : public FileChooser {
public:
    // Why a file chosen to save into must not be written: empty when it may.
    using SaveRefusal = std::function<std::string(const std::string& path)>;

    explicit QtFileChooser(QWidget* parent) : parent_(parent) {}
    std::optional<std::string> Open(const std::string& title, const FileFilter& filter,
                                    const std::string& defaultExt) override;
    // Asks before an existing file is overwritten. A file the refusal names is refused within the dialog's
    // round, before that question: the reason is shown and the dialog stays open in the same folder.
    std::optional<std::string> Save(const std::string& title, const FileFilter& filter,
                                    const std::string& defaultExt) override;

    // The refusal the next Save dialogs apply (none: every file may be chosen).
    void RefuseSaves(SaveRefusal refusal) { refusal_ = std::move(refusal); }

private:
    QWidget* parent_;
    SaveRefusal refusal_;
};

}  // namespace creaseby
