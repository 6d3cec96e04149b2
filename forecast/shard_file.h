// A shard's partial tallies as JSON, and the merge of a complete set of shards into one forecast.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forecast/report.h"
#include "forecast/tally.h"

namespace creaseby {

struct ForecastShard {
    ForecastHeader Header;
    ForecastTally Tally;
};

std::string ShardJson(const ForecastShard& shard);

// The shard in the text, or nothing when the text is not a shard file of ours.
std::optional<ForecastShard> ParseShard(const std::string& text);

// Reads the files and adds their tallies; every file must be a shard of the same forecast (state, base
// seed, run count and number of shards), each shard there once and none missing. On failure, nothing with
// the reason in refusal, naming the file.
std::optional<ForecastShard> MergeShardFiles(const std::vector<std::string>& paths, std::string& refusal);

}  // namespace creaseby
