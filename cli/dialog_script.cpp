// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dialog_script.h"

#include <cstdlib>

#include "document/preferences_model.h"
#include "stats/select_players_model.h"
#include "stats/team_selection_model.h"

namespace creaseby {
namespace {

bool IsDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// A whole number lo..hi written in digits.
std::optional<int> NumberIn(const std::string& s, int lo, int hi) {
    if (!IsDigits(s) || s.size() > 4) return std::nullopt;
    int v = std::atoi(s.c_str());
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

std::string ParseSide(const std::string& key, const std::string& value, SideRequest& side) {
    if (value == "computer") {
        side.Method = 0;
        return {};
    }
    if (value == "first") {
        side.Method = 1;
        return {};
    }
    if (value.rfind("manual:", 0) == 0) {
        side.Method = 2;
        std::string list = value.substr(7) + ",";
        size_t count = 0;
        size_t start = 0;
        for (size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1) {
            auto p = NumberIn(list.substr(start, comma - start), 0, 24);
            if (!p || count == side.Players.size()) {
                return key + "=manual needs 11 player indexes 0..24 separated by commas";
            }
            side.Players[count++] = *p;
        }
        if (count != side.Players.size())
            return key + "=manual needs 11 player indexes 0..24 separated by commas";
        return {};
    }
    return key + " must be computer, first or manual:P,... (got '" + value + "')";
}

// An entry of a dialog's list by its exact name, or else by its index (at most two digits).
template <typename NameOf>
std::optional<int> FindEntry(int count, NameOf nameOf, const std::string& name) {
    for (int e = 0; e < count; ++e) {
        if (nameOf(e) == name) return e;
    }
    if (IsDigits(name) && name.size() <= 2) {
        int e = std::atoi(name.c_str());
        if (e < count) return e;
    }
    return std::nullopt;
}

std::optional<int> FindTeam(const TeamSelectionModel& model, const std::string& name) {
    return FindEntry(
        model.TeamCount(), [&](int t) { return model.TeamName(t); }, name);
}

std::optional<int> FindVenue(const PreferencesModel& model, const std::string& name) {
    return FindEntry(
        model.VenueEntryCount(), [&](int e) { return model.VenueEntry(e); }, name);
}

}  // namespace

std::string ParseDialogWords(const std::vector<std::string>& words, DialogRequest& out) {
    out = DialogRequest{};
    if (words.empty()) return "no command";
    const std::string& cmd = words[0];
    size_t first = 1;
    if (cmd == "play") {
        if (words.size() < 3 || words[1].find('=') != std::string::npos ||
            words[2].find('=') != std::string::npos) {
            return "usage: play HOME AWAY [overs=N] [home=computer|first|manual:P,...] [away=...]";
        }
        out.What = DialogRequest::Play;
        out.Home = words[1];
        out.Away = words[2];
        first = 3;
    } else if (cmd == "fixture") {
        out.What = DialogRequest::Fixture;
    } else if (cmd == "preferences") {
        out.What = DialogRequest::Preferences;
    } else {
        return "'" + cmd + "' has no dialog";
    }
    bool match = out.What != DialogRequest::Preferences;
    std::vector<std::string> seen;
    for (size_t i = first; i < words.size(); ++i) {
        const std::string& word = words[i];
        size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0)
            return "'" + cmd + "': expected KEY=VALUE, got '" + word + "'";
        std::string key = word.substr(0, eq);
        std::string value = word.substr(eq + 1);
        for (const auto& k : seen) {
            if (k == key) return "'" + cmd + "': " + key + " given twice";
        }
        seen.push_back(key);
        if (match && key == "overs") {
            out.Overs = value;
        } else if (match && (key == "home" || key == "away")) {
            SideRequest side;
            std::string bad = ParseSide(key, value, side);
            if (!bad.empty()) return bad;
            (key == "home" ? out.HomeSide : out.AwaySide) = side;
        } else if (!match && key == "venue") {
            if (value.empty()) return "venue needs a team's name or index";
            out.Venue = value;
        } else if (!match && (key == "pace" || key == "movement" || key == "turn")) {
            auto v = NumberIn(value, 0, 10);
            if (!v) return key + " must be a whole number 0..10 (got '" + value + "')";
            (key == "pace" ? out.Pace : key == "movement" ? out.Movement : out.Turn) = *v;
        } else if (!match && key == "series") {
            out.Series = value;
        } else if (!match && (key == "home-and-away" || key == "correction")) {
            if (value != "0" && value != "1") return key + " must be 0 or 1 (got '" + value + "')";
            (key == "correction" ? out.Correction : out.HomeAndAway) = value == "1" ? 1 : 0;
        } else {
            return "'" + cmd + "': unknown setting '" + key + "'";
        }
    }
    return {};
}

std::string ScriptedDialogRunner::Expect(const std::vector<std::string>& words) {
    DialogRequest request;
    std::string bad = ParseDialogWords(words, request);
    if (bad.empty()) Expect(request);
    return bad;
}

void ScriptedDialogRunner::Expect(const DialogRequest& request) {
    pending_ = request;
    elevens_.clear();
    error_.clear();
}

std::string ScriptedDialogRunner::Finish() {
    pending_.reset();
    elevens_.clear();
    std::string error;
    error.swap(error_);
    return error;
}

// The user's clicks in order: the Championship button, the two lists, the overs, the radios, then each
// manual side's button (home first), then OK.
bool ScriptedDialogRunner::Apply(TeamSelectionModel& model, const DialogRequest& r) {
    if (r.What == DialogRequest::Fixture) model.PressChampionship();
    if (r.What == DialogRequest::Play) {
        auto home = FindTeam(model, r.Home);
        auto away = FindTeam(model, r.Away);
        if (!home || !away) {
            error_ = "no team '" + (home ? r.Away : r.Home) + "' in the player data";
            return false;
        }
        model.SelectTeam(Side::Home, *home);
        model.SelectTeam(Side::Touring, *away);
    }
    if (r.Overs) model.SetOversText(*r.Overs);
    if (r.HomeSide) model.ChooseMethod(Side::Home, r.HomeSide->Method);
    if (r.AwaySide) model.ChooseMethod(Side::Touring, r.AwaySide->Method);
    const std::pair<Side, const std::optional<SideRequest>*> sides[] = {{Side::Home, &r.HomeSide},
                                                                        {Side::Touring, &r.AwaySide}};
    for (const auto& [side, request] : sides) {
        if (!*request || (*request)->Method != 2) continue;
        elevens_.push_back((*request)->Players);
        model.PressManualSelection(side);
        elevens_.clear();
        if (!error_.empty()) return false;
    }
    return model.PressOk();
}

bool ScriptedDialogRunner::RunTeamSelection(TeamSelectionModel& model) {
    if (!pending_ || pending_->What == DialogRequest::Preferences) return false;
    DialogRequest request = *pending_;
    pending_.reset();
    if (!Apply(model, request)) {
        model.PressCancel();
        return false;
    }
    return true;
}

bool ScriptedDialogRunner::RunSelectPlayers(SelectPlayersModel& model) {
    if (elevens_.empty()) {
        model.PressCancel();
        return false;
    }
    std::array<int, 11> players = elevens_.front();
    elevens_.pop_front();
    for (int row = 0; row < 11; ++row) {
        if (!model.SelectRow(row, players[row])) {
            error_ = "player " + std::to_string(players[row]) + " is not in the squad (it has " +
                     std::to_string(model.PlayerCount()) + " players)";
            model.PressCancel();
            return false;
        }
    }
    if (model.PressOk()) return true;
    model.PressCancel();
    return false;
}

bool ScriptedDialogRunner::RunPreferences(PreferencesModel& model) {
    if (!pending_ || pending_->What != DialogRequest::Preferences) return false;
    DialogRequest r = *pending_;
    pending_.reset();
    if (r.Venue) {
        auto entry = FindVenue(model, *r.Venue);
        if (!entry) {
            error_ = "no venue '" + *r.Venue + "' in the preferences";
            model.PressCancel();
            return false;
        }
        model.ChooseVenue(*entry);
    }
    if (r.Pace) model.MoveSlider(PitchSlider::Pace, *r.Pace);
    if (r.Movement) model.MoveSlider(PitchSlider::Movement, *r.Movement);
    if (r.Turn) model.MoveSlider(PitchSlider::Turn, *r.Turn);
    if (r.Series) model.SetMatchesText(*r.Series);
    if (r.HomeAndAway) model.SetHomeAndAway(*r.HomeAndAway == 1);
    if (r.Correction) model.SetCorrection(*r.Correction == 1);
    return model.PressOk();
}

}  // namespace creaseby
