// The one source of chance: the standard generator taken modulo n.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace creaseby {

class RandomSource {
public:
    // A fixed seed replaces the clock at every seeding point, so a whole session replays exactly.
    explicit RandomSource(std::optional<uint32_t> fixedSeed = std::nullopt) : fixedSeed_(fixedSeed) {
        Seed();
    }

    // Seeds from the clock, or with the fixed seed when one was given.
    void Seed();

    // An integer 0..n-1; n > 0.
    int32_t Random(int32_t n) {
        ++draws_;
        return static_cast<int32_t>(static_cast<uint32_t>(engine_()) % static_cast<uint32_t>(n));
    }

    // Counts the draws made, so the benchmark can time the bare generator for as many.
    uint64_t Draws() const { return draws_; }

    void SetFixedSeed(std::optional<uint32_t> seed) { fixedSeed_ = seed; }
    std::optional<uint32_t> FixedSeed() const { return fixedSeed_; }

private:
    std::mt19937 engine_;
    std::optional<uint32_t> fixedSeed_;
    uint64_t draws_ = 0;
};

// The seed from the CREASEBY_SEED setting, when it holds a number.
std::optional<uint32_t> SeedFromEnvironment();

}  // namespace creaseby
