// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/dialog_units.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace creaseby {

DialogUnits::DialogUnits(const QFont& font) {
    QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX_ = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    baseY_ = metrics.height();
    if (baseX_ < 1) baseX_ = 1;
    if (baseY_ < 1) baseY_ = 1;
}

void DialogUnits::Place(QWidget* widget, int x, int y, int width, int height) const {
    QRect box = Rect(x, y, width, height);
    int needed = widget->minimumSizeHint().height();
    if (needed > box.height())
        box.adjust(0, -(needed - box.height()) / 2, 0, (needed - box.height() + 1) / 2);
    // The templates' texts were measured in a narrower font: a one-line caption runs on to its full width
    // rather than being cut, into the free space the templates leave beside each caption.
    auto* label = qobject_cast<QLabel*>(widget);
    bool caption = (label && !label->wordWrap()) || qobject_cast<QCheckBox*>(widget) ||
                   qobject_cast<QRadioButton*>(widget);
    if (caption && widget->sizeHint().width() > box.width()) box.setWidth(widget->sizeHint().width());
    widget->setGeometry(box);
}

}  // namespace creaseby
