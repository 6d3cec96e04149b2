// SPDX-License-Identifier: GPL-3.0-or-later
// The 32-bit Mersenne Twister, giving for every seed exactly the sequence of std::mt19937 (the same seeding,
// state words and tempering), with a twist that the compiler can vectorise.
#pragma once

#include <cstddef>
#include <cstdint>

namespace creaseby {

// The generator's 624 state words; each twist turns them into the next 624 values at once.
class Mt19937State {
public:
    static constexpr size_t kWords = 624;
    static constexpr uint32_t kDefaultSeed = 5489u;
    struct Block {
        uint32_t Values[kWords];
    };

    explicit Mt19937State(uint32_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(uint32_t seed);

    // Twists the state and writes the next 624 values of the sequence, tempered, into `out`.
    void NextBlock(Block& out);

private:
    uint32_t words_[kWords];
};

// The sequence one value at a time, as a standard random bit generator.
class Mt19937 {
public:
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }

    explicit Mt19937(uint32_t value = Mt19937State::kDefaultSeed) { seed(value); }

    void seed(uint32_t value) {
        state_.Seed(value);
        next_ = Mt19937State::kWords;
    }

    result_type operator()() {
        if (next_ == Mt19937State::kWords) {
            state_.NextBlock(block_);
            next_ = 0;
        }
        return block_.Values[next_++];
    }

    void discard(unsigned long long count);

private:
    Mt19937State state_;
    Mt19937State::Block block_{};
    size_t next_ = Mt19937State::kWords;
};

}  // namespace creaseby
