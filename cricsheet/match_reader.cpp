// SPDX-License-Identifier: GPL-3.0-or-later
#include "cricsheet/match_reader.h"

#include <simdjson.h>

#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cricsheet/calendar_date.h"

namespace creaseby::cricsheet {

static_assert(kReadPadding >= simdjson::SIMDJSON_PADDING);

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;
using Field = simdjson::simdjson_result<element>;

// A count from a number that may be written as an integer or, in some files, with a decimal point (".0").
// No count in a match file is negative, fractional or anywhere near a million: such a count marks the file
// damaged, and a large one is held to that range, so that no sum of them can overflow.
constexpr int64_t kLargestCount = 1'000'000;

// Reads the count at field into value: 0 when the key is absent; false when it is there but not a whole
// number of 0 or more.
template <typename Value>
bool ReadCount(Value&& field, int64_t& value) {
    value = 0;
    if (field.error() == simdjson::NO_SUCH_FIELD) return true;
    int64_t whole = 0;
    double real = 0;
    if (!field.get_int64().get(whole)) {
        if (whole < 0) return false;
    } else if (!field.get_uint64().error()) {
        whole = kLargestCount;  // beyond int64: held to the range like any large count
    } else {
        if (field.get_double().get(real) || !std::isfinite(real) || real < 0 || real != std::floor(real))
            return false;
        whole = real >= kLargestCount ? kLargestCount : static_cast<int64_t>(real);
    }
    value = whole > kLargestCount ? kLargestCount : whole;
    return true;
}

std::string DamagedCount(std::string_view key) {
    return "a count that is not a whole number of 0 or more (" + std::string(key) + ")";
}

template <typename Value>
std::string_view TextOf(Value&& field) {
    std::string_view text;
    if (field.get_string().get(text)) return {};
    return text;
}

template <typename Value>
bool IsTrue(Value&& field) {
    bool value = false;
    return !field.get_bool().get(value) && value;
}

bool BowlerCredited(std::string_view kind) {
    return kind == "bowled" || kind == "caught" || kind == "caught and bowled" || kind == "lbw" ||
           kind == "stumped" || kind == "hit wicket";
}

bool IsDismissal(std::string_view kind) {
    return kind != "retired hurt" && kind != "retired not out";
}

// The players of one match, found by side and name as the deliveries spell them. A name the list of
// players lacks (older files, or a substitute who batted) is added to the side it played for. Names are
// looked up in hash maps, so a file naming many players reads in time linear in its length.
class MatchPlayers {
public:
    MatchPlayers(MatchTally& match, const std::unordered_map<std::string_view, std::string_view>& registry)
        : match_(match), registry_(registry) {}

    int Find(int side, std::string_view name) {
        auto [at, added] = bySide_[side != 0].try_emplace(name, static_cast<int>(match_.Players.size()));
        if (!added) return at->second;
        PlayerInMatch player;
        player.Name = std::string(name);
        player.Side = side;
        auto id = registry_.find(name);
        if (id != registry_.end()) player.Id = std::string(id->second);
        match_.Players.push_back(std::move(player));
        return at->second;
    }
    PlayerInMatch& operator[](int i) { return match_.Players[i]; }
    size_t Count() const { return match_.Players.size(); }

private:
    MatchTally& match_;
    const std::unordered_map<std::string_view, std::string_view>& registry_;
    std::unordered_map<std::string_view, int> bySide_[2];
};

}  // namespace

struct MatchReader::Parser {
    simdjson::dom::parser json;
    std::unordered_map<std::string_view, std::string_view> registry;
    std::vector<int> inningsPlace;  // per player of the match: his place in the innings being read, or 0

    bool Read(const char* data, size_t size, MatchTally& match, std::string& why);
    bool ReadInnings(object innings, MatchTally& match, MatchPlayers& players, std::string& why);
};

