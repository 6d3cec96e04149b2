// SPDX-License-Identifier: GPL-3.0-or-later
// The players table's editors: a line that refuses commas and says at each key what the import would make
// of the text, and a choice of spin or seam for the bowler type.
#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace creaseby {

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // problemsIfTyped gives the problems the check finds with a text typed into a cell.
    using Checker = std::function<QStringList(const QModelIndex&, const QString&)>;
    CellDelegate(Checker problemsIfTyped, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // What the text being typed would bring: empty when nothing is wrong with it.
    void TypedProblems(const QString& problems) const;

private:
    Checker problemsIfTyped_;
};

}  // namespace creaseby
