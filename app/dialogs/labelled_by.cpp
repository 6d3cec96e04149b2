// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/labelled_by.h"

#include <QGroupBox>
#include <QLabel>

namespace creaseby {

void MoveIntoGroup(QGroupBox& group, QWidget& control) {
    const QRect onForm = control.geometry();
    const bool hidden = control.isHidden() && control.testAttribute(Qt::WA_WState_ExplicitShowHide);
    control.setParent(&group);
    control.setGeometry(onForm.translated(-group.geometry().topLeft()));
    if (!hidden) control.show();
}

QLabel* AddUnshownLabel(QWidget& control, const QString& text) {
    auto* label = new QLabel(text, control.parentWidget());
    label->setObjectName("unshownLabel");
    label->setBuddy(&control);
    label->hide();
    return label;
}

}  // namespace creaseby
