// Whole-file reads and safe replacement of a file: write beside it, then rename over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace creaseby {

enum class FileReadStatus {
    Missing,     // there is no file of that name
    Unreadable,  // it exists but could not be opened or read
    TooLong,     // it holds more than the bytes asked for
    Read,        // Bytes holds the whole file
};

struct FileContents {
    FileReadStatus Status;
    std::vector<uint8_t> Bytes;
};

// Reads a whole file of at most maxBytes; a longer one is reported as TooLong without being read on.
FileContents ReadWholeFile(const std::string& path, size_t maxBytes);

// Writes the bytes to a new file beside the target and renames it over the target only when every byte
// was written, so a failed write leaves any earlier file as it was.
bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Renames a file out of the way (NAME.bad, or NAME.bad2, NAME.bad3... when taken) and gives the new name;
// nothing when it is not a plain file or cannot be renamed.
std::optional<std::string> KeepAside(const std::string& path);

}  // namespace creaseby
