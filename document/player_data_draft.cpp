// SPDX-License-Identifier: GPL-3.0-or-later
// The editable copy of a player data file and its reversible edits.
#include "document/player_data_draft.h"

#include <algorithm>
#include <utility>

namespace creaseby {
namespace {

constexpr char kNewPreamble[] = "Creaseby player data, made with the player data editor.\n";

bool IsTeam(const PlayerDataDraft& d, int team) {
    return team >= 0 && team < static_cast<int>(d.Teams.size());
}
bool IsPlayer(const PlayerDataDraft& d, int team, int player) {
    return IsTeam(d, team) && player >= 0 && player < static_cast<int>(d.Teams[team].Players.size());
}
bool Fit(const std::vector<PlayerDraft>& players) {
    return std::all_of(players.begin(), players.end(), [](const PlayerDraft& p) {
        return FitsAsValue(p.Name) && std::all_of(p.Figures.begin(), p.Figures.end(), FitsAsValue);
    });
}
bool Fit(const TeamDraft& team) {
    return FitsAsValue(team.Name) && static_cast<int>(team.Players.size()) <= kMaxPlayers &&
           Fit(team.Players);
}

// Moves one element of a vector from one place to another, the others closing up.
template <typename T>
void Move(std::vector<T>& v, int from, int to) {
    T item = std::move(v[from]);
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, std::move(item));
}

using Result = std::optional<DraftEdit>;

struct Applier {
    PlayerDataDraft& d;

    Result operator()(const edit::SetPreamble& e) {
        if (!FitsAsPreamble(e.Text)) return std::nullopt;
        return DraftEdit{edit::SetPreamble{std::exchange(d.Preamble, e.Text)}};
    }
    Result operator()(const edit::SetForm& e) {
        return DraftEdit{edit::SetForm{std::exchange(d.Form, e.Form)}};
    }
    Result operator()(const edit::SetTeamName& e) {
        if (!IsTeam(d, e.Team) || !FitsAsValue(e.Name)) return std::nullopt;
        return DraftEdit{edit::SetTeamName{e.Team, std::exchange(d.Teams[e.Team].Name, e.Name)}};
    }
    Result operator()(const edit::InsertTeam& e) {
        if (e.Team < 0 || e.Team > static_cast<int>(d.Teams.size()) ||
            static_cast<int>(d.Teams.size()) >= kMaxTeams || !Fit(e.Value))
            return std::nullopt;
        d.Teams.insert(d.Teams.begin() + e.Team, e.Value);
        return DraftEdit{edit::RemoveTeam{e.Team}};
    }
    Result operator()(const edit::RemoveTeam& e) {
        if (!IsTeam(d, e.Team)) return std::nullopt;
        TeamDraft gone = std::move(d.Teams[e.Team]);
        d.Teams.erase(d.Teams.begin() + e.Team);
        return DraftEdit{edit::InsertTeam{e.Team, std::move(gone)}};
    }
    Result operator()(const edit::MoveTeam& e) {
        if (!IsTeam(d, e.From) || !IsTeam(d, e.To)) return std::nullopt;
        Move(d.Teams, e.From, e.To);
        return DraftEdit{edit::MoveTeam{e.To, e.From}};
    }
    Result operator()(const edit::SetCell& e) {
        if (!IsPlayer(d, e.Team, e.Player) || e.Column < 0 || e.Column >= kPlayerColumns ||
            !FitsAsValue(e.Text))
            return std::nullopt;
        PlayerDraft& p = d.Teams[e.Team].Players[e.Player];
        std::string& cell = e.Column == 0 ? p.Name : p.Figures[e.Column - 1];
        return DraftEdit{edit::SetCell{e.Team, e.Player, e.Column, std::exchange(cell, e.Text)}};
    }
    Result operator()(const edit::InsertPlayers& e) {
        if (!IsTeam(d, e.Team)) return std::nullopt;
        std::vector<PlayerDraft>& players = d.Teams[e.Team].Players;
        if (e.Player < 0 || e.Player > static_cast<int>(players.size()) || e.Players.empty() ||
            players.size() + e.Players.size() > static_cast<size_t>(kMaxPlayers) || !Fit(e.Players))
            return std::nullopt;
        players.insert(players.begin() + e.Player, e.Players.begin(), e.Players.end());
        return DraftEdit{edit::RemovePlayers{e.Team, e.Player, static_cast<int>(e.Players.size())}};
    }
    Result operator()(const edit::RemovePlayers& e) {
        if (!IsTeam(d, e.Team) || e.Count < 1 || !IsPlayer(d, e.Team, e.Player) ||
            !IsPlayer(d, e.Team, e.Player + e.Count - 1))
            return std::nullopt;
        std::vector<PlayerDraft>& players = d.Teams[e.Team].Players;
        auto first = players.begin() + e.Player;
        std::vector<PlayerDraft> gone(std::make_move_iterator(first),
                                      std::make_move_iterator(first + e.Count));
        players.erase(first, first + e.Count);
        return DraftEdit{edit::InsertPlayers{e.Team, e.Player, std::move(gone)}};
    }
    Result operator()(const edit::MovePlayer& e) {
        if (!IsPlayer(d, e.Team, e.From) || !IsPlayer(d, e.Team, e.To)) return std::nullopt;
        Move(d.Teams[e.Team].Players, e.From, e.To);
        return DraftEdit{edit::MovePlayer{e.Team, e.To, e.From}};
    }
    Result operator()(const edit::SetPlayers& e) {
        if (!IsTeam(d, e.Team) || e.Players.size() > static_cast<size_t>(kMaxPlayers) || !Fit(e.Players))
            return std::nullopt;
        return DraftEdit{edit::SetPlayers{e.Team, std::exchange(d.Teams[e.Team].Players, e.Players)}};
    }
    Result operator()(const edit::SetTeams& e) {
        if (e.Teams.size() > static_cast<size_t>(kMaxTeams) ||
            !std::all_of(e.Teams.begin(), e.Teams.end(), [](const TeamDraft& t) { return Fit(t); }))
            return std::nullopt;
        return DraftEdit{edit::SetTeams{std::exchange(d.Teams, e.Teams)}};
    }
    Result operator()(const edit::Batch& e) {
        // All or nothing: a step that does not fit undoes the steps before it.
        std::vector<DraftEdit> undo;
        for (const DraftEdit& step : e.Steps) {
            Result inverse = ApplyEdit(d, step);
            if (!inverse) {
                for (auto it = undo.rbegin(); it != undo.rend(); ++it) ApplyEdit(d, *it);
                return std::nullopt;
            }
            undo.push_back(std::move(*inverse));
        }
        std::reverse(undo.begin(), undo.end());
        return DraftEdit{edit::Batch{std::move(undo)}};
    }
};

}  // namespace

