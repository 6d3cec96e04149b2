// SPDX-License-Identifier: GPL-3.0-or-later
#include "forecast/forecast_request.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace creaseby {
namespace {

// A whole decimal number within [lowest, highest], nothing else.
std::optional<int64_t> WholeNumber(const std::string& text, int64_t lowest, int64_t highest) {
    // Eighteen digits fit in 64 bits, so strtoll cannot overflow on text let through here. Empty
    // text has to be refused because strtoll would read it as 0, which is a valid seed.
    if (text.empty() || text.size() > 18) return std::nullopt;
    // Signs, blanks and decimal points fail as well: "-1", "+5" and " 7" are refused, though
    // strtoll would accept all three.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || v < lowest || v > highest) return std::nullopt;
    return v;
}

}  // namespace

bool ParseForecastRequest(const std::vector<std::string>& words, ForecastRequest& r, std::string& error) {
    // Settings go into r as they are read, so a repeated setting keeps its last value, and after a
    // failure r still holds the words before the bad one.
    for (const std::string& word : words) {
        // Splits at the first '=', so a file name given to out= may itself contain one. A word
        // without '=' gets an empty value, which the number settings refuse with their own
        // message.
        size_t eq = word.find('=');
        const std::string key = eq == std::string::npos ? word : word.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
        if (key == "runs") {
            auto v = WholeNumber(value, 1, kMostForecastRuns);
            if (!v) {
                error = "The number of runs must be a whole number from 1 to 10,000,000.";
                return false;
            }
            r.Runs = *v;
        } else if (key == "threads") {
            auto v = WholeNumber(value, 1, kMostForecastThreads);
            if (!v) {
                error = "The number of threads must be a whole number from 1 to 256.";
                return false;
            }
            r.Threads = static_cast<int32_t>(*v);
        } else if (key == "seed") {
            auto v = WholeNumber(value, 0, 0xffffffffll);
            if (!v) {
                error = "The base seed must be a whole number from 0 to 4294967295.";
                return false;
            }
            r.Seed = static_cast<uint32_t>(*v);
        } else if (key == "shard") {
            size_t slash = value.find('/');
            auto n = slash == std::string::npos
                         ? std::nullopt
                         : WholeNumber(value.substr(slash + 1), 1, kMostForecastShards);
            // N is read before K because it sets K's upper bound: 3/4 passes and 4/4 fails. A
            // missing slash or a bad N leaves n empty, which leaves k empty too, so one test
            // covers every mistake.
            auto k = n ? WholeNumber(value.substr(0, slash), 0, *n - 1) : std::nullopt;
            if (!k) {
                error =
                    "A shard is written K/N, with N from 1 to 1000000 and K from 0 to N-1 (shard=0/4 is the "
                    "first "
                    "of four).";
                return false;
            }
            r.ShardIndex = static_cast<int32_t>(*k);
            r.ShardCount = static_cast<int32_t>(*n);
            r.Sharded = true;
        } else if (key == "out" && !value.empty()) {
            r.Out = value;
        } else if (key == "format" && (value == "json" || value == "table")) {
            r.Json = value == "json";
        } else {
            error = "'" + word +
                    "' is not a forecast setting (runs=N threads=N seed=S shard=K/N out=FILE format=json).";
            return false;
        }
    }
    // Checked after the loop so that out= may come before or after shard=. Sharded is set even by
    // shard=0/1, which therefore needs a file as well.
    if (r.Sharded && r.Out.empty()) {
        error = "A shard writes its tallies to a file: give out=FILE with shard=K/N.";
        return false;
    }
    return true;
}

uint32_t DefaultForecastSeed(std::optional<uint32_t> sessionSeed) {
    // Tests whether a seed is present, not its value, so a fixed seed of 0 is used. The clock
    // counts whole seconds, so two forecasts started within the same second get the same seed.
    return sessionSeed ? *sessionSeed : static_cast<uint32_t>(std::time(nullptr));
}

std::optional<ForecastShard> PlayForecast(const CCreaseby4Doc& doc, const ForecastSetup& setup,
                                          const ForecastRunOptions& options, std::string& refusal,
                                          ForecastProgress* progress) {
    // Emptied first so that text left from an earlier call cannot make a cancelled forecast look
    // refused.
    refusal.clear();
    auto plan = PlanForecast(doc, setup, refusal);
    if (!plan) return std::nullopt;
    auto tally = RunForecast(doc, *plan, setup, options, progress);
    if (!tally) return std::nullopt;
    return ForecastShard{HeaderOf(*plan, options), std::move(*tally)};
}

}  // namespace creaseby
