// SPDX-License-Identifier: GPL-3.0-or-later
#include "shards/shard_merge.h"

#include <filesystem>
#include <set>

#include "document/file_io.h"
#include "shards/shard_reader.h"

namespace creaseby {

std::optional<ForecastShard> ReadShardFile(const std::string& path, std::string& refusal) {
    // Only a regular file is read: a FIFO or a device would never end. It is read at the size it has, so
    // a small shard never costs the buffer of the longest.
    std::error_code error;
    FileContents file{FileReadStatus::Unreadable, {}};
    if (std::filesystem::is_regular_file(path, error)) {
        const uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size <= kLongestShardFile) file = ReadWholeFile(path, static_cast<size_t>(size));
    }
    if (file.Status != FileReadStatus::Read) {
        refusal = "Cannot read the forecast shard " + path + ".";
        return std::nullopt;
    }
    std::string problem;
    auto shard = ReadShard(std::string(file.Bytes.begin(), file.Bytes.end()), problem);
    if (!shard) {
        refusal = path + " is not a forecast shard file" + (problem.empty() ? "" : ": " + problem) + ".";
        return std::nullopt;
    }
    return shard;
}

std::optional<ForecastShard> MergeShardFiles(const std::vector<std::string>& paths, std::string& refusal) {
    std::optional<ForecastShard> merged;
    std::set<int32_t> seen;
    for (const std::string& path : paths) {
        auto shard = ReadShardFile(path, refusal);
        if (!shard) return std::nullopt;
        const ForecastHeader& h = shard->Header;
        if (merged) {
            const ForecastHeader& m = merged->Header;
            const char* differs = nullptr;
            // The fingerprint decides everything else the state gives; a shard that agrees on it and not
            // on them has been edited, and is of no forecast this one can be.
            if (h.Fingerprint != m.Fingerprint || h.Kind != m.Kind || h.Teams != m.Teams ||
                h.Names != m.Names || h.MatchType != m.MatchType || h.MatchesLeft != m.MatchesLeft ||
                h.MatchesTotal != m.MatchesTotal)
                differs = "another state of play";
            else if (h.Seed != m.Seed)
                differs = "another base seed";
            else if (h.Runs != m.Runs)
                differs = "another number of runs";
            else if (h.ShardCount != m.ShardCount)
                differs = "another number of shards";
            if (differs != nullptr) {
                refusal = path + " is a shard of a different forecast (" + differs + ").";
                return std::nullopt;
            }
        }
        if (!seen.insert(h.ShardIndex).second) {
            refusal = path + " repeats shard " + std::to_string(h.ShardIndex) + "/" +
                      std::to_string(h.ShardCount) + ".";
            return std::nullopt;
        }
        // Each shard holds at most its share of the runs, so the sums stay within the whole forecast's.
        if (!merged) {
            merged = std::move(shard);
        } else {
            merged->Tally.Add(shard->Tally);
        }
    }
    if (!merged) {
        refusal = "No forecast shards to merge.";
        return std::nullopt;
    }
    for (int32_t k = 0; k < merged->Header.ShardCount; ++k) {
        if (!seen.count(k)) {
            refusal = "Shard " + std::to_string(k) + "/" + std::to_string(merged->Header.ShardCount) +
                      " of the forecast is missing.";
            return std::nullopt;
        }
    }
    merged->Header.ShardIndex = 0;
    merged->Header.ShardCount = 1;
    return merged;
}

}  // namespace creaseby
