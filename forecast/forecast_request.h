// SPDX-License-Identifier: GPL-3.0-or-later
// A forecast as asked for in words (runs=N threads=N seed=S shard=K/N out=FILE format=json), and playing
// it on the state of play.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forecast/forecast_run.h"
#include "forecast/shard_file.h"

namespace creaseby {

struct ForecastRequest {
    int64_t Runs = kDefaultForecastRuns;
    std::optional<int32_t> Threads;  // all cores when not given
    std::optional<uint32_t> Seed;    // the session's fixed seed, or the clock, when not given
    int32_t ShardIndex = 0;
    int32_t ShardCount = 1;
    bool Sharded = false;
    std::string Out;  // where the tallies go, when given
    bool Json = false;
};

// Each thread holds a copy of the document (over a megabyte): a limit well above any machine's cores.
inline constexpr int32_t kMostForecastThreads = 256;
inline constexpr int32_t kMostForecastShards = 1000000;

// The settings in words; false with the message in error for a word that is not one of them or a value
// out of range.
bool ParseForecastRequest(const std::vector<std::string>& words, ForecastRequest& request,
                          std::string& error);

// The base seed when none is asked for: the fixed seed of the session when it has one, so a scripted
// session replays; otherwise the clock.
uint32_t DefaultForecastSeed(std::optional<uint32_t> sessionSeed);

// Plans and plays the forecast on the document, which is only read; nothing when refused (refusal says
// why) or cancelled (refusal empty).
std::optional<ForecastShard> PlayForecast(const CCreaseby4Doc& doc, const ForecastSetup& setup,
                                          const ForecastRunOptions& options, std::string& refusal,
                                          ForecastProgress* progress = nullptr);

// Caption of the forecast's message boxes.
inline constexpr char kForecastCaption[] = "Forecast";

}  // namespace creaseby
