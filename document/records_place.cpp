// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/records_place.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "document/fixed_text.h"
#include "tables/capacities.h"

namespace creaseby {

std::string RecordsFileName(const char* dataPath, int32_t matchType) {
    std::string path = FixedText(dataPath, kDataPathSize);
    size_t nameStart = path.find_last_of("/\\");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    if (nameStart >= path.size()) return {};
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot > nameStart) path.resize(dot);
    return path + std::to_string(matchType) + ".rec";
}

namespace {

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string LeafOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The data file's folder can be written by the user; a folder that does not exist is not "elsewhere": a
// write there fails and is reported as such.
bool FolderRefusesWrites(const std::string& folder) {
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

std::string FullPathOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec) full = std::filesystem::absolute(path, ec);
    return ec ? path : full.string();
}

// Whether the file is somewhere under the folder (both canonical, as far as they exist).
bool IsInside(const std::string& fullPath, const std::string& folder) {
    if (folder.empty()) return false;
    std::string base = FullPathOf(folder);
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return fullPath.size() > base.size() + 1 && fullPath.compare(0, base.size(), base) == 0 &&
           fullPath[base.size()] == '/';
}

}  // namespace

std::string RecordsFolderName(const std::string& fullDataPath) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string name;
    for (unsigned char c : fullDataPath) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_';
        if (plain) {
            name += static_cast<char>(c);
        } else {
            name += '%';
            name += kHex[c >> 4];
            name += kHex[c & 15];
        }
    }
    // "." and ".." name folders of their own; a path that is only dots is written out.
    if (name.find_first_not_of('.') == std::string::npos) {
        std::string dots;
        for (size_t i = 0; i < name.size(); ++i) dots += "%2E";
        name = dots;
    }
    if (name.size() > 240) {
        uint64_t hash = 14695981039346656037ull;
        for (unsigned char c : fullDataPath) hash = (hash ^ c) * 1099511628211ull;
        char tail[18];
        std::snprintf(tail, sizeof tail, "~%016llX", static_cast<unsigned long long>(hash));
        name = name.substr(0, 200) + tail;
    }
    return name;
}

std::optional<std::string> UserRecordsFolder() {
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        std::string homeDir = home != nullptr && home[0] == '/' ? home : "";
        if (homeDir.empty()) {
            const passwd* pw = ::getpwuid(::geteuid());
            if (pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] == '/') homeDir = pw->pw_dir;
        }
        if (homeDir.empty()) return std::nullopt;
        base = homeDir + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/creaseby/records";
}

std::string InstalledDataFolder() {
#ifdef CREASEBY_INSTALLED_DATA_DIR
    return CREASEBY_INSTALLED_DATA_DIR;
#else
    return "/usr/share/creaseby/data";
#endif
}

RecordsPlace PlaceOfRecords(const char* dataPath, int32_t matchType) {
    return PlaceOfRecords(dataPath, matchType, InstalledDataFolder());
}

RecordsPlace PlaceOfRecords(const char* dataPath, int32_t matchType, const std::string& installedDataFolder) {
    RecordsPlace place;
    place.Beside = RecordsFileName(dataPath, matchType);
    place.Path = place.Beside;
    if (place.Beside.empty()) return place;
    std::optional<std::string> folder = UserRecordsFolder();
    if (!folder) return place;
    const std::string fullDataPath = FullPathOf(dataPath);
    place.InUserFolder = *folder + "/" + RecordsFolderName(fullDataPath) + "/" + LeafOf(place.Beside);
    const bool keptThere = ::access(place.InUserFolder.c_str(), F_OK) == 0;
    place.FolderUnwritable = FolderRefusesWrites(FolderOf(place.Beside));
    if (keptThere || place.FolderUnwritable || IsInside(fullDataPath, installedDataFolder)) {
        place.Path = place.InUserFolder;
        place.Elsewhere = true;
    }
    return place;
}

bool MakePrivateFolders(const std::string& folder, std::string& reason) {
    std::string at;
    size_t from = 0;
    while (from <= folder.size()) {
        size_t slash = folder.find('/', from);
        if (slash == std::string::npos) slash = folder.size();
        at = folder.substr(0, slash);
        from = slash + 1;
        if (at.empty()) continue;
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) {
            reason = std::strerror(errno);
            return false;
        }
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        reason = std::strerror(ENOTDIR);
        return false;
    }
    return true;
}

}  // namespace creaseby
