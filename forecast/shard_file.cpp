// SPDX-License-Identifier: GPL-3.0-or-later
#include "forecast/shard_file.h"

#include <cstdio>

#include "forecast/json.h"

namespace creaseby {
namespace {

// Writes one forecast shard as JSON text by plain string concatenation, in a fixed field order.
// ShardJson takes the header and tallies and leaves maps and number sequences to small helpers.
// Histograms are ordered maps, so their pairs come out by rising value and equal shards give
// identical text, which lets a shard be checked by writing it again and comparing.
std::string HistogramJson(const Histogram& h) {
    std::string out = "[";
    bool first = true;
    for (const auto& [value, runs] : h) {
        out += (first ? "[" : ", [") + std::to_string(value) + ", " + std::to_string(runs) + "]";
        first = false;
    }
    return out + "]";
}

template <typename T>
std::string IntegersJson(const T& values) {
    std::string out = "[";
    bool first = true;
    for (auto v : values) {
        out += (first ? "" : ", ") + std::to_string(v);
        first = false;
    }
    return out + "]";
}

// Sixteen digits, zero-padded, plus the terminator fit the buffer: 255 gives "00000000000000ff".
// The fingerprint travels as a string because many JSON readers hold numbers as doubles, which are
// exact only up to 2^53.
std::string Hex(uint64_t v) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

}  // namespace

std::string ShardJson(const ForecastShard& shard) {
    const ForecastHeader& h = shard.Header;
    const ForecastTally& t = shard.Tally;
    // "runs" is the size of the whole forecast, while "runs_played" further down is what this
    // shard's tally holds.
    std::string out =
        "{\n  \"creaseby_forecast_shard\": " + std::to_string(kShardFormat) +
        ",\n  \"kind\": " + JsonText(ForecastKindName(h.Kind)) +
        ",\n  \"match_type\": " + std::to_string(h.MatchType) +
        ",\n  \"state\": " + JsonText(Hex(h.Fingerprint)) + ",\n  \"seed\": " + std::to_string(h.Seed) +
        ",\n  \"runs\": " + std::to_string(h.Runs) + ",\n  \"shard\": " + std::to_string(h.ShardIndex) +
        ",\n  \"shards\": " + std::to_string(h.ShardCount) +
        ",\n  \"matches_left\": " + std::to_string(h.MatchesLeft) +
        ",\n  \"matches_total\": " + std::to_string(h.MatchesTotal) +
        ",\n  \"runs_played\": " + std::to_string(t.Runs) + ",\n  \"teams\": [";
    // Names and tallies are matched to teams by position, so h.Names and t.Teams must be at least
    // as long as h.Teams.
    for (size_t i = 0; i < h.Teams.size(); ++i) {
        const TeamTally& team = t.Teams[i];
        out += std::string(i == 0 ? "\n    " : ",\n    ") + "{\"team\": " + std::to_string(h.Teams[i]) +
               ", \"name\": " + JsonText(h.Names[i]) + ", \"places\": " + IntegersJson(team.Places) +
               ", \"points\": " + HistogramJson(team.Points) + ", \"wins\": " + HistogramJson(team.Wins) +
               "}";
    }
    out += h.Teams.empty() ? "]" : "\n  ]";
    out += ",\n  \"series_scores\": [";
    bool first = true;
    // Each score is a flat triple: 2 wins to 1 in 500 runs becomes [2, 1, 500].
    for (const auto& [score, runs] : t.SeriesScores) {
        out += (first ? "[" : ", [") + std::to_string(score.first) + ", " + std::to_string(score.second) +
               ", " + std::to_string(runs) + "]";
        first = false;
    }
    out += "],\n  \"results\": " + IntegersJson(t.Results) +
           ",\n  \"first_innings\": " + HistogramJson(t.FirstInnings) + "\n}\n";
    return out;
}

}  // namespace creaseby
