// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/binary_io.h"

#include <bit>
#include <cstring>

namespace creaseby {

// Shifting the value instead of copying its memory fixes the byte order on each host: 0x01020304
// is appended as 04 03 02 01.
void LeWriter::U32(uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(v >> shift));
}

void LeWriter::F64(double v) {
    uint64_t bits = std::bit_cast<uint64_t>(v);
    for (int shift = 0; shift < 64; shift += 8) out_.push_back(static_cast<uint8_t>(bits >> shift));
}

void LeWriter::Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), p, p + n);
}

bool LeReader::Take(size_t n) {
    // Every read passes through here before pos_ moves, so pos_ never exceeds size_ and the
    // subtraction cannot wrap, whereas pos_ + n could overflow for a huge n. A failure sticks:
    // later reads fail too, even short ones that would still fit.
    if (!good_ || n > size_ - pos_) {
        good_ = false;
        return false;
    }
    return true;
}

uint32_t LeReader::U32() {
    if (!Take(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return v;
}

double LeReader::F64() {
    if (!Take(8)) return 0.0;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 8;
    return std::bit_cast<double>(bits);
}

void LeReader::Bytes(void* dst, size_t n) {
    if (!Take(n)) {
        std::memset(dst, 0, n);
        return;
    }
    std::memcpy(dst, data_ + pos_, n);
    pos_ += n;
}

void LeReader::Skip(size_t n) {
    if (Take(n)) pos_ += n;
}

// The search stops at size, so a field filled to its last byte is not read beyond its end.
bool IsTerminated(const char* field, size_t size) {
    return std::memchr(field, '\0', size) != nullptr;
}

}  // namespace creaseby
