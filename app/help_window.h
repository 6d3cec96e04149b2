// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own help page (:/help/index.html) in a window of the program, closed with Escape or
// Ctrl+W, placed beside the main window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class QTextBrowser;

namespace creaseby {

// Where the help window of the given frame size goes: to the right of the main window where the free area
// of the screen leaves room, else to its left, else centred on it; always within the free area.
QPoint HelpWindowPlace(const QRect& mainWindow, const QSize& help, const QRect& available);

// The help window's size within its frame: the size it asks for, bounded so that with a frame of the given
// extra size it fits the free area of the screen.
QSize HelpWindowSize(const QSize& client, const QSize& frame, const QRect& available);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);
    QTextBrowser* Browser() const { return browser_; }
    // Shows the window in front, placed by the main window the first time.
    void ShowBeside(const QWidget& mainWindow);

private:
    QTextBrowser* browser_;
    bool placed_ = false;
};

}  // namespace creaseby
