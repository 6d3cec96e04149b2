// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the records file of the loaded data set.
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/file_io.h"
#include "document/records_place.h"
#include "platform/prompter.h"
#include "stats/records_file_fit.h"
#include "stats/records_file_layout.h"

namespace creaseby {
namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

bool CCreaseby4Doc::ReadRecordsFile(const char* path, bool mustFitData) {
    const RecordsPlace place = PlaceOfRecords(path, MatchType);
    if (place.Path.empty()) return false;
    recordsClosed_ = false;
    if (recordsLock_.Path() != place.Path) recordsLock_.Release();
    if (place.Elsewhere && fileTrouble_ != nullptr) {
        fileTrouble_->RecordsKeptElsewhere(path, place.Path);
        recordsToldElsewhere_ = place.Path;
    }

    // Kept elsewhere, the book is read from there; until it has been written there, the one beside the data
    // file (shipped with it, or written when its folder could still be written) is read instead.
    const std::string name = !place.Elsewhere || Exists(place.Path) ? place.Path : place.Beside;
    FileContents file = ReadWholeFile(name, kRecordsFileBytes);
    // No file yet: the data set starts with the empty book and its file appears when it is next written.
    if (file.Status == FileReadStatus::Missing) return false;

    // Another session on the same data file holds the book; it is read all the same, and this session
    // asks before writing over it.
    if (name == place.Path && !recordsLock_.Held() &&
        recordsLock_.TryLock(place.Path) == LockResult::HeldByOther && fileTrouble_ != nullptr)
        fileTrouble_->RecordsLockedByOther(place.Path);

    // Read into a spare book, so a damaged file leaves the book as it was.
    auto staged = std::make_unique<RecordsBook>(Records);
    const bool read = file.Status == FileReadStatus::Read && ReadRecordsImage(file.Bytes, *staged);
    if (read && (!mustFitData || RecordsFitData(*staged, *this))) {
        Records = *staged;
        return true;
    }

    // A file that exists but cannot be read whole, or that is another data set's, is moved out of the way
    // rather than later replaced by a book that lacks its records.
    recordsLock_.Release();
    std::optional<std::string> aside = KeepAside(name);
    std::string text =
        "The records file " + name + (read ? " does not fit this player data" : " could not be read");
    text += aside ? "; it has been kept as " + *aside + " and the records book starts empty."
                  : " and could not be moved aside; the records book starts empty.";
    Ask(text, "Warning", Buttons::Ok, Icon::Warning);
    return false;
}

bool CCreaseby4Doc::WriteRecordsFile(const char* path) {
    const RecordsPlace place = PlaceOfRecords(path, MatchType);
    if (place.Path.empty()) return false;
    const bool own = std::strncmp(path, DataFilePath, sizeof DataFilePath) == 0;

    // A book another session holds is only written over when the user says so.
    if (!(recordsLock_.Held() && recordsLock_.Path() == place.Path)) {
        FileLock probe;
        if (probe.TryLock(place.Path) == LockResult::HeldByOther && fileTrouble_ != nullptr &&
            !fileTrouble_->ReplaceOtherSessionsRecords(place.Path))
            return false;
    }

    std::vector<uint8_t> image;
    WriteRecordsImage(Records, image);
    std::string target = place.Path;
    while (true) {
        std::string reason;
        FileLock written;
        bool ok = !place.Elsewhere || target != place.Path || MakePrivateFolders(FolderOf(target), reason);
        ok = ok && ReplaceFile(target, image, &reason, &written);
        if (ok) {
            // The lock goes with the file: a session that keeps the data set loaded keeps its book.
            if (own && target == place.Path) recordsLock_ = std::move(written);
            // A data folder that could be written when the book was read and cannot now: the book has
            // just gone to the user's folder, and is said to be there now rather than at the next start.
            if (place.Elsewhere && target == place.Path && recordsToldElsewhere_ != place.Path &&
                fileTrouble_ != nullptr) {
                fileTrouble_->RecordsKeptElsewhere(path, place.Path);
                recordsToldElsewhere_ = place.Path;
            }
            return true;
        }
        if (fileTrouble_ == nullptr) break;
        const RecordsWriteChoice choice = fileTrouble_->RecordsNotWritten(target, reason);
        if (choice == RecordsWriteChoice::Discard) break;
        if (choice == RecordsWriteChoice::SaveAs) {
            std::optional<std::string> chosen = fileTrouble_->ChooseRecordsPath(target);
            if (!chosen) break;
            target = *chosen;
        }
    }
    CountFileFailure();
    return false;
}

bool CCreaseby4Doc::CloseRecords() {
    bool ok = true;
    if (DataLoaded == 1 && !recordsClosed_) ok = WriteRecordsFile(DataFilePath);
    recordsClosed_ = true;
    recordsLock_.Release();
    return ok;
}

}  // namespace creaseby
