// SPDX-License-Identifier: GPL-3.0-or-later
// The one source of chance: a Mersenne Twister (std::mt19937's sequence) taken modulo n.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>

#include "document/mt19937.h"

namespace creaseby {

class RandomSource {
public:
    // Which generator makes the values. Both give the same sequence; the standard library's is kept so
    // that the benchmark can measure the engine on it beside ours.
    enum class Generator { Own, Standard };

    // A fixed seed replaces the clock at every seeding point, so a whole session replays exactly.
    explicit RandomSource(std::optional<uint32_t> fixedSeed = std::nullopt) : fixedSeed_(fixedSeed) {
        Seed();
    }

    // Seeds from the clock, or with the fixed seed when one was given.
    void Seed();

    // An integer 0..n-1; n > 0.
    int32_t Random(int32_t n) {
        if (next_ == Mt19937State::kWords) NextBlock();
        return static_cast<int32_t>(block_.Values[next_++] % static_cast<uint32_t>(n));
    }

    // Counts the draws made, so the benchmark can time the bare generator for as many.
    uint64_t Draws() const { return taken_ + next_; }

    void SetFixedSeed(std::optional<uint32_t> seed) { fixedSeed_ = seed; }
    std::optional<uint32_t> FixedSeed() const { return fixedSeed_; }

    // Switches generator and seeds again, so the sequence starts over from the seeding point.
    void UseGenerator(Generator generator);
    Generator UsedGenerator() const { return generator_; }

private:
    // The next 624 values, from whichever generator is in use. The draws themselves take the same path
    // for both, so the two can be compared on the generators alone.
    void NextBlock();

    size_t next_ = Mt19937State::kWords;
    // The draws made are `taken_ + next_`: counted by whole blocks when a block starts and when seeding
    // leaves one, not one by one on every draw. (Unsigned, so that it can start at minus one block.)
    uint64_t taken_ = 0 - uint64_t{Mt19937State::kWords};
    Generator generator_ = Generator::Own;
    std::optional<uint32_t> fixedSeed_;
    Mt19937State::Block block_{};
    Mt19937State own_;
    std::mt19937 standard_;
};

// The seed from the CREASEBY_SEED setting, when it holds a number.
std::optional<uint32_t> SeedFromEnvironment();

}  // namespace creaseby
