// SPDX-License-Identifier: GPL-3.0-or-later
// What the shell is told when a file the user made cannot be kept where it belongs, and what it answers.
#pragma once

#include <optional>
#include <string>

namespace creaseby {

enum class RecordsWriteChoice { Retry, SaveAs, Discard };

class FileTrouble {
public:
    virtual ~FileTrouble() = default;

    // The records book could not be written to path (reason: what the system said). The desktop program asks
    // Retry, Save Records As... or Discard; the command-line shell says so on standard error and discards.
    virtual RecordsWriteChoice RecordsNotWritten(const std::string& path, const std::string& reason) = 0;

    // After SaveAs: where to write the book instead; nothing when the user cancelled.
    virtual std::optional<std::string> ChooseRecordsPath(const std::string& suggested) = 0;

    // The data file's own folder cannot be written, so its records book is kept at recordsPath instead.
    virtual void RecordsKeptElsewhere(const std::string& dataPath, const std::string& recordsPath) = 0;

    // Another session holds the records file's lock: told when the book is read.
    virtual void RecordsLockedByOther(const std::string& recordsPath) = 0;

    // Before the book is written over another session's: true to write it all the same.
    virtual bool ReplaceOtherSessionsRecords(const std::string& recordsPath) = 0;
};

}  // namespace creaseby
