// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens and what it remembers: its size and place, and the toolbar's and docks'
// places, kept in the program's settings between runs.
#pragma once

#include <QRect>
#include <QSize>

class QMainWindow;

namespace creaseby {

// The size of a first window on a screen whose free area is available: the page's width and most of its
// height, never more than the free area leaves once the window's frame is drawn around it.
QSize FirstWindowSize(const QRect& available);

// Restores the window's size, place and bars from the settings, or sizes a first window to fit its
// screen; a saved size larger than the screen's free area is brought within it. False when nothing was
// saved.
bool RestoreWindowLayout(QMainWindow& window);
void SaveWindowLayout(const QMainWindow& window);

}  // namespace creaseby
