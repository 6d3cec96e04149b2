// SPDX-License-Identifier: GPL-3.0-or-later
// The terms shown at every start: only Accept lets the program go on.
#pragma once

#include <QDialog>

namespace creaseby {

class CTermsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTermsDlg(QWidget* parent = nullptr);
};

// The licence notice of version 4.2: free software under the GNU GPL, version 3 or later, with no warranty.
extern const char kTermsText[];

}  // namespace creaseby
