// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's team and player commands, and copy and paste of players.
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
#include <algorithm>

#include "app/editor/player_data_editor.h"
#include "app/editor/players_table_model.h"
#include "document/player_data_csv.h"

namespace creaseby {

// Team and player commands act on the current team and the rows chosen in the table, build one
// DraftEdit from them and hand it to Edit, which puts it on the undo stack or turns it down with
// nothing changed. No command here writes to the draft itself. A command with no team to act on
// does nothing, except adding a team. Copying only reads the draft, and pasting takes either whole
// players or loose cells.
void PlayerDataEditor::AddTeam() {
    TeamDraft team;
    team.Name = tr("New Team %1").arg(draft_.Teams.size() + 1).toStdString();
    // The counter moves on even when Edit then refuses the team, and undo does not wind it back,
    // so a number once used is not given to another new team.
    team.Origin = nextOrigin_++;
    // With no current team (-1) this gives 0, the head of the list; with team 2 current the new
    // one goes in at 3.
    int at = CurrentTeam() + 1;
    if (!Edit(DraftEdit{edit::InsertTeam{at, team}}, tr("Add Team"))) return;
    teams_->setFocus();
    teams_->editItem(teams_->item(at));
}

// Only opens the list's in-place editor on the current row; the draft is not touched here.
void PlayerDataEditor::RenameTeam() {
    int team = CurrentTeam();
    if (team < 0) return;
    teams_->setFocus();
    teams_->editItem(teams_->item(team));
}

void PlayerDataEditor::RemoveTeam() {
    int team = CurrentTeam();
    if (team < 0) return;
    Edit(DraftEdit{edit::RemoveTeam{team}}, tr("Remove Team"));
}

// The target place is not checked here: moving team 0 up asks for place -1, and it is left to Edit
// to refuse what does not fit.
void PlayerDataEditor::MoveTeam(int by) {
    int team = CurrentTeam();
    if (team < 0) return;
    Edit(DraftEdit{edit::MoveTeam{team, team + by}}, by < 0 ? tr("Move Team Up") : tr("Move Team Down"));
}

void PlayerDataEditor::AddPlayer() {
    int team = CurrentTeam();
    if (team < 0) return;
    QModelIndex current = table_->currentIndex();
    int at = current.isValid() ? current.row() + 1 : players_->rowCount();
    PlayerDraft player = BlankPlayer(tr("New Player").toStdString());
    if (!Edit(DraftEdit{edit::InsertPlayers{team, at, {player}}}, tr("Add Player"))) return;
    table_->setFocus();
    table_->edit(players_->index(at, PlayersTableModel::kNameColumn));
}

// The selection holds one index per cell, in no promised order, so rows are sorted and made
// unique: cells in rows 2, 2 and 0 give 0, 2. Without a selection the current row stands in.
// Callers rely on the ascending order for rows.back() and for removing backwards.
std::vector<int> PlayerDataEditor::SelectedPlayers() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) rows.push_back(index.row());
    if (rows.empty() && table_->currentIndex().isValid()) rows.push_back(table_->currentIndex().row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The copies go in as one block after the last selected row: rows 1 and 3 are copied to rows 4 and
// 5.
void PlayerDataEditor::DuplicatePlayers() {
    int team = CurrentTeam();
    std::vector<int> rows = SelectedPlayers();
    if (team < 0 || rows.empty()) return;
    std::vector<PlayerDraft> copies;
    for (int row : rows) copies.push_back(draft_.Teams[team].Players[row]);
    if (!Edit(DraftEdit{edit::InsertPlayers{team, rows.back() + 1, copies}},
              tr("Duplicate %n Player(s)", nullptr, static_cast<int>(copies.size())))) {
        return;
    }
}

void PlayerDataEditor::RemovePlayers() {
    int team = CurrentTeam();
    std::vector<int> rows = SelectedPlayers();
    if (team < 0 || rows.empty()) return;
    // From the last up, so that each removal leaves the places of the ones still to go.
    edit::Batch batch;
    // Rows 1 and 3 become the steps "remove 3, remove 1", undone together as one command.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        batch.Steps.push_back({edit::RemovePlayers{team, *it, 1}});
    Edit(DraftEdit{batch}, tr("Remove %n Player(s)", nullptr, static_cast<int>(rows.size())));
}

void PlayerDataEditor::MovePlayer(int by) {
    int team = CurrentTeam();
    QModelIndex current = table_->currentIndex();
    if (team < 0 || !current.isValid()) return;
    Edit(DraftEdit{edit::MovePlayer{team, current.row(), current.row() + by}},
         by < 0 ? tr("Move Player Up") : tr("Move Player Down"));
}

QString PlayerDataEditor::CopySelectedPlayers() const {
    int team = CurrentTeam();
    std::vector<int> rows = SelectedPlayers();
    if (team < 0 || rows.empty()) return {};
    std::vector<PlayerDraft> players;
    for (int row : rows) players.push_back(draft_.Teams[team].Players[row]);
    return QString::fromStdString(PlayerRowsCsv(draft_.Teams[team].Name, players));
}

bool PlayerDataEditor::PasteText(const QString& text) {
    int team = CurrentTeam();
    if (team < 0 || text.trimmed().isEmpty()) return false;
    const std::string bytes = text.toStdString();
    QModelIndex current = table_->currentIndex();
    CsvPlayers csv = ReadPlayersCsv(bytes);
    // Text counts as whole players only when it reads without a fault. Its errors are not shown,
    // since the same text may still be good as loose cells below.
    if (csv.Errors.empty() && !csv.Rows.empty()) {
        std::vector<PlayerDraft> players;
        for (const CsvPlayer& row : csv.Rows) players.push_back(row.Player);
        if (players.size() + draft_.Teams[team].Players.size() > static_cast<size_t>(kMaxPlayers)) {
            Tell(tr("%n player(s) cannot be added: a team holds 25 players at most.", nullptr,
                    static_cast<int>(players.size())));
            return false;
        }
        int at = current.isValid() ? current.row() + 1 : players_->rowCount();
        return Edit(DraftEdit{edit::InsertPlayers{team, at, players}},
                    tr("Paste %n Player(s)", nullptr, static_cast<int>(players.size())));
    }
    // Not whole players: cells laid over the table from the current cell, as a spreadsheet pastes.
    if (!current.isValid()) {
        Tell(tr(
            "Choose the cell to paste into, or paste whole players: the name and the ten figures of each."));
        return false;
    }
    int firstColumn = PlayersTableModel::DraftColumn(current.column());
    // The Keeper column has no draft column of its own, so a paste there starts at the bowling
    // order; the 1 steps over the name, which is draft column 0.
    if (firstColumn < 0) firstColumn = 1 + BowlingOrder;
    edit::Batch batch;
    std::vector<std::vector<std::string>> cells = CsvCells(bytes);
    for (size_t r = 0; r < cells.size(); ++r) {
        int player = current.row() + static_cast<int>(r);
        // Cells that would fall below the last player or beyond the last column are dropped; a
        // paste of cells adds no rows. These limits come before the comma check, so a dropped cell
        // cannot cause a refusal.
        if (player >= players_->rowCount()) break;
        for (size_t c = 0; c < cells[r].size(); ++c) {
            int column = firstColumn + static_cast<int>(c);
            if (column >= kPlayerColumns) break;
            if (!FitsAsValue(cells[r][c])) {
                Tell(
                    tr("The pasted text holds a comma inside a value, which the player data file cannot "
                       "hold."));
                // Nothing has reached the draft yet, so one bad cell leaves the whole table as it
                // was.
                return false;
            }
            batch.Steps.push_back({edit::SetCell{team, player, column, cells[r][c]}});
        }
    }
    if (batch.Steps.empty()) return false;
    return Edit(DraftEdit{batch}, tr("Paste"));
}

}  // namespace creaseby
