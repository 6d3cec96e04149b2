// SPDX-License-Identifier: GPL-3.0-or-later
// An editable copy of a player data file: every name and figure kept as the text the file holds, the
// counts made from the teams and players themselves, and reversible edits for the editor's undo.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tables/capacities.h"
#include "document/player_data_text.h"

namespace creaseby {

// Column 0 of a player is the name; columns 1..10 are the ten figures in file order.
inline constexpr int kPlayerColumns = 1 + kFigureCount;

struct PlayerDraft {
    std::string Name;
    std::array<std::string, kFigureCount> Figures;

    bool operator==(const PlayerDraft&) const = default;
};

struct TeamDraft {
    std::string Name;
    std::vector<PlayerDraft> Players;
    // The team's place in the file as it was opened, or -1 for a team made since: the records book of the
    // data file names teams by their places.
    int Origin = -1;

    bool operator==(const TeamDraft&) const = default;
};

struct PlayerDataDraft {
    std::string Preamble;  // the free text before the "$", without it
    int32_t Form = OneDay;
    std::vector<TeamDraft> Teams;
    int OpenedTeamCount = 0;  // teams in the file as it was opened

    bool operator==(const PlayerDataDraft&) const = default;
};

// A new file: a line saying what it is, one-day cricket, no teams.
PlayerDataDraft NewDraft();

// The draft of a file as read: the values as their texts, teams and players as many as were read.
PlayerDataDraft DraftOf(const PlayerDataText& reading);

// A player with every figure 0 (a batsman who does not bowl, not a keeper).
PlayerDraft BlankPlayer(const std::string& name);

// Whether a text can stand as one value of the file: a comma would end it early, a NUL byte cut it.
bool FitsAsValue(const std::string& text);
// Whether a text can stand as the preamble: a "$" would end it early, a NUL byte cut it.
bool FitsAsPreamble(const std::string& text);

// Whether the teams are no longer the teams of the file as opened, in the same places: what the records
// book of a data file refers to.
bool TeamsRenumbered(const PlayerDataDraft& draft);

struct DraftEdit;

namespace edit {
struct SetPreamble {
    std::string Text;
};
struct SetForm {
    int32_t Form;
};
struct SetTeamName {
    int Team;
    std::string Name;
};
struct InsertTeam {
    int Team;
    TeamDraft Value;
};
struct RemoveTeam {
    int Team;
};
struct MoveTeam {
    int From, To;
};
// Column 0 the player's name, 1..10 a figure.
struct SetCell {
    int Team, Player, Column;
    std::string Text;
};
struct InsertPlayers {
    int Team, Player;
    std::vector<PlayerDraft> Players;
};
struct RemovePlayers {
    int Team, Player, Count;
};
struct MovePlayer {
    int Team, From, To;
};
// A team's players all replaced (a team's CSV read in).
struct SetPlayers {
    int Team;
    std::vector<PlayerDraft> Players;
};
// The whole of the teams replaced (the whole file's CSV read in); the preamble and form stay.
struct SetTeams {
    std::vector<TeamDraft> Teams;
};
// Several edits as one, applied in order and undone in reverse.
struct Batch {
    std::vector<DraftEdit> Steps;
};
}  // namespace edit

struct DraftEdit {
    std::variant<edit::SetPreamble, edit::SetForm, edit::SetTeamName, edit::InsertTeam, edit::RemoveTeam,
                 edit::MoveTeam, edit::SetCell, edit::InsertPlayers, edit::RemovePlayers, edit::MovePlayer,
                 edit::SetPlayers, edit::SetTeams, edit::Batch>
        Step;
};

// Applies an edit and gives the edit that undoes it; nothing (and the draft unchanged) when the edit does
// not fit: an index out of range, more than 25 teams or players, a text that cannot stand as a value.
std::optional<DraftEdit> ApplyEdit(PlayerDataDraft& draft, const DraftEdit& edit);

}  // namespace creaseby
