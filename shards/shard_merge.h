// SPDX-License-Identifier: GPL-3.0-or-later
// Reading shard files and merging a complete set of them into one forecast.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forecast/shard_file.h"

namespace creaseby {

// The shard in the file, or nothing with the reason in refusal, naming the file (and the field at fault).
std::optional<ForecastShard> ReadShardFile(const std::string& path, std::string& refusal);

// Reads the files and adds their tallies; every file must be a shard of the same forecast (state, base
// seed, run count and number of shards), each shard there once and none missing. On failure, nothing with
// the reason in refusal, naming the file.
std::optional<ForecastShard> MergeShardFiles(const std::vector<std::string>& paths, std::string& refusal);

}  // namespace creaseby
