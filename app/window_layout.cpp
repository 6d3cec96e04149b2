// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_layout.h"

#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace creaseby {
namespace {

constexpr char kGeometryKey[] = "Main Window/Geometry";
constexpr char kStateKey[] = "Main Window/State";
constexpr QSize kPreferred(900, 760);
// Room left for the window manager's title bar and borders around the client size.
constexpr QSize kFrameAllowance(16, 48);

}  // namespace

QSize FirstWindowSize(const QRect& available) {
    const QSize room = (available.size() - kFrameAllowance).expandedTo(QSize(320, 240));
    return kPreferred.boundedTo(room);
}

bool RestoreWindowLayout(QMainWindow& window) {
    QSettings settings;
    const bool sized = window.restoreGeometry(settings.value(kGeometryKey).toByteArray());
    window.restoreState(settings.value(kStateKey).toByteArray());
    const QScreen* screen = window.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A window saved on a larger screen, or at a smaller scale, is made to fit this one.
    const bool fits = window.width() <= available.width() && window.height() <= available.height();
    if (sized && fits) return true;
    const QSize size =
        sized ? window.size().boundedTo(available.size() - kFrameAllowance) : FirstWindowSize(available);
    window.resize(size);
    const QPoint centre = available.center() - QPoint(size.width() / 2, size.height() / 2);
    window.move(std::max(centre.x(), available.left()), std::max(centre.y(), available.top()));
    return sized;
}

void SaveWindowLayout(const QMainWindow& window) {
    QSettings settings;
    settings.setValue(kGeometryKey, window.saveGeometry());
    settings.setValue(kStateKey, window.saveState());
}

}  // namespace creaseby
