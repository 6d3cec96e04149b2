// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_file_trouble.h"

#include <ostream>

namespace creaseby {

RecordsWriteChoice CliFileTrouble::RecordsNotWritten(const std::string& path, const std::string& reason) {
    err_ << "creaseby-cli: the records book could not be written to " << path << ": " << reason << '\n';
    return RecordsWriteChoice::Discard;
}

std::optional<std::string> CliFileTrouble::ChooseRecordsPath(const std::string&) {
    return std::nullopt;
}

void CliFileTrouble::RecordsKeptElsewhere(const std::string& dataPath, const std::string& recordsPath) {
    if (!toldElsewhere_.insert(recordsPath).second) return;
    err_ << "creaseby-cli: the folder of " << dataPath << " cannot be written; its records book is kept in "
         << recordsPath << '\n';
}

void CliFileTrouble::RecordsLockedByOther(const std::string& recordsPath) {
    SayLocked(recordsPath);
}

bool CliFileTrouble::ReplaceOtherSessionsRecords(const std::string& recordsPath) {
    SayLocked(recordsPath);
    return false;
}

void CliFileTrouble::SayLocked(const std::string& recordsPath) {
    if (!toldLocked_.insert(recordsPath).second) return;
    err_ << "creaseby-cli: another session is using the records book " << recordsPath
         << "; this run's records are not written to it\n";
}

}  // namespace creaseby
