// SPDX-License-Identifier: GPL-3.0-or-later
// A scratch folder per test, removed afterwards, and whole-file helpers for the file-format tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace creaseby::testing {

// Gives a running test a folder of its own and handles whole files as byte vectors. TempDir names
// the folder after the test, empties it on creation and removes it at the end of its scope.
// ReadBytes and WriteBytes carry a file to and from memory, where the remaining helpers read or
// change little-endian fields by offset.
class TempDir {
public:
    TempDir() {
        // Null outside a running test, so a TempDir cannot be a global.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = std::string("creaseby-") + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(::getpid());
        path_ = std::filesystem::temp_directory_path() / leaf;
        // Clears what an earlier run may have left. A second TempDir in the same test gets the
        // same path and so empties the first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload does not throw on a file system error, which would end the
        // program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Two copies would both remove the same folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename());
        // directory_iterator gives no particular order.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    // A file that cannot be opened reads as an empty vector.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline int32_t I32At(const std::vector<uint8_t>& b, size_t offset) {
    uint32_t v = 0;
    // Built byte by byte, so the host's byte order does not matter: 01 02 00 00 gives 513. at()
    // throws past the end.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b.at(offset + i)) << (8 * i);
    return static_cast<int32_t>(v);
}

inline void PutI32(std::vector<uint8_t>& b, size_t offset, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    // The reverse of I32At; it overwrites bytes in place and does not lengthen the vector.
    for (int i = 0; i < 4; ++i) b.at(offset + i) = static_cast<uint8_t>(v >> (8 * i));
}

inline double F64At(const std::vector<uint8_t>& b, size_t offset) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(b.at(offset + i)) << (8 * i);
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

inline std::string TextAt(const std::vector<uint8_t>& b, size_t offset, size_t size) {
    // Not range-checked: offset + size must lie within b. Without a NUL the whole field is
    // returned.
    std::string s(reinterpret_cast<const char*>(b.data() + offset), size);
    return s.substr(0, s.find('\0'));
}

}  // namespace creaseby::testing
