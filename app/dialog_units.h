// Sizes given in dialog units, as the dialog templates give them: a quarter of the font's average
// character width across and an eighth of its height down.
#pragma once

#include <QFontMetrics>
#include <QSize>
#include <QWidget>

namespace creaseby {

inline QSize DialogUnits(const QWidget& widget, int across, int down) {
    QFontMetrics metrics(widget.font());
    return {across * metrics.averageCharWidth() / 4, down * metrics.height() / 8};
}

}  // namespace creaseby
