#include "document/import_reader.h"

#include <unistd.h>

#include "document/file_io.h"

namespace creaseby {

// Only a regular file is read: a FIFO or a device reads as an empty file instead of holding the program up.
ImportReader::ImportReader(const char* path) : file_(nullptr) {
    FileReadStatus status;
    int fd = OpenRegularFile(path, status);
    if (fd < 0) return;
    file_ = ::fdopen(fd, "rb");
    if (file_ == nullptr) ::close(fd);
}

ImportReader::~ImportReader() {
    Close();
}

void ImportReader::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

int ImportReader::Next() {
    if (pushedCount_ > 0) return pushedBack_[--pushedCount_];
    if (ended_ || file_ == nullptr) return EOF;
    int c = std::fgetc(file_);
    if (c == EOF) {
        // An error (a directory, a device gone away) ends the file just as its end does.
        ended_ = true;
        return EOF;
    }
    if (c != '\r') return c;
    int after = std::fgetc(file_);
    if (after == '\n') return '\n';
    if (after == EOF) {
        ended_ = true;
    } else {
        Unread(after);
    }
    return '\r';
}

bool ImportReader::SkipPreamble(int limit) {
    for (int read = 0; read < limit; ++read) {
        int c = Next();
        if (c == EOF) return false;
        if (c == '$') return true;
    }
    return false;
}

void ImportReader::ReadValue(char* out, int width) {
    int length = 0;
    int textLength = -1;  // where a NUL byte cut the text short
    while (length < width) {
        int c = Next();
        if (c == EOF || c == ',') break;
        if (c == '\0' && textLength < 0) textLength = length;
        out[length++] = static_cast<char>(c);
    }
    // A value of exactly width characters is still ended by its comma.
    if (length == width) {
        int c = Next();
        if (c != ',' && c != EOF) Unread(c);
    }
    out[textLength < 0 ? length : textLength] = '\0';
}

}  // namespace creaseby
