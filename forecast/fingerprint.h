// SPDX-License-Identifier: GPL-3.0-or-later
// A 64-bit FNV-1a hash fed values in little-endian byte order, so the same state hashes alike on every
// machine that runs a shard.
#pragma once

#include <cstdint>
#include <cstring>

namespace creaseby {

class Fingerprint {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 0x100000001b3ull;
        }
    }
    void Int(int64_t value) {
        auto v = static_cast<uint64_t>(value);
        for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(v >> (8 * i)));
    }
    void Real(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Int(static_cast<int64_t>(bits));
    }
    template <typename T, size_t N>
    void Ints(const T (&values)[N]) {
        for (const T& v : values) Int(v);
    }
    uint64_t Value() const { return hash_; }

private:
    void Byte(unsigned char b) { Bytes(&b, 1); }
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace creaseby
