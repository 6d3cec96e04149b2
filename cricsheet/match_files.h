// SPDX-License-Identifier: GPL-3.0-or-later
// The match files a list of sources holds: single files, folders of them, and zip files as Cricsheet hands
// them out. Each file is read on demand into a caller's buffer.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace creaseby::cricsheet {

// A file or archive that could not be read, named as the report names it, with the reason.
struct UnreadFile {
    std::string Name;
    std::string Why;
};

// The largest match file read; the longest Test match on record is a few megabytes.
inline constexpr size_t kMaxMatchFileBytes = size_t{64} << 20;

class MatchFiles {
public:
    // Looks through every source: a folder is searched (with its subfolders) for .json and .zip files, a
    // .zip is opened for its .json entries, and any other file is taken as a match file.
    explicit MatchFiles(const std::vector<std::string>& sources);
    ~MatchFiles();
    MatchFiles(const MatchFiles&) = delete;
    MatchFiles& operator=(const MatchFiles&) = delete;

    size_t Count() const { return entries_.size(); }
    const std::string& Name(size_t i) const { return entries_[i].Name; }
    // Sources, folders and archives that could not be looked through.
    const std::vector<UnreadFile>& Problems() const { return problems_; }
    // What the folders held that was not looked at (links to folders, links that lead nowhere, pipes).
    const std::vector<UnreadFile>& Skipped() const { return skipped_; }

    // Reads file i into buffer, which is left with its size bytes followed by padding bytes of zeros.
    bool Read(size_t i, std::vector<char>& buffer, size_t padding, size_t& size, std::string& why);

private:
    struct Archive;
    struct Entry {
        std::string Name;
        std::string Path;    // a plain file, when Archive is -1
        int Archive = -1;    // index into archives_
        uint64_t Index = 0;  // the entry within the archive
        uint64_t Size = 0;
    };
    void AddPath(const std::string& path);
    void AddArchive(const std::string& path);
    // Every .json and .zip file in the folder and its subfolders, in no order.
    void WalkFolder(const std::filesystem::path& folder, std::vector<std::string>& found);

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Archive>> archives_;
    std::vector<UnreadFile> problems_;
    std::vector<UnreadFile> skipped_;
};

}  // namespace creaseby::cricsheet
