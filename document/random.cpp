// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/random.h"

#include <cstdlib>
#include <ctime>

namespace creaseby {

// Supplies blocks of values for Random to draw from and keeps the count of draws right across
// seeding. Seeding marks the block as spent, so the next draw calls NextBlock, which refills it
// from the generator in use.
void RandomSource::Seed() {
    const uint32_t seed = fixedSeed_ ? *fixedSeed_ : static_cast<uint32_t>(std::time(nullptr));
    if (generator_ == Generator::Standard) {
        standard_.seed(seed);
    } else {
        own_.Seed(seed);
    }
    // Leaves taken_ + next_ unchanged: after 10 draws from a block, taken_ falls by 614 while
    // next_ rises from 10 to 624.
    taken_ += next_ - Mt19937State::kWords;  // the rest of the block is never drawn
    next_ = Mt19937State::kWords;
}

void RandomSource::UseGenerator(Generator generator) {
    generator_ = generator;
    Seed();
}

void RandomSource::NextBlock() {
    if (generator_ == Generator::Standard) {
        for (uint32_t& value : block_.Values) value = static_cast<uint32_t>(standard_());
    } else {
        own_.NextBlock(block_);
    }
    taken_ += next_;
    next_ = 0;
}

std::optional<uint32_t> SeedFromEnvironment() {
    const char* text = std::getenv("CREASEBY_SEED");
    if (text == nullptr || *text == '\0') return std::nullopt;
    char* end = nullptr;
    unsigned long value = std::strtoul(text, &end, 10);
    // Refuses "12x", and also text with no digits, for which strtoul leaves end at the start.
    if (*end != '\0') return std::nullopt;
    return static_cast<uint32_t>(value);
}

}  // namespace creaseby
