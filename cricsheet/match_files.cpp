// SPDX-License-Identifier: GPL-3.0-or-later
#include "cricsheet/match_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace creaseby::cricsheet {
namespace {

bool EndsWithNoCase(const std::string& text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), text.end() - ending.size(), [](char a, char b) {
        return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
    });
}

std::string ZipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

struct MatchFiles::Archive {
    zip_t* Zip = nullptr;
    ~Archive() {
        if (Zip) zip_discard(Zip);
    }
};

MatchFiles::MatchFiles(const std::vector<std::string>& sources) {
    for (const std::string& source : sources) AddPath(source);
}

MatchFiles::~MatchFiles() = default;

void MatchFiles::AddPath(const std::string& path) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        problems_.push_back({path, "there is no such file or folder"});
        return;
    }
    if (std::filesystem::is_directory(status)) {
        std::vector<std::string> found;
        WalkFolder(path, found);
        std::sort(found.begin(), found.end());
        for (const std::string& name : found) AddPath(name);
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        problems_.push_back({path, "not a plain file"});
        return;
    }
    if (EndsWithNoCase(path, ".zip")) {
        AddArchive(path);
        return;
    }
    Entry entry;
    entry.Name = path;
    entry.Path = path;
    entries_.push_back(std::move(entry));
}

void MatchFiles::WalkFolder(const std::filesystem::path& folder, std::vector<std::string>& found) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator walk(folder, error);
    if (error) {
        problems_.push_back({folder.string(), "the folder cannot be read (" + error.message() + ")"});
        return;
    }
    std::vector<fs::path> folders;
    for (; !error && walk != fs::directory_iterator(); walk.increment(error)) {
        const fs::path& entry = walk->path();
        const std::string name = entry.string();
        std::error_code linkError;
        const fs::file_status own = fs::symlink_status(entry, linkError);
        if (linkError) {
            problems_.push_back({name, "cannot be looked at (" + linkError.message() + ")"});
            continue;
        }
        if (fs::is_symlink(own)) {
            // A link is followed to a file only: a link to a folder could lead anywhere, round in a loop too.
            std::error_code targetError;
            const fs::file_status target = fs::status(entry, targetError);
            if (targetError || !fs::exists(target)) {
                skipped_.push_back({name, "a link that leads nowhere"});
            } else if (fs::is_directory(target)) {
                skipped_.push_back({name, "a link to a folder, which is not followed"});
            } else if (!fs::is_regular_file(target)) {
                skipped_.push_back({name, "a link to something that is not a plain file"});
            } else if (EndsWithNoCase(name, ".json") || EndsWithNoCase(name, ".zip")) {
                found.push_back(name);
            }
            continue;
        }
        if (fs::is_directory(own)) {
            folders.push_back(entry);
        } else if (fs::is_regular_file(own)) {
            if (EndsWithNoCase(name, ".json") || EndsWithNoCase(name, ".zip")) found.push_back(name);
        } else {
            skipped_.push_back(
                {name, fs::is_fifo(own) ? "a named pipe, not a plain file" : "not a plain file"});
        }
    }
    if (error)
        problems_.push_back(
            {folder.string(), "the folder could not be read to the end (" + error.message() + ")"});
    std::sort(folders.begin(), folders.end());
    for (const fs::path& inner : folders) WalkFolder(inner, found);
}

void MatchFiles::AddArchive(const std::string& path) {
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        problems_.push_back({path, "not a zip file that can be read (" + ZipError(code) + ")"});
        return;
    }
    auto archive = std::make_unique<Archive>();
    archive->Zip = zip;
    const int index = static_cast<int>(archives_.size());
    zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            continue;
        std::string name = stat.name;
        if (name.empty() || name.back() == '/' || !EndsWithNoCase(name, ".json")) continue;
        Entry entry;
        entry.Name = path + ":" + name;
        entry.Archive = index;
        entry.Index = static_cast<uint64_t>(i);
        entry.Size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        entries_.push_back(std::move(entry));
    }
    archives_.push_back(std::move(archive));
}

bool MatchFiles::Read(size_t i, std::vector<char>& buffer, size_t padding, size_t& size, std::string& why) {
    const Entry& entry = entries_[i];
    size = 0;
    if (entry.Archive >= 0) {
        if (entry.Size > kMaxMatchFileBytes) {
            why = "too large for a match file";
            return false;
        }
        zip_t* zip = archives_[entry.Archive]->Zip;
        zip_file_t* file = zip_fopen_index(zip, entry.Index, 0);
        if (!file) {
            why = std::string("cannot be taken out of the zip file (") + zip_strerror(zip) + ")";
            return false;
        }
        if (buffer.size() < entry.Size + padding) buffer.resize(entry.Size + padding);
        zip_int64_t got = zip_fread(file, buffer.data(), entry.Size);
        // A damaged entry shows as a short read or as a checksum error when it is closed.
        bool whole = got == static_cast<zip_int64_t>(entry.Size);
        if (!whole) {
            // A short read with no error of the library's: the entry holds less than its size says.
            zip_error_t* error = zip_file_get_error(file);
            why = got >= 0 && zip_error_code_zip(error) == ZIP_ER_OK
                      ? "is damaged in the zip file (it holds " + std::to_string(got) + " bytes, not the " +
                            std::to_string(entry.Size) + " its entry says)"
                      : std::string("cannot be taken out of the zip file (") + zip_file_strerror(file) + ")";
        }
        int closed = zip_fclose(file);
        if (whole && closed != 0) {
            why = "is damaged in the zip file (" + ZipError(closed) + ")";
            whole = false;
        }
        if (!whole) return false;
        size = entry.Size;
    } else {
        int fd = ::open(entry.Path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            why = std::string("cannot be opened (") + std::strerror(errno) + ")";
            return false;
        }
        struct stat info;
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            why = "not a plain file";
            return false;
        }
        if (static_cast<uint64_t>(info.st_size) > kMaxMatchFileBytes) {
            ::close(fd);
            why = "too large for a match file";
            return false;
        }
        size_t want = static_cast<size_t>(info.st_size);
        if (buffer.size() < want + padding) buffer.resize(want + padding);
        while (size < want) {
            ssize_t got = ::read(fd, buffer.data() + size, want - size);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            size += static_cast<size_t>(got);
        }
        ::close(fd);
        if (size != want) {
            why = "cannot be read to the end";
            return false;
        }
    }
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(size),
              buffer.begin() + static_cast<std::ptrdiff_t>(size + padding), 0);
    return true;
}

}  // namespace creaseby::cricsheet
