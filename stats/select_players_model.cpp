// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/select_players_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "document/fixed_text.h"
#include "platform/prompter.h"

namespace creaseby {
namespace {

// Builds an eleven row by row on a private copy of the squad's figures. FromTeam fills that copy,
// the constructor turns its eleven into rows, and row picks or the first-eleven button then change
// them. The figure texts are stored per row, so a change to a row has to be followed by
// ShowFigures. PressOk checks the finished rows before it sets the result, and its warnings go
// through the Prompter, which must outlive the model.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Overs, strike rate and economy of a player who does not bowl show as a dash.
std::string WholeOrDash(double value) {
    // NaN fails the comparison and gives a dash too, while 0.3 passes and shows as 0.
    return value > 0 ? Format("%.0f", value) : "-";
}

}  // namespace

SelectPlayersInput SelectPlayersInput::FromTeam(const PlayerData& data, int team,
                                                const int32_t (&eleven)[kElevenSize], int32_t keeper) {
    SelectPlayersInput in;
    std::memcpy(in.PlayerName, data.PlayerName[team], sizeof in.PlayerName);
    for (int p = 0; p < kMaxPlayers; ++p) {
        const double* f = data.CareerFigures[team][p];
        in.BattingPosition[p] = f[Figure::BattingPosition];
        in.BattingAverage[p] = f[Figure::BattingAverage];
        in.OversPerMatch[p] = f[Figure::Overs];
        in.StrikeRate[p] = f[Figure::StrikeRate];
        in.Economy[p] = f[Figure::Economy];
    }
    std::memcpy(in.Eleven, eleven, sizeof in.Eleven);
    in.PlayerCount = std::clamp(data.PlayerCount[team], 0, kMaxPlayers);
    in.Keeper = keeper;
    in.MatchType = data.MatchType;
    return in;
}

SelectPlayersModel::SelectPlayersModel(const SelectPlayersInput& input, Prompter& prompts)
    : in_(input), prompts_(prompts) {
    // The input can be filled without FromTeam, and PressUseFirstEleven walks BattingPosition up
    // to this count, so it is bounded here as well.
    in_.PlayerCount = std::clamp(in_.PlayerCount, 0, kMaxPlayers);
    for (int r = 0; r < kElevenSize; ++r) {
        rows_[r] = IsPlayer(in_.Eleven[r]) ? in_.Eleven[r] : -1;
        ShowFigures(r);
    }
    SetKeeperRadios();
}

std::string SelectPlayersModel::PlayerName(int player) const {
    if (!IsPlayer(player)) return {};
    return FixedText(in_.PlayerName[player]);
}

int SelectPlayersModel::RowPlayer(int row) const {
    return row >= 0 && row < kElevenSize ? rows_[row] : -1;
}

bool SelectPlayersModel::SelectRow(int row, int player) {
    if (row < 0 || row >= kElevenSize || !IsPlayer(player)) return false;
    // A player already in another row is accepted here; PressOk refuses the repeat.
    rows_[row] = player;
    ShowFigures(row);
    return true;
}

void SelectPlayersModel::ShowFigures(int row) {
    int p = rows_[row];
    if (!IsPlayer(p)) {
        figures_[row] = {};
        return;
    }
    figures_[row] = {Format("%.2f", in_.BattingAverage[p]), WholeOrDash(in_.OversPerMatch[p]),
                     WholeOrDash(in_.StrikeRate[p]), WholeOrDash(in_.Economy[p])};
}

void SelectPlayersModel::SetKeeperRadios() {
    keeperRow_ = -1;
    for (int r = 0; r < kElevenSize; ++r) {
        // An empty row holds -1, and so does Keeper when there is none; without the first test the
        // two would match.
        if (rows_[r] >= 0 && rows_[r] == in_.Keeper) {
            keeperRow_ = r;
            break;
        }
    }
}

void SelectPlayersModel::CheckKeeper(int row) {
    if (row >= 0 && row < kElevenSize) keeperRow_ = row;
}

// The squad's marked first eleven (negative batting position) goes in from row 1, then every row is put in
// batting order. More than eleven marked players: the first eleven of them in squad order.
void SelectPlayersModel::PressUseFirstEleven() {
    int row = 0;
    for (int p = 0; p < in_.PlayerCount && row < kElevenSize; ++p) {
        // With 8 marked players, rows 0 to 7 are overwritten and the last three keep what they
        // held.
        if (in_.BattingPosition[p] < 0) rows_[row++] = p;
    }
    auto place = [&](int32_t p) {
        // The sign only marks the first eleven, so -3.0 and 3.4 both give place 3. Empty rows sort
        // to the end.
        return IsPlayer(p) ? std::fabs(std::trunc(in_.BattingPosition[p])) : HUGE_VAL;
    };
    std::stable_sort(std::begin(rows_), std::end(rows_),
                     [&](int32_t a, int32_t b) { return place(a) < place(b); });
    for (int r = 0; r < kElevenSize; ++r) ShowFigures(r);
    // Sorting moves players between rows, so the radio is found again from in_.Keeper, replacing a
    // row set through CheckKeeper.
    SetKeeperRadios();
}

bool SelectPlayersModel::PressOk() {
    for (int32_t p : rows_) {
        if (!IsPlayer(p)) {
            prompts_.Ask("You must choose a player for every batting position!", "Warning", Buttons::Ok,
                         Icon::Warning);
            return false;
        }
    }
    if (in_.MatchType == OneDay) {
        int bowlers = 0;
        // Indexing by p relies on the loop above having refused empty rows.
        for (int32_t p : rows_) bowlers += in_.OversPerMatch[p] > 0 ? 1 : 0;
        if (bowlers < 5) {
            prompts_.Ask("You must select at least 5 bowlers for a limited overs match!", "Warning",
                         Buttons::Ok, Icon::Warning);
            return false;
        }
    }
    for (int a = 0; a < kElevenSize; ++a) {
        for (int b = a + 1; b < kElevenSize; ++b) {
            if (rows_[a] == rows_[b]) {
                prompts_.Ask("You cannot select a player more than once!", "Warning", Buttons::Ok,
                             Icon::Warning);
                return false;
            }
        }
    }
    result_ = 1;
    return true;
}

}  // namespace creaseby