PlayerDataDraft NewDraft() {
    PlayerDataDraft draft;
    draft.Preamble = kNewPreamble;
    return draft;
}

namespace {

// The line break that ends each line of the file is read as the start of the name on the next line; the
// writer puts it back.
std::string NameOf(const ValueText& value) {
    const std::string& text = value.Text;
    return !text.empty() && text.front() == '\n' ? text.substr(1) : text;
}

}  // namespace

PlayerDataDraft DraftOf(const PlayerDataText& reading) {
    PlayerDataDraft draft;
    draft.Preamble = reading.Preamble;
    if (!draft.Preamble.empty() && draft.Preamble.back() == '$') draft.Preamble.pop_back();
    draft.Form = CountOf(reading.Form);
    for (const TeamText& t : reading.Teams) {
        if (draft.Teams.size() == static_cast<size_t>(kMaxTeams)) break;
        TeamDraft team;
        team.Name = NameOf(t.Name);
        team.Origin = static_cast<int>(draft.Teams.size());
        for (const PlayerText& p : t.Players) {
            if (team.Players.size() == static_cast<size_t>(kMaxPlayers)) break;
            PlayerDraft player;
            player.Name = NameOf(p.Name);
            for (int f = 0; f < kFigureCount; ++f) player.Figures[f] = p.Figures[f].Text;
            team.Players.push_back(std::move(player));
        }
        draft.Teams.push_back(std::move(team));
    }
    draft.OpenedTeamCount = static_cast<int>(draft.Teams.size());
    return draft;
}

PlayerDraft BlankPlayer(const std::string& name) {
    PlayerDraft player;
    player.Name = name;
    player.Figures.fill("0");
    return player;
}

bool FitsAsValue(const std::string& text) {
    return text.find_first_of(std::string(",\0", 2)) == std::string::npos;
}

bool FitsAsPreamble(const std::string& text) {
    return text.find_first_of(std::string("$\0", 2)) == std::string::npos;
}

bool TeamsRenumbered(const PlayerDataDraft& draft) {
    if (static_cast<int>(draft.Teams.size()) != draft.OpenedTeamCount) return true;
    for (size_t t = 0; t < draft.Teams.size(); ++t) {
        if (draft.Teams[t].Origin != static_cast<int>(t)) return true;
    }
    return false;
}

std::optional<DraftEdit> ApplyEdit(PlayerDataDraft& draft, const DraftEdit& edit) {
    return std::visit(Applier{draft}, edit.Step);
}

}  // namespace creaseby
