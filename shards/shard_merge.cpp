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

namespace {

// How a shard's forecast differs from another's, or nothing when they are of one forecast.
const char* HowForecastsDiffer(const ForecastHeader& h, const ForecastHeader& m) {
    // The fingerprint decides everything else the state gives; a shard that agrees on it and not on them
    // has been edited, and is of no forecast this one can be.
    if (h.Fingerprint != m.Fingerprint || h.Kind != m.Kind || h.Teams != m.Teams || h.Names != m.Names ||
        h.MatchType != m.MatchType || h.MatchesLeft != m.MatchesLeft || h.MatchesTotal != m.MatchesTotal)
        return "another state of play";
    if (h.Seed != m.Seed) return "another base seed";
    if (h.Runs != m.Runs) return "another number of runs";
    if (h.ShardCount != m.ShardCount) return "another number of shards";
    return nullptr;
}

}  // namespace

std::optional<ForecastShard> MergeShardFiles(const std::vector<std::string>& paths, std::string& refusal) {
    std::vector<ForecastShard> shards;
    for (const std::string& path : paths) {
        auto shard = ReadShardFile(path, refusal);
        if (!shard) return std::nullopt;
        shards.push_back(std::move(*shard));
    }
    // The forecast most shards agree on is the one merged (the first of equals); the first shard that
    // differs from it is the one named.
    size_t reference = 0, mostAgreeing = 0;
    for (size_t i = 0; i < shards.size(); ++i) {
        size_t agreeing = 0;
        for (const ForecastShard& other : shards)
            if (HowForecastsDiffer(other.Header, shards[i].Header) == nullptr) ++agreeing;
        if (agreeing > mostAgreeing) {
            mostAgreeing = agreeing;
            reference = i;
        }
    }
    for (size_t i = 0; i < shards.size(); ++i) {
        if (const char* differs = HowForecastsDiffer(shards[i].Header, shards[reference].Header)) {
            refusal = paths[i] + " is a shard of a different forecast (" + differs + ").";
            return std::nullopt;
        }
    }
    std::optional<ForecastShard> merged;
    std::set<int32_t> seen;
    for (size_t i = 0; i < shards.size(); ++i) {
        ForecastShard& shard = shards[i];
        const ForecastHeader& h = shard.Header;
        if (!seen.insert(h.ShardIndex).second) {
            refusal = paths[i] + " repeats shard " + std::to_string(h.ShardIndex) + "/" +
                      std::to_string(h.ShardCount) + ".";
            return std::nullopt;
        }
        // Each shard holds at most its share of the runs, so the sums stay within the whole forecast's.
        if (!merged) {
            merged = std::move(shard);
        } else {
            merged->Tally.Add(shard.Tally);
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
