// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the records file of the loaded data set.
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/file_io.h"
#include "document/records_file_fit.h"
#include "document/records_file_layout.h"
#include "document/records_lock.h"
#include "document/records_place.h"
#include "platform/prompter.h"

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
    if (!recordsKept_) return false;
    const RecordsPlace place = PlaceOfRecords(path, MatchType);
    recordsClosed_ = false;
    // Another data set's book is no longer this session's to hold.
    if (recordsLock_.Path() != RecordsLockPath(place.Path)) recordsLock_.Release();
    if (place.Path.empty()) return false;
    // The lock is taken whether or not the book exists yet, so that of two sessions that start on the same
    // data before either has written a book, the second is told as it would be of an existing one.
    if (lockRecords_ && LockRecords(recordsLock_, place.Path) == LockResult::HeldByOther &&
        fileTrouble_ != nullptr)
        fileTrouble_->RecordsLockedByOther(place.Path);
    if (place.Elsewhere && place.FolderUnwritable && fileTrouble_ != nullptr) {
        fileTrouble_->RecordsKeptElsewhere(path, place.Path);
        recordsToldElsewhere_ = place.Path;
    }

    // Kept elsewhere, the book is read from there; until it has been written there, the one beside the data
    // file (shipped with it, or written when its folder could still be written) is read instead.
    const std::string name = !place.Elsewhere || Exists(place.Path) ? place.Path : place.Beside;
    FileContents file = ReadWholeFile(name, kRecordsFileBytes);
    // No file yet: the data set starts with the empty book and its file appears when it is next written.
    if (file.Status == FileReadStatus::Missing) return false;

    // Read into a spare book, so a damaged file leaves the book as it was.
    auto staged = std::make_unique<RecordsBook>(Records);
    const bool read = file.Status == FileReadStatus::Read && ReadRecordsImage(file.Bytes, *staged);
    if (read && (!mustFitData || RecordsFitData(*staged, *this))) {
        Records = *staged;
        return true;
    }

    // A file that exists but cannot be read whole, or that is another data set's, is moved out of the way
    // rather than later replaced by a book that lacks its records.
    std::optional<std::string> aside = KeepAside(name);
    std::string text =
        "The records file " + name + (read ? " does not fit this player data" : " could not be read");
    text += aside ? "; it has been kept as " + *aside + " and the records book starts empty."
                  : " and could not be moved aside; the records book starts empty.";
    Ask(text, "Warning", Buttons::Ok, Icon::Warning);
    return false;
}

bool CCreaseby4Doc::WriteRecordsFile(const char* path) {
    // Nothing is asked of a session that keeps no book, so nothing has failed.
    if (!recordsKept_) return true;
    const RecordsPlace place = PlaceOfRecords(path, MatchType);
    if (place.Path.empty()) return false;
    const bool own = std::strncmp(path, DataFilePath, sizeof DataFilePath) == 0;

    // A book another session holds is only written over when the user says so.
    const bool held = recordsLock_.Held() && recordsLock_.Path() == RecordsLockPath(place.Path);
    if (lockRecords_ && !held) {
        FileLock probe;
        if (LockRecords(probe, place.Path) == LockResult::HeldByOther && fileTrouble_ != nullptr &&
            !fileTrouble_->ReplaceOtherSessionsRecords(place.Path))
            return false;
        // Written for the data set this session holds: it holds the book's lock from now on.
        if (own && probe.Held()) recordsLock_ = std::move(probe);
    }

    std::vector<uint8_t> image;
    WriteRecordsImage(Records, image);
    std::string target = place.Path;
    while (true) {
        std::string reason;
        bool ok = !place.Elsewhere || target != place.Path || MakePrivateFolders(FolderOf(target), reason);
        if (ok && ReplaceFile(target, image, &reason)) {
            // A data folder that could be written when the book was read and cannot now: the book has just
            // gone to the user's folder, and is said to be there now rather than at the next start.
            if (place.Elsewhere && place.FolderUnwritable && target == place.Path &&
                recordsToldElsewhere_ != place.Path && fileTrouble_ != nullptr) {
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

void CCreaseby4Doc::ReleaseRecords() {
    if (DataLoaded == 1 && !recordsClosed_) WriteRecordsFile(DataFilePath);
    recordsLock_.Release();
}

}  // namespace creaseby
