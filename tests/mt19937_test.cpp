// SPDX-License-Identifier: GPL-3.0-or-later
// Our Mersenne Twister must give std::mt19937's sequence for every seed: every saved result, every seeded
// match and the benchmark's signatures depend on it.
#include "document/mt19937.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "document/random.h"

namespace creaseby {
namespace {

constexpr int kLongRun = 10'000'000;

// The seeds whose runs are compared: the edges of the seed range, the default, and a few from the clock
// (each failure names its seed, so a clock seed that fails can be replayed).
std::vector<uint32_t> SeedsToCompare() {
    std::vector<uint32_t> seeds = {0u, 1u, 5489u, 0xffffffffu};
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    seeds.push_back(static_cast<uint32_t>(now));
    seeds.push_back(static_cast<uint32_t>(now >> 32) ^ 0x9e3779b9u);
    seeds.push_back(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return seeds;
}

TEST(Mt19937, TenMillionValuesEqualTheStandardGeneratorsForEachSeed) {
    for (uint32_t seed : SeedsToCompare()) {
        std::mt19937 standard(seed);
        Mt19937 own(seed);
        int firstDifference = -1;
        for (int i = 0; i < kLongRun && firstDifference < 0; ++i) {
            if (own() != standard()) firstDifference = i;
        }
        EXPECT_EQ(firstDifference, -1) << "seed " << seed;
    }
}

TEST(Mt19937, TheTenThousandthValueOfTheDefaultSeedIsTheStandardsCheckValue) {
    // The C++ standard fixes this value for std::mt19937 default-constructed.
    Mt19937 own;
    for (int i = 1; i < 10000; ++i) own();
    EXPECT_EQ(own(), 4123659995u);

    Mt19937 seeded(Mt19937State::kDefaultSeed);
    seeded.discard(9999);
    EXPECT_EQ(seeded(), 4123659995u);
}

TEST(Mt19937, DiscardSkipsAsManyValuesAcrossTheBlockEdges) {
    const unsigned long long counts[] = {0, 1, 623, 624, 625, 1247, 1248, 100000};
    for (unsigned long long count : counts) {
        std::mt19937 standard(20261218u);
        Mt19937 own(20261218u);
        own();
        standard();
        own.discard(count);
        standard.discard(count);
        for (int i = 0; i < 1300; ++i) ASSERT_EQ(own(), standard()) << "discard " << count << ", value " << i;
    }
}

TEST(Mt19937, SeedingAgainPartWayThroughABlockStartsTheSequenceOver) {
    Mt19937 own(7u);
    for (int i = 0; i < 1000; ++i) own();
    own.seed(42u);
    std::mt19937 standard(42u);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(own(), standard()) << i;
}

TEST(Mt19937, ACopyGoesOnWithTheSameValues) {
    // Parallel runs work on copies of the document, generator included.
    Mt19937 own(99u);
    for (int i = 0; i < 700; ++i) own();
    Mt19937 copy = own;
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(copy(), own()) << i;
}

TEST(Mt19937, ServesTheStandardDistributions) {
    static_assert(std::uniform_random_bit_generator<Mt19937>);
    Mt19937 own(3u);
    std::mt19937 standard(3u);
    std::uniform_int_distribution<int> die(1, 6);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(die(own), die(standard)) << i;
}

// Random(n) is the value taken modulo n, whichever generator makes it; a fixed seed replays it after
// every seeding point, and a change of generator starts again from the seed.
TEST(RandomSource, BothGeneratorsDrawTheStandardSequenceModuloN) {
    const int32_t moduli[] = {1, 2, 3, 6, 25, 100, 1000, 10000, 2147483647};
    for (RandomSource::Generator generator :
         {RandomSource::Generator::Own, RandomSource::Generator::Standard}) {
        RandomSource source(123456789u);
        source.UseGenerator(generator);
        EXPECT_EQ(source.UsedGenerator(), generator);
        EXPECT_EQ(source.Draws(), 0u);
        for (int pass = 0; pass < 2; ++pass) {
            std::mt19937 standard(123456789u);
            for (int i = 0; i < 3000; ++i) {
                const int32_t n = moduli[i % 9];
                const int32_t expected = static_cast<int32_t>(standard() % static_cast<uint32_t>(n));
                ASSERT_EQ(source.Random(n), expected)
                    << "generator " << static_cast<int>(generator) << ", pass " << pass << ", draw " << i;
            }
            EXPECT_EQ(source.Draws(), 3000u * (pass + 1));
            source.Seed();  // part-way through a block: its unread values are not counted as drawn
            EXPECT_EQ(source.Draws(), 3000u * (pass + 1));
        }
    }
}

TEST(RandomSource, SwitchingGeneratorPartWayStartsOverFromTheSeed) {
    RandomSource source(5u);
    for (int i = 0; i < 500; ++i) source.Random(1000);
    source.UseGenerator(RandomSource::Generator::Standard);
    std::mt19937 standard(5u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(source.Random(1 << 30), static_cast<int32_t>(standard() % (1u << 30)));
    source.UseGenerator(RandomSource::Generator::Own);
    standard.seed(5u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(source.Random(1 << 30), static_cast<int32_t>(standard() % (1u << 30)));
}

}  // namespace
}  // namespace creaseby
