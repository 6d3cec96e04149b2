#include "forecast/shard_file.h"

#include <cstdio>
#include <set>

#include "document/file_io.h"
#include "forecast/json.h"

namespace creaseby {
namespace {

constexpr int64_t kShardFormat = 1;
// Far beyond the tallies of 25 teams over ten million runs.
constexpr size_t kLongestShardFile = 64u << 20;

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

std::string Hex(uint64_t v) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

bool Integer(const JsonValue* v, int64_t& out) {
    if (v == nullptr || v->Type != JsonValue::Kind::Integer) return false;
    out = v->Integer;
    return true;
}

bool IntegerArray(const JsonValue* v, std::vector<int64_t>& out) {
    if (v == nullptr || v->Type != JsonValue::Kind::Array) return false;
    for (const JsonValue& item : v->Items) {
        int64_t n;
        if (!Integer(&item, n)) return false;
        out.push_back(n);
    }
    return true;
}

// Pairs or triples of integers.
bool Rows(const JsonValue* v, size_t width, std::vector<std::vector<int64_t>>& out) {
    if (v == nullptr || v->Type != JsonValue::Kind::Array) return false;
    for (const JsonValue& item : v->Items) {
        std::vector<int64_t> row;
        if (!IntegerArray(&item, row) || row.size() != width) return false;
        out.push_back(row);
    }
    return true;
}

bool ReadHistogram(const JsonValue* v, Histogram& h) {
    std::vector<std::vector<int64_t>> rows;
    if (!Rows(v, 2, rows)) return false;
    for (const auto& row : rows) {
        if (row[1] < 0) return false;
        h[row[0]] += row[1];
    }
    return true;
}

}  // namespace

std::string ShardJson(const ForecastShard& shard) {
    const ForecastHeader& h = shard.Header;
    const ForecastTally& t = shard.Tally;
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
    for (const auto& [score, runs] : t.SeriesScores) {
        out += (first ? "[" : ", [") + std::to_string(score.first) + ", " + std::to_string(score.second) +
               ", " + std::to_string(runs) + "]";
        first = false;
    }
    out += "],\n  \"results\": " + IntegersJson(t.Results) +
           ",\n  \"first_innings\": " + HistogramJson(t.FirstInnings) + "\n}\n";
    return out;
}

std::optional<ForecastShard> ParseShard(const std::string& text) {
    auto root = ParseJson(text);
    if (!root || root->Type != JsonValue::Kind::Object) return std::nullopt;
    int64_t format = 0, matchType = 0, seed = 0, runs = 0, shard = 0, shards = 0, left = 0, total = 0,
            played = 0;
    const JsonValue* kind = root->Find("kind");
    const JsonValue* state = root->Find("state");
    if (!Integer(root->Find("creaseby_forecast_shard"), format) || format != kShardFormat ||
        kind == nullptr || kind->Type != JsonValue::Kind::Text || state == nullptr ||
        state->Type != JsonValue::Kind::Text || !Integer(root->Find("match_type"), matchType) ||
        !Integer(root->Find("seed"), seed) || !Integer(root->Find("runs"), runs) ||
        !Integer(root->Find("shard"), shard) || !Integer(root->Find("shards"), shards) ||
        !Integer(root->Find("matches_left"), left) || !Integer(root->Find("matches_total"), total) ||
        !Integer(root->Find("runs_played"), played))
        return std::nullopt;
    auto k = ForecastKindFromName(kind->Text);
    char* end = nullptr;
    unsigned long long fingerprint = std::strtoull(state->Text.c_str(), &end, 16);
    if (!k || state->Text.size() != 16 || *end != '\0' || seed < 0 || seed > 0xffffffffll || runs < 1 ||
        shards < 1 || shard < 0 || shard >= shards || played < 0 || played > runs)
        return std::nullopt;

    ForecastShard s;
    ForecastHeader& h = s.Header;
    h.Kind = *k;
    h.MatchType = static_cast<int32_t>(matchType);
    h.Fingerprint = fingerprint;
    h.Seed = static_cast<uint32_t>(seed);
    h.Runs = runs;
    h.ShardIndex = static_cast<int32_t>(shard);
    h.ShardCount = static_cast<int32_t>(shards);
    h.MatchesLeft = static_cast<int32_t>(left);
    h.MatchesTotal = static_cast<int32_t>(total);

    const JsonValue* teams = root->Find("teams");
    if (teams == nullptr || teams->Type != JsonValue::Kind::Array || teams->Items.size() > 25)
        return std::nullopt;
    const size_t n = teams->Items.size();
    s.Tally = ForecastTally(n);
    s.Tally.Runs = played;
    for (size_t i = 0; i < n; ++i) {
        const JsonValue& team = teams->Items[i];
        int64_t index;
        const JsonValue* name = team.Find("name");
        std::vector<int64_t> places;
        if (!Integer(team.Find("team"), index) || name == nullptr || name->Type != JsonValue::Kind::Text ||
            !IntegerArray(team.Find("places"), places) || places.size() != n ||
            !ReadHistogram(team.Find("points"), s.Tally.Teams[i].Points) ||
            !ReadHistogram(team.Find("wins"), s.Tally.Teams[i].Wins))
            return std::nullopt;
        h.Teams.push_back(static_cast<int32_t>(index));
        h.Names.push_back(name->Text);
        s.Tally.Teams[i].Places = places;
    }
    std::vector<std::vector<int64_t>> scores;
    std::vector<int64_t> results;
    if (!Rows(root->Find("series_scores"), 3, scores) || !IntegerArray(root->Find("results"), results) ||
        results.size() != kResultKinds || !ReadHistogram(root->Find("first_innings"), s.Tally.FirstInnings))
        return std::nullopt;
    for (const auto& row : scores)
        s.Tally.SeriesScores[{static_cast<int32_t>(row[0]), static_cast<int32_t>(row[1])}] += row[2];
    for (int r = 0; r < kResultKinds; ++r) s.Tally.Results[r] = results[r];
    return s;
}

std::optional<ForecastShard> MergeShardFiles(const std::vector<std::string>& paths, std::string& refusal) {
    std::optional<ForecastShard> merged;
    std::set<int32_t> seen;
    for (const std::string& path : paths) {
        FileContents file = ReadWholeFile(path, kLongestShardFile);
        if (file.Status != FileReadStatus::Read) {
            refusal = "Cannot read the forecast shard " + path + ".";
            return std::nullopt;
        }
        auto shard = ParseShard(std::string(file.Bytes.begin(), file.Bytes.end()));
        if (!shard) {
            refusal = path + " is not a forecast shard file.";
            return std::nullopt;
        }
        const ForecastHeader& h = shard->Header;
        if (merged) {
            const ForecastHeader& m = merged->Header;
            const char* differs = nullptr;
            if (h.Fingerprint != m.Fingerprint || h.Kind != m.Kind || h.Teams != m.Teams)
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
