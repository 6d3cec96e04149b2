// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/records_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "document/records_place.h"
#include "document/write_over_rule.h"

namespace creaseby {
namespace {

std::string Absolute(const char* setting) {
    return setting != nullptr && setting[0] == '/' ? setting : "";
}

std::string HomeFolder() {
    std::string home = Absolute(std::getenv("HOME"));
    if (home.empty()) {
        const passwd* pw = ::getpwuid(::geteuid());
        if (pw != nullptr) home = Absolute(pw->pw_dir);
    }
    return home;
}

}  // namespace

std::optional<std::string> RecordsLockFolder() {
    const std::string runtime = Absolute(std::getenv("XDG_RUNTIME_DIR"));
    if (!runtime.empty()) return runtime + "/creaseby";
    std::string state = Absolute(std::getenv("XDG_STATE_HOME"));
    if (state.empty()) {
        const std::string home = HomeFolder();
        if (home.empty()) return std::nullopt;
        state = home + "/.local/state";
    }
    return state + "/creaseby/locks";
}

std::string RecordsLockPath(const std::string& recordsPath) {
    const std::optional<std::string> folder = RecordsLockFolder();
    if (!folder || recordsPath.empty()) return {};
    return *folder + "/" + RecordsFolderName(CanonicalTarget(recordsPath)) + ".lock";
}

LockResult LockRecords(FileLock& lock, const std::string& recordsPath) {
    const std::string path = RecordsLockPath(recordsPath);
    if (path.empty()) return LockResult::NotLockable;
    if (lock.Held() && lock.Path() == path) return LockResult::Taken;
    lock.Release();
    std::string reason;
    if (!MakePrivateFolders(path.substr(0, path.find_last_of('/')), reason)) return LockResult::NotLockable;
    // Made if missing, never truncated: the lock file holds nothing, only its lock matters.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return LockResult::NotLockable;
    ::close(fd);
    return lock.TryLock(path);
}

}  // namespace creaseby
