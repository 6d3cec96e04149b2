// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor/players_table_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

#include "app/dialogs/shown_text.h"
#include "document/number_text.h"
#include "document/player_data_check.h"

namespace creaseby {
namespace {

constexpr double kKeeperOrder = -1.0;
constexpr double kSpinType = 3.0;

const QColor kRefusedColour(255, 205, 205);
const QColor kWarningColour(255, 240, 190);

double ValueOf(const std::string& text) {
    return FigureFromText(text.c_str());
}

std::string Trimmed(const std::string& name) {
    size_t start = name.find_first_not_of("\n ");
    if (start == std::string::npos) return {};
    size_t end = name.find_last_not_of(' ');
    return name.substr(start, end - start + 1);
}

}  // namespace

QString ShownName(const std::string& name) {
    return ShownText(Trimmed(name));
}

QString ShownFigure(const std::string& figure) {
    return QString::fromStdString(figure).replace('\n', QChar(0x21B5));
}

PlayersTableModel::PlayersTableModel(const PlayerDataDraft& draft, const PlayerDataText& check,
                                     QObject* parent)
    : QAbstractTableModel(parent), draft_(draft), check_(check) {}

void PlayersTableModel::ShowTeam(int team) {
    beginResetModel();
    team_ = team >= 0 && team < static_cast<int>(draft_.Teams.size()) ? team : -1;
    rows_ = team_ < 0 ? 0 : static_cast<int>(draft_.Teams[team_].Players.size());
    endResetModel();
}

void PlayersTableModel::Reload() {
    ShowTeam(team_);
}

int PlayersTableModel::DraftColumn(int tableColumn) {
    if (tableColumn == kNameColumn) return 0;
    if (tableColumn == kKeeperColumn) return -1;
    return tableColumn - kFirstFigureColumn + 1;
}

int PlayersTableModel::TableColumn(int draftColumn) {
    return draftColumn == 0 ? kNameColumn : draftColumn - 1 + kFirstFigureColumn;
}

const PlayerDraft& PlayersTableModel::Player(int player) const {
    return draft_.Teams[team_].Players[player];
}

bool PlayersTableModel::IsKeeper(int player) const {
    return ValueOf(Player(player).Figures[BowlingOrder]) == kKeeperOrder;
}

std::string PlayersTableModel::BowlingOrderAfterKeeping(int player) const {
    double last = 0;
    const auto& players = draft_.Teams[team_].Players;
    for (int p = 0; p < static_cast<int>(players.size()); ++p) {
        if (p != player) last = std::max(last, ValueOf(players[p].Figures[BowlingOrder]));
    }
    return std::to_string(static_cast<long long>(last) + 1);
}

bool PlayersTableModel::RowsChanged() const {
    return rows_ != (team_ < 0 ? 0 : static_cast<int>(draft_.Teams[team_].Players.size()));
}

int PlayersTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int PlayersTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString PlayersTableModel::CellText(int player, int tableColumn) const {
    const PlayerDraft& p = Player(player);
    int column = DraftColumn(tableColumn);
    if (column < 0) return {};
    if (column == 0) return ShownName(p.Name);
    const std::string& figure = p.Figures[column - 1];
    if (column - 1 == BowlingType && (ValueOf(figure) != 0 || figure == "0")) {
        return ValueOf(figure) == kSpinType ? tr("Spin") : tr("Seam");
    }
    return ShownFigure(figure);
}

std::optional<DraftEdit> PlayersTableModel::EditForText(int player, int tableColumn,
                                                        const QString& typed) const {
    int column = DraftColumn(tableColumn);
    if (column < 0 || team_ < 0) return std::nullopt;
    QString text = typed.trimmed();
    if (text == CellText(player, tableColumn)) return std::nullopt;
    // The bowler type's box gives a word; the file holds its number.
    const bool typeWord = column - 1 == BowlingType && (text == tr("Spin") || text == tr("Seam"));
    const std::string bytes = typeWord ? std::string(1, text == tr("Spin") ? '3' : '1') : text.toStdString();
    return DraftEdit{edit::SetCell{team_, player, column, bytes}};
}

QStringList PlayersTableModel::CellProblems(int player, int tableColumn) const {
    QStringList found;
    int column = DraftColumn(tableColumn);
    if (column < 0) column = 1 + BowlingOrder;  // the box writes the bowling order
    for (const DataProblem& problem : check_.Problems) {
        if (IsCellProblem(problem, team_, player, column)) found << QString::fromStdString(problem.Message);
    }
    return found;
}

QVariant PlayersTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || team_ < 0 || RowsChanged()) return {};
    const int player = index.row(), column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return CellText(player, column);
        case Qt::CheckStateRole:
            if (column == kKeeperColumn) return IsKeeper(player) ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::TextAlignmentRole:
            if (column >= kFirstFigureColumn) return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case Qt::BackgroundRole: {
            int draftColumn = DraftColumn(column) < 0 ? 1 + BowlingOrder : DraftColumn(column);
            bool warned = false;
            for (const DataProblem& problem : check_.Problems) {
                if (!IsCellProblem(problem, team_, player, draftColumn)) continue;
                if (problem.Kind == ProblemKind::Refusal) return QBrush(kRefusedColour);
                warned = true;
            }
            if (warned) return QBrush(kWarningColour);
            return {};
        }
        case Qt::ToolTipRole: {
            QStringList problems = CellProblems(player, column);
            if (problems.isEmpty()) return Explanation(column);
            return problems.join('\n');
        }
        case Qt::AccessibleDescriptionRole: {
            QStringList problems = CellProblems(player, column);
            return problems.isEmpty() ? QVariant() : QVariant(problems.join(' '));
        }
        default:
            return {};
    }
}

