// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences form: the pitch at each venue, matches per series, home-and-away fixtures and the
// new-player correction, mirrored from the preferences model.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace creaseby {

class DialogUnits;
class PreferencesModel;

class CPreferencesDlg : public QDialog {
    Q_OBJECT

public:
    CPreferencesDlg(PreferencesModel& model, QWidget* parent = nullptr);

    // Cancel, Escape and the window's close button all end here.
    void reject() override;

private:
    void Build(const DialogUnits& du);
    void Connect();
    void Refresh();
    void PressOk();

    PreferencesModel& model_;
    QComboBox* venue_ = nullptr;
    QLineEdit* matches_ = nullptr;
    QCheckBox* homeAndAway_ = nullptr;
    QCheckBox* correction_ = nullptr;
    QSlider* sliders_[3] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace creaseby
