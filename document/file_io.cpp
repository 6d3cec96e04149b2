// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "document/file_lock.h"

namespace creaseby {
namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec)) && !ec;
}

void SetReason(std::string* reason, int error) {
    if (reason != nullptr) *reason = std::strerror(error);
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Writes every byte, through short writes and interrupted calls.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A new file beside target whose name no other file has: created exclusively, so that an unrelated file,
// or one left by a session killed mid-write, is never touched or reused. The mode asked for is that of a
// new file (the umask applies); the caller sets the mode of a file being replaced.
int CreateTemporary(const std::string& target, std::string& temp) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> letter(0, static_cast<int>(sizeof kLetters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target + ".tmp-";
        for (int i = 0; i < 8; ++i) temp += kLetters[letter(device)];
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const std::string& folder) {
    // Makes the rename itself last through a power cut; a file system that cannot do this is not an error.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

int OpenRegularFile(const std::string& path, FileReadStatus& status) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        status = Exists(path) ? FileReadStatus::Unreadable : FileReadStatus::Missing;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        status = FileReadStatus::Unreadable;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        status = FileReadStatus::NotAFile;
        return -1;
    }
    // A regular file never blocks, but reads are made ordinary again all the same.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    status = FileReadStatus::Read;
    return fd;
}

FileContents ReadWholeFile(const std::string& path, size_t maxBytes) {
    // One byte more than allowed tells a long file from one of exactly the right size.
    FileContents result = ReadFileStart(path, maxBytes + 1);
    if (result.Status == FileReadStatus::Read && result.Bytes.size() > maxBytes) {
        result.Status = FileReadStatus::TooLong;
        result.Bytes.clear();
    }
    return result;
}

FileContents ReadFileStart(const std::string& path, size_t maxBytes) {
    FileContents result{FileReadStatus::Unreadable, {}};
    int fd = OpenRegularFile(path, result.Status);
    if (fd < 0) {
        result.Error = errno;
        return result;
    }
    // The buffer starts at the file's size and grows only if the file does, so a small file never costs
    // the largest allowed.
    struct stat st {};
    size_t start = 4096;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) start = static_cast<size_t>(st.st_size) + 1;
    result.Bytes.resize(std::min(maxBytes, start));
    size_t got = 0;
    bool failed = false;
    while (got < maxBytes) {
        if (got == result.Bytes.size()) result.Bytes.resize(std::min(maxBytes, 2 * result.Bytes.size()));
        ssize_t n = ::read(fd, result.Bytes.data() + got, result.Bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed = true;
            result.Error = errno;
        }
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (failed) {
        result.Status = FileReadStatus::Unreadable;
        result.Bytes.clear();
        return result;
    }
    result.Bytes.resize(got);
    result.Status = FileReadStatus::Read;
    return result;
}

std::optional<std::string> FollowLinks(const std::string& path) {
    std::string p = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::vector<char> link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<size_t>(n) >= link.size()) return std::nullopt;
        std::string to(link.data(), static_cast<size_t>(n));
        if (to.empty()) return std::nullopt;
        if (to[0] == '/') {
            p = to;
        } else {
            size_t slash = p.find_last_of('/');
            p = slash == std::string::npos ? to : p.substr(0, slash + 1) + to;
        }
    }
    return std::nullopt;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The new file takes the old one's owner and group. Only a privileged user can give a file away; anyone
// else who may write the file keeps at least its group when they belong to it, and the owner becomes theirs,
// as an editor's save would make it. The file is replaced either way, with the permissions it had.
static void KeepOwner(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0 || (now.st_uid == old.st_uid && now.st_gid == old.st_gid)) return;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0 || now.st_gid == old.st_gid) return;
    [[maybe_unused]] const bool groupKept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* reason,
                 FileLock* lockNew) {
    // A symbolic link stays a link: the file it names is the one replaced.
    std::optional<std::string> followed = FollowLinks(path);
    if (!followed) {
        SetReason(reason, ELOOP);
        return false;
    }
    const std::string& target = *followed;

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (!S_ISREG(old.st_mode)) {
            if (reason != nullptr) *reason = S_ISDIR(old.st_mode) ? "Is a directory" : "Not a regular file";
            return false;
        }
        // Renaming over a file needs only the folder's permission: the file's own is asked for here, so
        // that a file the user made read-only is not replaced behind their back.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            SetReason(reason, errno);
            return false;
        }
    } else if (errno != ENOENT) {
        SetReason(reason, errno);
        return false;
    }

    std::string temp;
    int fd = CreateTemporary(target, temp);
    if (fd < 0) {
        SetReason(reason, errno);
        return false;
    }
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        SetReason(reason, error);
        return false;
    };
    if (replacing) {
        if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
        KeepOwner(fd, old);
    }
    if (!WriteAll(fd, bytes)) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    if (lockNew != nullptr && ::flock(fd, LOCK_EX | LOCK_NB) != 0) return fail(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    SyncFolder(FolderOf(target));
    // Everything was flushed already: the file is in place whatever close says.
    if (lockNew != nullptr) {
        lockNew->Adopt(fd, path);
    } else {
        ::close(fd);
    }
    return true;
}

std::optional<std::string> KeepAside(const std::string& path) {
    // Only a file is moved; a folder that happens to bear the name is left where it is.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)) || ec)
        return std::nullopt;
    for (int n = 1; n <= 1000; ++n) {
        std::string aside = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        if (Exists(aside)) continue;
        if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace creaseby
