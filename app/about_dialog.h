// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's picture, its version and a few lines on who wrote it and how it may be
// passed on.
#pragma once

#include <QDialog>

namespace creaseby {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace creaseby
