// SPDX-License-Identifier: GPL-3.0-or-later
// The question at start when the last session did not end normally.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace creaseby {

enum class RecoveryAnswer {
    Recover,
    Discard,
    Unanswered,  // the program was ended from outside while the question was open
};

struct RecoveryQuestion {
    Q_DECLARE_TR_FUNCTIONS(RecoveryQuestion)
public:
    static QString Text();
    // Recover is the default button, so that Enter loses nothing; the box closes only by a button.
    static RecoveryAnswer Ask(QWidget* parent);
};

}  // namespace creaseby
