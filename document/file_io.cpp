#include "document/file_io.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace creaseby {
namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec)) && !ec;
}

}  // namespace

FileContents ReadWholeFile(const std::string& path, size_t maxBytes) {
    FileContents result{FileReadStatus::Unreadable, {}};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        if (!Exists(path)) result.Status = FileReadStatus::Missing;
        return result;
    }
    // One byte more than allowed tells a long file from one of exactly the right size.
    result.Bytes.resize(maxBytes + 1);
    size_t got = std::fread(result.Bytes.data(), 1, result.Bytes.size(), f);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        result.Bytes.clear();
        return result;
    }
    if (got > maxBytes) {
        result.Status = FileReadStatus::TooLong;
        result.Bytes.clear();
        return result;
    }
    result.Bytes.resize(got);
    result.Status = FileReadStatus::Read;
    return result;
}

bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Exclusive creation, so an unrelated file that happens to bear the temporary name is never touched.
    std::string temp;
    std::FILE* f = nullptr;
    for (int attempt = 0; attempt < 100 && f == nullptr; ++attempt) {
        temp = path + ".tmp" + (attempt == 0 ? std::string() : std::to_string(attempt));
        f = std::fopen(temp.c_str(), "wbx");
    }
    if (f == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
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
