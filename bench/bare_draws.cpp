// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bare_draws.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <random>

#include "bench/bench.h"
#include "document/mt19937.h"
#include "platform/stop_request.h"

namespace creaseby {
namespace {

volatile uint64_t generatorSink;

template <typename Engine>
BareDraws TimeDraws(uint64_t draws) {
    // Moduli like the engine's, read through a volatile so the compiler cannot turn them into constants.
    static const volatile uint32_t kModuli[16] = {25, 1000, 150, 100, 80, 10000, 200, 90,
                                                  10, 5,    6,   3,   50, 10,    100, 1000};
    uint32_t moduli[16];
    for (int i = 0; i < 16; ++i) moduli[i] = kModuli[i];
    Engine engine(kBenchSeed);
    uint64_t sum = 0;
    const auto start = std::chrono::steady_clock::now();
    // In blocks, so that a stop signal (Ctrl+C) is seen within a fraction of a second of a long loop; the
    // inner loop is the bare one.
    constexpr uint64_t kBlock = uint64_t{1} << 24;
    for (uint64_t from = 0; from < draws && !StopRequested(); from += kBlock) {
        const uint64_t to = std::min(draws, from + kBlock);
        for (uint64_t d = from; d < to; ++d) sum += static_cast<uint32_t>(engine()) % moduli[d & 15];
    }
    const auto stop = std::chrono::steady_clock::now();
    generatorSink = sum;
    return {std::chrono::duration<double>(stop - start).count(), sum};
}

}  // namespace

BareDraws TimeBareDraws(RandomSource::Generator generator, uint64_t draws) {
    return generator == RandomSource::Generator::Standard ? TimeDraws<std::mt19937>(draws)
                                                          : TimeDraws<Mt19937>(draws);
}

const char* GeneratorLabel(RandomSource::Generator generator) {
    return generator == RandomSource::Generator::Standard ? "std::mt19937" : "own generator";
}

BenchOutcome RunDrawBench(std::ostream& out, uint64_t draws) {
    const RandomSource::Generator order[] = {RandomSource::Generator::Standard, RandomSource::Generator::Own};
    BareDraws loops[2];
    for (int k = 0; k < 2; ++k) {
        loops[k] = TimeBareDraws(order[k], draws);
        char line[200];
        std::snprintf(line, sizeof line,
                      "bare loop  %llu draws  %-13s  %8.3f s  %11.0f draws/s  sum of values %llu",
                      static_cast<unsigned long long>(draws), GeneratorLabel(order[k]), loops[k].Seconds,
                      loops[k].Seconds > 0 ? static_cast<double>(draws) / loops[k].Seconds : 0.0,
                      static_cast<unsigned long long>(loops[k].Sum));
        out << line << '\n';
    }
    const bool same = loops[0].Sum == loops[1].Sum;
    char line[200];
    std::snprintf(line, sizeof line, "%s: %.2f times the draws/s of %s; %s", GeneratorLabel(order[1]),
                  loops[1].Seconds > 0 ? loops[0].Seconds / loops[1].Seconds : 0.0, GeneratorLabel(order[0]),
                  same ? "the same sum of values" : "the sums of values differ");
    out << line << '\n';
    return same ? BenchOutcome::Steady : BenchOutcome::GeneratorsDiffer;
}

}  // namespace creaseby
