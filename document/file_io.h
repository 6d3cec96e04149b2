// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and safe replacement of a file: write beside it, then rename over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace creaseby {

class FileLock;

enum class FileReadStatus {
    Missing,     // there is no file of that name
    Unreadable,  // it exists but could not be opened or read
    NotAFile,    // it is a folder, a FIFO, a device or a socket: never read, so it cannot hang the program
    TooLong,     // it holds more than the bytes asked for
    Read,        // Bytes holds the whole file
};

struct FileContents {
    FileReadStatus Status;
    std::vector<uint8_t> Bytes;
    int Error = 0;  // the system's error number when Unreadable
};

// Reads a whole file of at most maxBytes; a longer one is reported as TooLong without being read on.
FileContents ReadWholeFile(const std::string& path, size_t maxBytes);

// Reads a file's first maxBytes (all of a shorter one); Read whatever its length.
FileContents ReadFileStart(const std::string& path, size_t maxBytes);

// Opens a regular file for reading (blocking reads, close-on-exec). Anything else is refused before a byte
// is read: a FIFO with no writer would otherwise wait for ever. -1 when refused or not opened, with the
// reason in status.
int OpenRegularFile(const std::string& path, FileReadStatus& status);

// Writes the bytes to a new file of a unique name beside the target, flushes it and its folder to disk, and
// renames it over the target only when every byte was written, so that a failed write or a power cut leaves
// either the earlier file or the new one, and no temporary file. A symbolic link is written through to the
// file it names; a file being replaced keeps its permissions; a file the user cannot write, or a target
// that is not a regular file, is refused. reason, when given, receives what went wrong ("Permission
// denied"). lockNew, when given, receives an exclusive lock on the new file taken before the rename, so
// that a lock held on a file survives its replacement.
bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* reason = nullptr,
                 FileLock* lockNew = nullptr);

// The file a path finally names once every symbolic link is followed (the path itself when it is not a
// link); the target may not exist yet. Nothing when the links go round in a loop or cannot be read.
std::optional<std::string> FollowLinks(const std::string& path);

// Whether two paths name one existing file (the same device and inode).
bool SameFile(const std::string& a, const std::string& b);

// Renames a file out of the way (NAME.bad, or NAME.bad2, NAME.bad3... when taken) and gives the new name;
// nothing when it is not a plain file or cannot be renamed.
std::optional<std::string> KeepAside(const std::string& path);

}  // namespace creaseby
