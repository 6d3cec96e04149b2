// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_window.h"

#include <QFile>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace creaseby {

QPoint HelpWindowPlace(const QRect& mainWindow, const QSize& help, const QRect& available) {
    constexpr int kGap = 8;
    // Edges as coordinates past the last pixel, which QRect's right() and bottom() are not.
    const int mainRight = mainWindow.x() + mainWindow.width();
    const int freeRight = available.x() + available.width();
    const int freeBottom = available.y() + available.height();
    QPoint place;
    if (mainRight + kGap + help.width() <= freeRight) {
        place = {mainRight + kGap, mainWindow.y()};
    } else if (mainWindow.x() - kGap - help.width() >= available.x()) {
        place = {mainWindow.x() - kGap - help.width(), mainWindow.y()};
    } else {
        place = {mainWindow.x() + (mainWindow.width() - help.width()) / 2,
                 mainWindow.y() + (mainWindow.height() - help.height()) / 2};
    }
    // Kept on the screen's free area, its top left corner first.
    const int x = std::max(available.x(), std::min(place.x(), freeRight - help.width()));
    const int y = std::max(available.y(), std::min(place.y(), freeBottom - help.height()));
    return {x, y};
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("creaseby4 Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setObjectName("helpText");
    browser_->setAccessibleName(tr("Help text"));
    layout->addWidget(browser_);
    if (QFile::exists(":/help/index.html")) {
        browser_->setSource(QUrl("qrc:/help/index.html"));
    } else {
        browser_->setPlainText(tr("The help page is not part of this build of creaseby."));
    }
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    resize(640, 720);
}

QSize HelpWindowSize(const QSize& client, const QSize& frame, const QRect& available) {
    return client.boundedTo((available.size() - frame).expandedTo(QSize(160, 120)));
}

void HelpWindow::ShowBeside(const QWidget& mainWindow) {
    if (!placed_) {
        const QScreen* screen = mainWindow.screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        // The window has no frame before it is first shown: the main window's frame stands in for it, so
        // that the framed window fits the free area.
        const QSize frame = mainWindow.frameGeometry().size() - mainWindow.geometry().size();
        resize(HelpWindowSize(size(), frame, available));
        move(HelpWindowPlace(mainWindow.frameGeometry(), size() + frame, available));
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

}  // namespace creaseby
