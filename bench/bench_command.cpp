// SPDX-License-Identifier: GPL-3.0-or-later
// The `bench` command's words: which benchmark, and with which generator.
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "bench/bench.h"

namespace creaseby {
namespace {

constexpr uint64_t kDefaultDraws = 1'000'000'000;
// RunBenchCommand's refusal message spells this limit out in digits, so the two must change
// together.
constexpr uint64_t kMostDraws = 1'000'000'000'000;
constexpr const char* kUsage = "usage: bench [forecast] [generator=own|std|both] or bench draws [count=N]";

// from_chars accepts no leading space or plus sign, and the test on `stop` refuses trailing text:
// "10x" parses as 10 but stops before the end. `count` may already be overwritten when this
// returns false, so use it only after true.
bool ParseDrawCount(const std::string& text, uint64_t& count) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, count);
    return error == std::errc() && stop == end && count > 0 && count <= kMostDraws;
}

// Empty text means success, both here and in what RunBenchCommand returns.
std::string Problem(BenchOutcome outcome) {
    switch (outcome) {
        case BenchOutcome::Steady:
            return {};
        case BenchOutcome::Unsteady:
            return "the benchmark played different matches on a repeat run";
        case BenchOutcome::GeneratorsDiffer:
            return "the two generators gave different values";
    }
    return {};
}

}  // namespace

std::string RunBenchCommand(std::ostream& out, const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments[0] == "draws") {
        uint64_t count = kDefaultDraws;
        if (arguments.size() > 2) return kUsage;
        if (arguments.size() == 2) {
            const std::string& word = arguments[1];
            // rfind from position 0 is a prefix test. It must come first, because substr(6) throws
            // on a word shorter than six characters.
            if (word.rfind("count=", 0) != 0 || !ParseDrawCount(word.substr(6), count))
                return "bench draws: count must be a whole number from 1 to 1000000000000";
        }
        return Problem(RunDrawBench(out, count));
    }
    const bool forecast = !arguments.empty() && arguments[0] == "forecast";
    // Index of the optional generator word: 1 in `bench forecast generator=std`, 0 in `bench
    // generator=std`. A misspelt benchmark name is therefore read as a generator word and ends in
    // the usage text.
    const size_t first = forecast ? 1 : 0;
    using Generator = RandomSource::Generator;
    std::vector<Generator> generators = {Generator::Own};
    if (arguments.size() > first + 1) return kUsage;
    if (arguments.size() == first + 1) {
        const std::string& word = arguments[first];
        if (word == "generator=own") {
            generators = {Generator::Own};
        } else if (word == "generator=std") {
            generators = {Generator::Standard};
        } else if (word == "generator=both") {
            // Order matters: RunForecastBench takes the first generator as the base and reports
            // the second's speed as a multiple of it.
            generators = {Generator::Standard, Generator::Own};
        } else {
            return kUsage;
        }
    }
    if (forecast) {
        const BenchOutcome outcome = RunForecastBench(out, generators);
        return outcome == BenchOutcome::Unsteady ? "the forecast benchmark played different matches"
                                                 : Problem(outcome);
    }
    return Problem(RunBench(out, generators));
}

}  // namespace creaseby
