// Reads the player data text file as the import sees it: characters in text mode, comma-ended values.
#pragma once

#include <cstdio>

namespace creaseby {

class ImportReader {
public:
    // A file that cannot be opened, or that is not a regular file, reads as an empty one.
    explicit ImportReader(const char* path);
    ~ImportReader();
    ImportReader(const ImportReader&) = delete;
    ImportReader& operator=(const ImportReader&) = delete;

    // The next character, with a carriage return and line feed pair read as one line feed; EOF at the end.
    int Next();

    // Reads characters until a "$" has been read, at most limit of them; false when none was found.
    bool SkipPreamble(int limit);

    // Reads one value of at most width characters into out (width + 1 bytes) and NUL-terminates it. The
    // comma that ends the value is consumed; characters of a longer value are left for the next value. A
    // NUL byte in the file ends the text of its value. At the end of the file the value is empty.
    void ReadValue(char* out, int width);

    void Close();

private:
    void Unread(int c) { pushedBack_[pushedCount_++] = c; }

    std::FILE* file_;
    bool ended_ = false;
    // Characters read ahead: one after a lone carriage return, and one a value did not use.
    int pushedBack_[2] = {};
    int pushedCount_ = 0;
};

}  // namespace creaseby