bool MatchReader::Parser::Read(const char* data, size_t size, MatchTally& match, std::string& why) {
    match = MatchTally{};
    // A file saved by an editor may start with a byte-order mark, which is no part of the JSON.
    if (size >= 3 && std::string_view(data, 3) == "\xEF\xBB\xBF") {
        data += 3;
        size -= 3;
    }
    element root;
    if (auto error = json.parse(data, size, false).get(root)) {
        why = std::string("not JSON (") + simdjson::error_message(error) + ")";
        return false;
    }
    object top;
    object info;
    if (root.get_object().get(top) || top["info"].get_object().get(info)) {
        why = "not a match file (no info)";
        return false;
    }
    match.MatchType = std::string(TextOf(info["match_type"]));
    if (match.MatchType.empty()) {
        why = "no match_type";
        return false;
    }
    array teams;
    if (info["teams"].get_array().get(teams) || teams.size() != 2) {
        why = "no pair of teams";
        return false;
    }
    for (int side = 0; side < 2; ++side) {
        match.Teams[side] = std::string(TextOf(teams.at(side)));
        if (match.Teams[side].empty()) {
            why = "a team without a name";
            return false;
        }
    }
    if (match.Teams[0] == match.Teams[1]) {
        why = "the same team on both sides";
        return false;
    }
    array dates;
    if (info["dates"].get_array().get(dates) || dates.size() == 0) {
        why = "no dates";
        return false;
    }
    // The first day of play dates the match; the dates are in order in the files, but take the earliest.
    for (element day : dates) {
        std::string_view text = TextOf(day);
        if (!IsCalendarDate(text)) {
            why = "a date that is not a day written YYYY-MM-DD (" + std::string(text.substr(0, 20)) + ")";
            return false;
        }
        if (match.FirstDay.empty() || text < match.FirstDay) match.FirstDay = std::string(text);
    }
    match.Gender = std::string(TextOf(info["gender"]));
    int64_t overs = 0;
    if (!ReadCount(info["overs"], overs)) {
        why = DamagedCount("overs");
        return false;
    }
    match.Overs = static_cast<int>(overs);
    object outcome;
    if (!info["outcome"].get_object().get(outcome)) {
        match.Result = std::string(TextOf(outcome["result"]));
        match.Method = std::string(TextOf(outcome["method"]));
    }
    match.Venue = std::string(TextOf(info["venue"]));

    registry.clear();
    object people;
    if (!info["registry"]["people"].get_object().get(people)) {
        // The first entry of a name stands, as a linear search would find it.
        for (auto [name, id] : people) registry.emplace(name, TextOf(id));
    }
    MatchPlayers players(match, registry);
    object lists;
    if (!info["players"].get_object().get(lists)) {
        for (auto [team, names] : lists) {
            int side = team == match.Teams[0] ? 0 : (team == match.Teams[1] ? 1 : -1);
            array list;
            if (side < 0 || names.get_array().get(list)) continue;
            for (element name : list) {
                std::string_view text = TextOf(name);
                if (!text.empty()) players.Find(side, text);
            }
        }
    }

    array innings;
    if (top["innings"].get_array().get(innings)) return true;  // abandoned before a ball: no innings
    for (element one : innings) {
        object inningsObject;
        if (one.get_object().get(inningsObject)) {
            why = "an innings that is not an object";
            return false;
        }
        if (!ReadInnings(inningsObject, match, players, why)) return false;
    }
    return true;
}

