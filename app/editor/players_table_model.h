// SPDX-License-Identifier: GPL-3.0-or-later
// The players of one team of the draft as a table: the name, a wicket-keeper box and the ten figures as
// the file holds them. Edits are not made here: they are handed to the editor as draft edits, so that each
// goes through the undo stack.
#pragma once

#include <QAbstractTableModel>
#include <functional>

#include "document/player_data_draft.h"
#include "document/player_data_text.h"

namespace creaseby {

class PlayersTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Columns of the table; the figures follow the keeper box in file order.
    static constexpr int kNameColumn = 0;
    static constexpr int kKeeperColumn = 1;
    static constexpr int kFirstFigureColumn = 2;
    static constexpr int kColumnCount = kFirstFigureColumn + kFigureCount;

    PlayersTableModel(const PlayerDataDraft& draft, const PlayerDataText& check, QObject* parent = nullptr);

    // The team shown, or -1 for none; and after any change to the draft or its check, the table again.
    void ShowTeam(int team);
    int Team() const { return team_; }
    void Reload();
    // Whether the draft now holds another number of players than the table shows: a Reload is due.
    bool RowsChanged() const;

    // The draft column (0 the name, 1..10 a figure) of a table column; -1 for the keeper box.
    static int DraftColumn(int tableColumn);
    static int TableColumn(int draftColumn);

    // The cell's text as it is shown and edited, and the edit a typed text makes (nothing when it changes
    // nothing: a name typed as it is shown keeps the file's own spacing).
    QString CellText(int player, int tableColumn) const;
    std::optional<DraftEdit> EditForText(int player, int tableColumn, const QString& typed) const;

    // The problems of the check at a cell, one sentence each.
    QStringList CellProblems(int player, int tableColumn) const;

    // What each column holds, for its heading's tool tip.
    static QString Explanation(int tableColumn);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void EditRequested(const creaseby::DraftEdit& edit, const QString& description);

private:
    const PlayerDraft& Player(int player) const;
    bool IsKeeper(int player) const;
    // The place in the bowling order for a player who stops keeping wicket: after every other bowler.
    std::string BowlingOrderAfterKeeping(int player) const;

    const PlayerDataDraft& draft_;
    const PlayerDataText& check_;
    int team_ = -1;
    int rows_ = 0;  // the rows the views were last told of
};

// A name as the import leaves it (no line break or space in front, no space behind), shown as the pages
// show names; a figure with its line breaks made visible.
QString ShownName(const std::string& name);
QString ShownFigure(const std::string& figure);

}  // namespace creaseby
