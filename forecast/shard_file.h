// SPDX-License-Identifier: GPL-3.0-or-later
// A shard's partial tallies, and the JSON file they are written to. The shards library reads such files
// back, checks them and merges a complete set into one forecast.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "forecast/report.h"
#include "forecast/tally.h"

namespace creaseby {

struct ForecastShard {
    ForecastHeader Header;
    ForecastTally Tally;
};

// The number the file's first field carries, so a later layout is never read as this one.
inline constexpr int64_t kShardFormat = 1;
// Far beyond the tallies of 25 teams over ten million runs.
inline constexpr size_t kLongestShardFile = 64u << 20;

std::string ShardJson(const ForecastShard& shard);

}  // namespace creaseby
