// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor/cell_delegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "app/editor/players_table_model.h"
#include "tables/capacities.h"

namespace creaseby {
namespace {

// Makes the players table's cell editors and carries text between them and the model. The bowler
// type gets a two-entry box, other text cells a line edit. Each key typed in a line goes to the
// checker, whose answer colours the line and is sent out as TypedProblems; committing sends an
// empty one before the value reaches the model.
bool IsBowlerType(const QModelIndex& index) {
    return PlayersTableModel::DraftColumn(index.column()) == 1 + BowlingType;
}

// A comma ends a value in the player data file, so it cannot be typed into one.
QValidator* NoCommas(QObject* parent) {
    // The validator must match the whole text, so "12" passes and "1,2" is refused, as is a paste
    // that holds a comma.
    return new QRegularExpressionValidator(QRegularExpression("[^,]*"), parent);
}

}  // namespace

CellDelegate::CellDelegate(Checker problemsIfTyped, QObject* parent)
    : QStyledItemDelegate(parent), problemsIfTyped_(std::move(problemsIfTyped)) {}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    if (IsBowlerType(index)) {
        auto* box = new QComboBox(parent);
        box->setObjectName("bowlerTypeBox");
        box->addItems({PlayersTableModel::tr("Seam"), PlayersTableModel::tr("Spin")});
        box->setAccessibleName(PlayersTableModel::tr("Bowler type"));
        return box;
    }
    QWidget* widget = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(widget);
    if (!line) return widget;
    line->setObjectName("cellEditor");
    line->setValidator(NoCommas(line));
    line->setAccessibleName(
        index.model()->headerData(index.column(), Qt::Horizontal).toString().simplified());
    // textEdited fires for the user's typing but not for setText, so filling the editor from the
    // model runs no check.
    connect(line, &QLineEdit::textEdited, this, [this, line, index](const QString& text) {
        QStringList problems = problemsIfTyped_(index, text);
        QString said = problems.join('\n');
        line->setToolTip(said);
        line->setStyleSheet(problems.isEmpty() ? QString() : QString("QLineEdit { background: #ffd0d0; }"));
        line->setAccessibleDescription(said);
        emit TypedProblems(said);
    });
    return line;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // Anything but the exact word for spin, an empty cell included, shows as the first entry,
        // Seam.
        box->setCurrentIndex(index.data(Qt::EditRole).toString() == PlayersTableModel::tr("Spin") ? 1 : 0);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // Cleared before the value is written, because the write can bring a message of its own that a
    // later clearing would wipe out.
    emit TypedProblems(QString());
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace creaseby
