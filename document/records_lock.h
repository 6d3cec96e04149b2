// SPDX-License-Identifier: GPL-3.0-or-later
// The lock a session holds on a data set's records book while the data is loaded. It cannot sit on the data
// file (after Open it may be gone, and the editor and the converter replace it by renaming) nor beside it
// (nothing is left in data folders), nor on the book, which may not exist yet: it is a file of its own in
// the user's runtime folder, named from the book's canonical path.
#pragma once

#include <optional>
#include <string>

#include "document/file_lock.h"

namespace creaseby {

// $XDG_RUNTIME_DIR/creaseby (an unset or relative setting falls back to the user's state folder,
// $XDG_STATE_HOME/creaseby/locks or ~/.local/state/creaseby/locks); nothing without either.
std::optional<std::string> RecordsLockFolder();

// The lock file of the book at recordsPath: RecordsLockFolder()/NAME.lock, NAME being the book's canonical
// path written as RecordsFolderName writes a path. "" when there is no folder for it.
std::string RecordsLockPath(const std::string& recordsPath);

// Takes the lock of the book at recordsPath, making the lock file (and its private folders) when needed.
LockResult LockRecords(FileLock& lock, const std::string& recordsPath);

}  // namespace creaseby