QVariant PlayersTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) return section + 1;
        return {};
    }
    if (role == Qt::ToolTipRole) return Explanation(section);
    if (role != Qt::DisplayRole) return {};
    switch (section) {
        case kNameColumn:
            return tr("Name");
        case kKeeperColumn:
            return tr("Keeper");
        default:
            break;
    }
    switch (DraftColumn(section) - 1) {
        case Matches:
            return tr("Matches");
        case BattingPosition:
            return tr("Batting\nposition");
        case BattingAverage:
            return tr("Batting av.\n(runs/out)");
        case Reserved:
            return tr("Career\nruns");
        case Overs:
            return tr("Career\novers");
        case StrikeRate:
            return tr("Strike rate\n(balls/wkt)");
        case Economy:
            return tr("Economy\n(runs/over)");
        case BowlingOrder:
            return tr("Bowling\norder");
        case BowlingType:
            return tr("Bowler\ntype");
        case SelectionWeight:
            return tr("Selection\nweight");
        default:
            return {};
    }
}

QString PlayersTableModel::Explanation(int tableColumn) {
    switch (tableColumn) {
        case kNameColumn:
            return tr("The player's name as the scorecard shows it: 18 characters at most.");
        case kKeeperColumn:
            return tr("The team's wicket-keeper, written in the file as -1 in the bowling order.");
        default:
            break;
    }
    switch (DraftColumn(tableColumn) - 1) {
        case Matches:
            return tr(
                "Matches played. Weighs the correction of a new player's figures and divides the career "
                "overs into overs per match.");
        case BattingPosition:
            return tr(
                "The usual place in the batting order, 1 to 11: below 3 an opener, below 7 the top "
                "order, 8 and above a tail-ender. The eleven bats in this order; a minus sign puts a "
                "player ahead in the first eleven.");
        case BattingAverage:
            return tr(
                "Career batting average: runs scored per dismissal. Drives run scoring and dismissals.");
        case Reserved:
            return tr(
                "Career runs, as the sample files' notes call this figure. It is kept in the file, but the "
                "match rules do not read it: any number plays the same.");
        case Overs:
            return tr(
                "Career overs bowled, 0 for a player who does not bowl. The import makes them overs "
                "per match; the computer picks its bowlers by them.");
        case StrikeRate:
            return tr(
                "Bowling strike rate: balls bowled per wicket taken. Drives the bowler's chance of a "
                "wicket.");
        case Economy:
            return tr("Runs conceded per over. The import makes it runs per 100 balls.");
        case BowlingOrder:
            return tr(
                "The bowler's place in his side's bowling order: the lowest bowls first. -1 marks the "
                "wicket-keeper; tick Keeper instead of typing it.");
        case BowlingType:
            return tr(
                "Spin (written as 3) brings stumpings and is helped by a turning pitch; seam or pace "
                "(any other number) is helped by movement.");
        case SelectionWeight:
            return tr(
                "Preference for selection: the computer ranks players by (weight + 5) times a random "
                "fraction.");
        default:
            return {};
    }
}

Qt::ItemFlags PlayersTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kKeeperColumn) return flags | Qt::ItemIsUserCheckable;
    return flags | Qt::ItemIsEditable;
}

bool PlayersTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || team_ < 0 || RowsChanged()) return false;
    const int player = index.row();
    if (index.column() == kKeeperColumn && role == Qt::CheckStateRole) {
        bool keep = value.toInt() == Qt::Checked;
        if (keep == IsKeeper(player)) return false;
        std::string order = keep ? "-1" : BowlingOrderAfterKeeping(player);
        emit EditRequested(DraftEdit{edit::SetCell{team_, player, 1 + BowlingOrder, order}},
                           keep ? tr("Make Wicket-Keeper") : tr("Stop Keeping Wicket"));
        return true;
    }
    if (role != Qt::EditRole) return false;
    std::optional<DraftEdit> change = EditForText(player, index.column(), value.toString());
    if (!change) return false;
    emit EditRequested(
        *change,
        tr("Edit %1").arg(
            headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString().section('\n', 0, 0)));
    return true;
}

}  // namespace creaseby
