// SPDX-License-Identifier: GPL-3.0-or-later
// The select-players dialog: one side's eleven picked by hand, in batting order, with four figures per
// player.
#pragma once

#include <cstdint>
#include <string>

#include "tables/capacities.h"
#include "tables/player_data.h"

namespace creaseby {

class Prompter;

// Copies handed in by the team-selection dialog.
struct SelectPlayersInput {
    char PlayerName[kMaxPlayers][kPlayerNameSize] = {};
    double BattingPosition[kMaxPlayers] = {};
    double BattingAverage[kMaxPlayers] = {};
    double OversPerMatch[kMaxPlayers] = {};
    double StrikeRate[kMaxPlayers] = {};  // balls per wicket
    double Economy[kMaxPlayers] = {};     // runs per 100 balls
    int32_t Eleven[kElevenSize] = {};
    int32_t PlayerCount = 0;
    int32_t Keeper = -1;
    int32_t MatchType = 0;

    static SelectPlayersInput FromTeam(const PlayerData& data, int team, const int32_t (&eleven)[kElevenSize],
                                       int32_t keeper);
};

// The four figures a row shows, as displayed.
struct RowFigures {
    std::string BattingAverage, OversPerMatch, StrikeRate, Economy;
};

class SelectPlayersModel {
public:
    static constexpr char kCaption[] = "Select players";

    SelectPlayersModel(const SelectPlayersInput& input, Prompter& prompts);

    // The entries of every row's list: players 0..PlayerCount-1 (list position = player index).
    int PlayerCount() const { return in_.PlayerCount; }
    std::string PlayerName(int player) const;

    // The player chosen in a row (0..10), -1 when its list has no selection.
    int RowPlayer(int row) const;
    // The user picks a player in a row's list; false (nothing changes) when the list has no such entry.
    bool SelectRow(int row, int player);
    const RowFigures& Figures(int row) const { return figures_[Clamp(row)]; }

    // The row whose keeper radio is checked, -1 for none. The radios are shown but never read.
    int KeeperRow() const { return keeperRow_; }
    void CheckKeeper(int row);

    void PressUseFirstEleven();
    // True when the selection is valid and the dialog closes; otherwise a warning has been shown.
    bool PressOk();
    void PressCancel() { result_ = 0; }

    int Result() const { return result_; }
    const int32_t (&Eleven() const)[kElevenSize] { return rows_; }

private:
    static int Clamp(int row) { return row < 0 ? 0 : (row >= kElevenSize ? kElevenSize - 1 : row); }
    bool IsPlayer(int player) const { return IsPlayerIndex(player) && player < in_.PlayerCount; }
    void ShowFigures(int row);
    void SetKeeperRadios();

    SelectPlayersInput in_;
    Prompter& prompts_;
    int32_t rows_[kElevenSize];
    RowFigures figures_[kElevenSize];
    int keeperRow_ = -1;
    int result_ = 0;
};

}  // namespace creaseby
