// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/mt19937.h"

#include <cstring>

namespace creaseby {
namespace {

constexpr size_t kShift = 397;
constexpr uint32_t kUpperBit = 0x80000000u;
constexpr uint32_t kLowerBits = 0x7fffffffu;
constexpr uint32_t kTwistMatrix = 0x9908b0dfu;
constexpr uint32_t kSeedMultiplier = 1812433253u;

// One word of the twist. The matrix is applied through a mask made from the low bit, not through a
// branch on it: the bit is random, so a branch would mispredict on about every other word.
inline uint32_t Twisted(uint32_t partner, uint32_t word, uint32_t nextWord) {
    const uint32_t joined = (word & kUpperBit) | (nextWord & kLowerBits);
    return partner ^ (joined >> 1) ^ ((0u - (joined & 1u)) & kTwistMatrix);
}

inline uint32_t Tempered(uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

}  // namespace

void Mt19937State::Seed(uint32_t seed) {
    words_[0] = seed;
    for (size_t i = 1; i < kWords; ++i) {
        const uint32_t previous = words_[i - 1];
        words_[i] = kSeedMultiplier * (previous ^ (previous >> 30)) + static_cast<uint32_t>(i);
    }
}

void Mt19937State::NextBlock(Block& out) {
    // Runs without wrap-around, so that each loop reads only words it does not write: the first 227 words
    // take their partner 397 words on in the old state, the rest from words already twisted, and the last
    // word's neighbour is the new first word. The first run is split at a multiple of eight words so that
    // the compiler's cheapest vectorising (GCC at -O2) takes it without a scalar remainder loop.
    constexpr size_t kOldPartners = kWords - kShift;
    constexpr size_t kOldPartnersInBlocks = kOldPartners / 8 * 8;
    auto twist = [this](size_t i, size_t partner) {
        words_[i] = Twisted(words_[partner], words_[i], words_[i + 1]);
    };
    for (size_t i = 0; i < kOldPartnersInBlocks; ++i) twist(i, i + kShift);
    for (size_t i = kOldPartnersInBlocks; i < kOldPartners; ++i) twist(i, i + kShift);
    for (size_t i = kOldPartners; i < kWords - 1; ++i) twist(i, i - kOldPartners);
    words_[kWords - 1] = Twisted(words_[kShift - 1], words_[kWords - 1], words_[0]);

    // Tempered in place after a copy: a loop from the state into `out` would have to allow for the two
    // overlapping, and GCC at -O2 does not vectorise a loop that needs that checked.
    std::memcpy(out.Values, words_, sizeof words_);
    for (uint32_t& value : out.Values) value = Tempered(value);
}

void Mt19937::discard(unsigned long long count) {
    while (count > 0) {
        if (next_ == Mt19937State::kWords) {
            state_.NextBlock(block_);
            next_ = 0;
        }
        const size_t left = Mt19937State::kWords - next_;
        const size_t step = count < left ? static_cast<size_t>(count) : left;
        next_ += step;
        count -= step;
    }
}

}  // namespace creaseby
