// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's file dialogs, as the view asks for them.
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

}  // namespace creaseby
