// SPDX-License-Identifier: GPL-3.0-or-later
#include "shards/shard_reader.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "forecast/forecast_plan.h"
#include "forecast/forecast_request.h"
#include "forecast/forecast_run.h"
#include "shards/shard_checks.h"
#include "tables/capacities.h"

namespace creaseby {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

constexpr int64_t kMostInt32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMostInt64 = std::numeric_limits<int64_t>::max();
// A team's name as a forecast shows it: the data file's 24 bytes, each at most three bytes of UTF-8.
constexpr size_t kLongestTeamName = 3 * (kTeamNameSize - 1);

std::string Indexed(const std::string& field, size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// The fields of one object, each read once by the handler its key names.
using FieldHandlers =
    std::vector<std::pair<std::string_view, std::function<bool(element, const std::string&)>>>;

class ShardReader {
public:
    explicit ShardReader(std::string& problem) : problem_(problem) {}

    bool Fail(const std::string& field, const std::string& what) {
        problem_ = field + " " + what;
        return false;
    }

    bool Whole(element e, const std::string& field, int64_t lowest, int64_t highest, int64_t& out) {
        if (e.type() == element_type::UINT64)
            return Fail(field, "is " + std::to_string(e.get_uint64().value_unsafe()) + ", outside " +
                                   std::to_string(lowest) + " to " + std::to_string(highest));
        if (e.type() != element_type::INT64) return Fail(field, "must be a whole number");
        const int64_t v = e.get_int64().value_unsafe();
        if (v < lowest || v > highest)
            return Fail(field, "is " + std::to_string(v) + ", outside " + std::to_string(lowest) + " to " +
                                   std::to_string(highest));
        out = v;
        return true;
    }

    template <typename T>
    bool Whole(element e, const std::string& field, int64_t lowest, int64_t highest, T& out) {
        int64_t v = 0;
        if (!Whole(e, field, lowest, highest, v)) return false;
        out = static_cast<T>(v);
        return true;
    }

    bool Text(element e, const std::string& field, std::string& out) {
        std::string_view text;
        if (e.get_string().get(text)) return Fail(field, "must be a text");
        out.assign(text.begin(), text.end());
        return true;
    }

    bool List(element e, const std::string& field, simdjson::dom::array& out) {
        if (e.get_array().get(out)) return Fail(field, "must be a list");
        return true;
    }

    // A list of exactly count whole numbers within [lowest, highest].
    bool Numbers(element e, const std::string& field, size_t count, int64_t lowest, int64_t highest,
                 std::vector<int64_t>& out) {
        simdjson::dom::array items;
        if (!List(e, field, items)) return false;
        if (items.size() != count)
            return Fail(field, "must be a list of " + std::to_string(count) + " numbers");
        size_t i = 0;
        for (element item : items) {
            int64_t v = 0;
            if (!Whole(item, Indexed(field, i++), lowest, highest, v)) return false;
            out.push_back(v);
        }
        return true;
    }

    // Pairs [value, runs], each value once; the runs of a value are at least one, as the writer leaves them.
    bool ReadHistogram(element e, const std::string& field, Histogram& h) {
        simdjson::dom::array rows;
        if (!List(e, field, rows)) return false;
        size_t i = 0;
        for (element row : rows) {
            std::vector<int64_t> pair;
            const std::string name = Indexed(field, i++);
            simdjson::dom::array items;
            if (!List(row, name, items)) return false;
            if (items.size() != 2) return Fail(name, "must be a pair [value, runs]");
            int64_t value = 0, runs = 0;
            if (!Whole(items.at(0).value_unsafe(), name + "[0]", -kMostInt64, kMostInt64, value) ||
                !Whole(items.at(1).value_unsafe(), name + "[1]", 1, kMostInt64, runs))
                return false;
            if (!h.emplace(value, runs).second)
                return Fail(field, "gives the value " + std::to_string(value) + " twice");
        }
        return true;
    }

    bool ReadSeriesScores(element e, const std::string& field, ForecastTally& t) {
        simdjson::dom::array rows;
        if (!List(e, field, rows)) return false;
        size_t i = 0;
        for (element row : rows) {
            const std::string name = Indexed(field, i++);
            simdjson::dom::array items;
            if (!List(row, name, items)) return false;
            if (items.size() != 3) return Fail(name, "must be a triple [wins, wins, runs]");
            int32_t first = 0, second = 0;
            int64_t runs = 0;
            if (!Whole(items.at(0).value_unsafe(), name + "[0]", 0, kMostInt32, first) ||
                !Whole(items.at(1).value_unsafe(), name + "[1]", 0, kMostInt32, second) ||
                !Whole(items.at(2).value_unsafe(), name + "[2]", 1, kMostInt64, runs))
                return false;
            if (!t.SeriesScores.emplace(std::make_pair(first, second), runs).second)
                return Fail(field, "gives the score " + std::to_string(first) + "-" + std::to_string(second) +
                                       " twice");
        }
        return true;
    }

    // Every field of the object through its handler, once each; a key without one is not of the layout.
    bool Fields(element e, const std::string& field, const FieldHandlers& handlers) {
        simdjson::dom::object object;
        if (e.get_object().get(object)) return Fail(field, "must be an object");
        std::set<std::string_view> seen;
        const std::string prefix = field.empty() ? "" : field + ".";
        for (const simdjson::dom::key_value_pair& member : object) {
            const std::string name = prefix + std::string(member.key);
            auto handler = std::find_if(handlers.begin(), handlers.end(),
                                        [&](const auto& h) { return h.first == member.key; });
            if (handler == handlers.end()) return Fail(name, "is not a field of a forecast shard");
            if (!seen.insert(handler->first).second) return Fail(name, "is given twice");
            if (!handler->second(member.value, name)) return false;
        }
        for (const auto& [key, handler] : handlers)
            if (!seen.count(key)) return Fail(prefix + std::string(key), "is missing");
        return true;
    }

    bool ReadTeam(element e, const std::string& field, size_t teams, ForecastShard& s) {
        int32_t index = 0;
        std::string name;
        TeamTally tally;
        const FieldHandlers handlers = {
            {"team", [&](element v, const std::string& f) { return Whole(v, f, 0, kMaxTeams - 1, index); }},
            {"name",
             [&](element v, const std::string& f) {
                 if (!Text(v, f, name)) return false;
                 if (name.size() > kLongestTeamName)
                     return Fail(
                         f, "is longer than any team name (" + std::to_string(kLongestTeamName) + " bytes)");
                 if (name.find('\0') != std::string::npos) return Fail(f, "holds a NUL character");
                 return true;
             }},
            {"places",
             [&](element v, const std::string& f) {
                 return Numbers(v, f, teams, 0, kMostInt64, tally.Places);
             }},
            {"points", [&](element v, const std::string& f) { return ReadHistogram(v, f, tally.Points); }},
            {"wins", [&](element v, const std::string& f) { return ReadHistogram(v, f, tally.Wins); }},
        };
        if (!Fields(e, field, handlers)) return false;
        s.Header.Teams.push_back(index);
        s.Header.Names.push_back(name);
        s.Tally.Teams.push_back(std::move(tally));
        return true;
    }

    bool ReadTeams(element e, const std::string& field, ForecastShard& s) {
        simdjson::dom::array teams;
        if (!List(e, field, teams)) return false;
        if (teams.size() > static_cast<size_t>(kMaxTeams))
            return Fail(field, "holds " + std::to_string(teams.size()) + " teams, more than the " +
                                   std::to_string(kMaxTeams) + " a data file can");
        s.Tally.Teams.clear();
        size_t i = 0;
        for (element team : teams)
            if (!ReadTeam(team, Indexed(field, i++), teams.size(), s)) return false;
        return true;
    }

    bool ReadState(element e, const std::string& field, uint64_t& out) {
        std::string text;
        if (!Text(e, field, text)) return false;
        uint64_t v = 0;
        for (char c : text) {
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return Fail(field, "must be 16 hexadecimal digits");
            v = v << 4 | static_cast<uint64_t>(digit);
        }
        if (text.size() != 16) return Fail(field, "must be 16 hexadecimal digits");
        out = v;
        return true;
    }

    bool ReadKind(element e, const std::string& field, ForecastKind& out) {
        std::string text;
        if (!Text(e, field, text)) return false;
        auto kind = ForecastKindFromName(text);
        if (!kind) return Fail(field, "must be championship, series or next-match");
        out = *kind;
        return true;
    }

    // The whole file; the format field decides whether it is a shard at all.
    std::optional<ForecastShard> Read(element root) {
        simdjson::dom::object object;
        element format;
        if (root.get_object().get(object) || object.at_key("creaseby_forecast_shard").get(format))
            return std::nullopt;
        ForecastShard s;
        ForecastHeader& h = s.Header;
        std::vector<int64_t> results;
        const FieldHandlers handlers = {
            {"creaseby_forecast_shard",
             [&](element v, const std::string& f) {
                 int64_t n = 0;
                 if (v.get_int64().get(n) || n != kShardFormat)
                     return Fail(
                         f, "must be " + std::to_string(kShardFormat) + ", the layout this program reads");
                 return true;
             }},
            {"kind", [&](element v, const std::string& f) { return ReadKind(v, f, h.Kind); }},
            {"match_type",
             [&](element v, const std::string& f) { return Whole(v, f, 0, TestMatch, h.MatchType); }},
            {"state", [&](element v, const std::string& f) { return ReadState(v, f, h.Fingerprint); }},
            {"seed", [&](element v, const std::string& f) { return Whole(v, f, 0, 0xffffffffll, h.Seed); }},
            {"runs",
             [&](element v, const std::string& f) { return Whole(v, f, 1, kMostForecastRuns, h.Runs); }},
            {"shard",
             [&](element v, const std::string& f) {
                 return Whole(v, f, 0, kMostForecastShards - 1, h.ShardIndex);
             }},
            {"shards",
             [&](element v, const std::string& f) {
                 return Whole(v, f, 1, kMostForecastShards, h.ShardCount);
             }},
            {"matches_left",
             [&](element v, const std::string& f) { return Whole(v, f, 0, kMostInt32, h.MatchesLeft); }},
            {"matches_total",
             [&](element v, const std::string& f) {
                 return Whole(v, f, std::numeric_limits<int32_t>::min(), kMostInt32, h.MatchesTotal);
             }},
            {"runs_played",
             [&](element v, const std::string& f) {
                 return Whole(v, f, 0, kMostForecastRuns, s.Tally.Runs);
             }},
            {"teams", [&](element v, const std::string& f) { return ReadTeams(v, f, s); }},
            {"series_scores",
             [&](element v, const std::string& f) { return ReadSeriesScores(v, f, s.Tally); }},
            {"results",
             [&](element v, const std::string& f) {
                 return Numbers(v, f, kResultKinds, 0, kMostInt64, results);
             }},
            {"first_innings",
             [&](element v, const std::string& f) { return ReadHistogram(v, f, s.Tally.FirstInnings); }},
        };
        if (!Fields(root, "", handlers)) return std::nullopt;
        for (int r = 0; r < kResultKinds; ++r) s.Tally.Results[r] = results[r];
        if (!CheckShardContents(s, problem_)) return std::nullopt;
        return s;
    }

private:
    std::string& problem_;
};

}  // namespace

std::optional<ForecastShard> ReadShard(const std::string& text, std::string& problem) {
    problem.clear();
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(text);
    element root;
    if (const auto error = parser.parse(padded).get(root)) {
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
            problem = "the file is empty";
        } else if (text.starts_with("\xEF\xBB\xBF")) {
            problem = "it starts with a byte-order mark, which a shard file never has";
        } else {
            problem = std::string("it is not JSON (") + simdjson::error_message(error) + ")";
        }
        return std::nullopt;
    }
    ShardReader reader(problem);
    return reader.Read(root);
}

std::optional<ForecastShard> ParseShard(const std::string& text) {
    std::string problem;
    return ReadShard(text, problem);
}

}  // namespace creaseby
