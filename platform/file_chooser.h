// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save file dialogs.
#pragma once

#include <optional>
#include <string>

namespace creaseby {

struct FileFilter {
    std::string Name;     // "Text Files (*.txt)"
    std::string Pattern;  // "*.txt"
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Both return the chosen full path, or nothing when the user cancelled.
    virtual std::optional<std::string> Open(const std::string& title, const FileFilter& filter,
                                            const std::string& defaultExt) = 0;
    // Save asks before an existing file is overwritten.
    virtual std::optional<std::string> Save(const std::string& title, const FileFilter& filter,
                                            const std::string& defaultExt) = 0;
};

}  // namespace creaseby
