// SPDX-License-Identifier: GPL-3.0-or-later
// The team-selection form: the two sides, how each eleven is chosen, the one-day overs and the
// championship fixture, mirrored from the team-selection model.
#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace creaseby {

class DialogUnits;
class TeamSelectionModel;
enum class Side;

class CTeamSelectionDlg : public QDialog {
    Q_OBJECT

public:
    CTeamSelectionDlg(TeamSelectionModel& model, QWidget* parent = nullptr);

    // Cancel, Escape and the window's close button all end here.
    void reject() override;

private:
    // One side's group: its team list, the three radios and the manual-selection button.
    struct SideControls {
        QComboBox* Team = nullptr;
        QButtonGroup* Method = nullptr;
        QPushButton* Manual = nullptr;
    };

    void BuildSide(const DialogUnits& du, int side, int left);
    void Build(const DialogUnits& du);
    void Connect();
    void Refresh();
    void PressOk();

    TeamSelectionModel& model_;
    SideControls sides_[2];
    QGroupBox* oversGroup_ = nullptr;
    QLabel* oversLabel_ = nullptr;
    QLineEdit* overs_ = nullptr;
    QPushButton* championship_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace creaseby
