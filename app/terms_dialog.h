// The terms shown at every start: only Accept lets the program go on.
#pragma once

#include <QDialog>

namespace creaseby {

class CTermsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTermsDlg(QWidget* parent = nullptr);
};

// The freeware notice and warranty disclaimer of version 4.2.
extern const char kTermsText[];

}  // namespace creaseby
