// SPDX-License-Identifier: GPL-3.0-or-later
// The select-players form: one side's eleven in batting order, with four figures per chosen player,
// mirrored from the select-players model.
#pragma once

#include <QDialog>

#include "tables/capacities.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace creaseby {

class DialogUnits;
class SelectPlayersModel;

class CSelectPlayersDlg : public QDialog {
    Q_OBJECT

public:
    CSelectPlayersDlg(SelectPlayersModel& model, QWidget* parent = nullptr);

    // Cancel, Escape and the window's close button all end here.
    void reject() override;

private:
    // One batting position: the player list and the four figures, which are shown and never read back.
    struct Row {
        QComboBox* Player = nullptr;
        QLineEdit* Figures[4] = {};
    };

    void BuildRow(const DialogUnits& du, int row);
    void Build(const DialogUnits& du);
    void Connect();
    void Refresh();
    void PressOk();

    SelectPlayersModel& model_;
    Row rows_[kElevenSize];
    QButtonGroup* keeper_ = nullptr;
    QPushButton* firstEleven_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace creaseby
