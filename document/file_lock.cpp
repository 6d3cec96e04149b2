// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace creaseby {

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

LockResult FileLock::TryLock(const std::string& path) {
    Release();
    // Opened without waiting, so that a FIFO in the file's place cannot hold the program up.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? LockResult::NoFile : LockResult::NotLockable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return LockResult::NotLockable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? LockResult::HeldByOther : LockResult::NotLockable;
    }
    fd_ = fd;
    path_ = path;
    return LockResult::Taken;
}

void FileLock::Adopt(int fd, const std::string& path) {
    Release();
    fd_ = fd;
    path_ = path;
}

void FileLock::Release() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor of the open file lets the lock go
    fd_ = -1;
    path_.clear();
}

}  // namespace creaseby
