// SPDX-License-Identifier: GPL-3.0-or-later
// Little-endian writer and reader for the binary files, field by field, whatever the compiler's layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace creaseby {

// Appends to a byte buffer; the buffer becomes the file image.
class LeWriter {
public:
    explicit LeWriter(std::vector<uint8_t>& out) : out_(out) {}

    void U32(uint32_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F64(double v);
    void Bytes(const void* data, size_t n);
    void Zeros(size_t n) { out_.insert(out_.end(), n, uint8_t{0}); }
    template <size_t N>
    void Text(const char (&field)[N]) {
        Bytes(field, N);
    }

    size_t Size() const { return out_.size(); }

private:
    std::vector<uint8_t>& out_;
};

// Reads from a byte buffer. Reading past the end yields zeros and clears Good(), so a caller checks once.
class LeReader {
public:
    LeReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    double F64();
    void Bytes(void* dst, size_t n);
    void Skip(size_t n);
    template <size_t N>
    void Text(char (&field)[N]) {
        Bytes(field, N);
    }

    bool Good() const { return good_; }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }

private:
    bool Take(size_t n);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool good_ = true;
};

// True when the fixed text field holds a NUL, so it can be read as a C string.
bool IsTerminated(const char* field, size_t size);

}  // namespace creaseby