bool MatchReader::Parser::ReadInnings(object innings, MatchTally& match, MatchPlayers& players,
                                      std::string& why) {
    // A super over settles a tie; it is no part of a player's figures.
    if (IsTrue(innings["super_over"])) return true;
    std::string_view team = TextOf(innings["team"]);
    int side = team == match.Teams[0] ? 0 : (team == match.Teams[1] ? 1 : -1);
    if (side < 0) {
        why = "an innings of a team not in the match";
        return false;
    }
    array overs;
    if (innings["overs"].get_array().get(overs)) return true;  // forfeited or not started
    match.Innings.push_back(InningsTally{});
    match.Innings.back().Side = side;

    inningsPlace.assign(players.Count(), 0);
    int nextPlace = 1;
    auto cameIn = [&](int player) {
        if (static_cast<size_t>(player) >= inningsPlace.size()) inningsPlace.resize(player + 1, 0);
        if (inningsPlace[player] != 0) return;
        inningsPlace[player] = nextPlace;
        players[player].Places.push_back(nextPlace++);
    };
    // The last names seen: a batter faces several balls in a row and a bowler bowls his over.
    std::string_view lastNames[3];
    int lastPlayers[3] = {-1, -1, -1};
    auto find = [&](int slot, int whose, std::string_view name) {
        if (lastPlayers[slot] < 0 || lastNames[slot] != name) {
            lastPlayers[slot] = players.Find(whose, name);
            lastNames[slot] = name;
        }
        return lastPlayers[slot];
    };

    for (element over : overs) {
        array deliveries;
        if (over["deliveries"].get_array().get(deliveries)) {
            why = "an over without deliveries";
            return false;
        }
        for (element ball : deliveries) {
            std::string_view batterName = TextOf(ball["batter"]);
            std::string_view nonStrikerName = TextOf(ball["non_striker"]);
            std::string_view bowlerName = TextOf(ball["bowler"]);
            if (batterName.empty() || nonStrikerName.empty() || bowlerName.empty()) {
                why = "a delivery without its batter, non-striker or bowler";
                return false;
            }
            int batter = find(0, side, batterName);
            int nonStriker = find(1, side, nonStrikerName);
            int bowler = find(2, 1 - side, bowlerName);
            cameIn(batter);
            cameIn(nonStriker);
            match.AnyDelivery = true;

            InningsTally& tally = match.Innings.back();
            int64_t offBat = 0;
            int64_t total = 0;
            Field runs = ball["runs"];
            if (!ReadCount(runs["batter"], offBat)) {
                why = DamagedCount("runs.batter");
                return false;
            }
            const bool totalGiven = runs["total"].error() != simdjson::NO_SUCH_FIELD;
            if (!ReadCount(runs["total"], total)) {
                why = DamagedCount("runs.total");
                return false;
            }
            int64_t wides = 0;
            int64_t noBalls = 0;
            int64_t otherExtras = 0;
            bool legal = true;
            object extras;
            if (!ball["extras"].get_object().get(extras)) {
                for (auto [key, value] : extras) {
                    int64_t count = 0;
                    if (!ReadCount(Field{element(value)}, count)) {
                        why = DamagedCount("extras." + std::string(key));
                        return false;
                    }
                    if (key == "wides") {
                        wides = count;
                        legal = false;
                    } else if (key == "noballs") {
                        noBalls = count;
                        legal = false;
                    } else {
                        otherExtras += count;
                    }
                }
            }
            tally.Runs += totalGiven ? total : offBat + wides + noBalls + otherExtras;
            if (legal) ++tally.LegalBalls;
            players[batter].Runs += offBat;
            players[bowler].RunsConceded += offBat + wides + noBalls;
            ++players[bowler].Deliveries;
            if (legal) ++players[bowler].LegalBalls;

            array wickets;
            if (ball["wickets"].get_array().get(wickets)) continue;
            for (element wicket : wickets) {
                std::string_view kind = TextOf(wicket["kind"]);
                std::string_view out = TextOf(wicket["player_out"]);
                if (!out.empty() && IsDismissal(kind)) ++players[players.Find(side, out)].Dismissals;
                if (!kind.empty() && IsDismissal(kind)) ++tally.Wickets;
                if (BowlerCredited(kind)) ++players[bowler].Wickets;
                const bool stumped = kind == "stumped";
                if (kind != "caught" && !stumped) continue;
                array fielders;
                if (wicket["fielders"].get_array().get(fielders)) continue;
                for (element fielder : fielders) {
                    std::string_view name = TextOf(fielder["name"]);
                    if (name.empty() || IsTrue(fielder["substitute"])) continue;
                    PlayerInMatch& taker = players[players.Find(1 - side, name)];
                    if (stumped) {
                        ++taker.Stumpings;
                    } else {
                        ++taker.Catches;
                    }
                }
            }
        }
    }
    return true;
}

MatchReader::MatchReader() : parser_(std::make_unique<Parser>()) {}
MatchReader::~MatchReader() = default;

bool MatchReader::Read(const char* data, size_t size, MatchTally& match, std::string& why) {
    return parser_->Read(data, size, match, why);
}

}  // namespace creaseby::cricsheet
