// SPDX-License-Identifier: GPL-3.0-or-later
// An advisory lock on a file (flock), held for as long as the object lives: other sessions of the program
// use it to tell that a file is in use. The lock is on the open file, so it goes with the process.
#pragma once

#include <string>

namespace creaseby {

enum class LockResult {
    Taken,        // this object now holds the lock
    HeldByOther,  // another open file (another session) holds it
    NoFile,       // there is no file of that name to lock
    NotLockable,  // it could not be opened or locked for another reason
};

class FileLock {
public:
    FileLock() = default;
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;

    // Tries once, without waiting, to lock the existing file at path (a lock already held is let go first).
    LockResult TryLock(const std::string& path);
    // Takes over a descriptor that already holds the lock of the file at path.
    void Adopt(int fd, const std::string& path);
    void Release();

    bool Held() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace creaseby
