// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cli's answers when a records book cannot be kept where it belongs: it asks nothing, says what
// happened on standard error, and never writes over another session's book.
#pragma once

#include <iosfwd>
#include <set>
#include <string>

#include "platform/file_trouble.h"

namespace creaseby {

class CliFileTrouble : public FileTrouble {
public:
    explicit CliFileTrouble(std::ostream& err) : err_(err) {}

    RecordsWriteChoice RecordsNotWritten(const std::string& path, const std::string& reason) override;
    std::optional<std::string> ChooseRecordsPath(const std::string& suggested) override;
    void RecordsKeptElsewhere(const std::string& dataPath, const std::string& recordsPath) override;
    void RecordsLockedByOther(const std::string& recordsPath) override;
    bool ReplaceOtherSessionsRecords(const std::string& recordsPath) override;

private:
    void SayLocked(const std::string& recordsPath);

    std::ostream& err_;
    std::set<std::string> toldLocked_;     // one line per book, whether told on reading or on writing
    std::set<std::string> toldElsewhere_;  // one line per book kept in the user's data folder
};

}  // namespace creaseby
