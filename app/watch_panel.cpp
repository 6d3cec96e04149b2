// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/watch_panel.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogs/labelled_by.h"
#include "view/markup_text.h"
#include "view/view.h"

namespace creaseby {

WatchPanel::WatchPanel(CCreaseby4View& view, QWidget* parent)
    : QDockWidget(tr("Watch"), parent), watch_(view) {
    setObjectName("watch");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    auto* body = new QWidget(this);
    // Controls beside the commentary below or above the page, above it when the panel stands at a side.
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, body);
    auto* controls = new QVBoxLayout;

    auto* speedRow = new QHBoxLayout;
    auto* speedLabel = new QLabel(tr("&Speed:"), body);
    speedRow->addWidget(speedLabel);
    speed_ = new QSlider(Qt::Horizontal, body);
    speed_->setObjectName("speed");
    speed_->setAccessibleName(tr("Speed"));
    speed_->setRange(0, kWholeInnings);
    speed_->setPageStep(1);
    speed_->setTickPosition(QSlider::TicksBelow);
    speedLabel->setBuddy(speed_);
    speedRow->addWidget(speed_, 1);
    speedText_ = new QLabel(body);
    speedText_->setMinimumWidth(speedText_->fontMetrics().horizontalAdvance(tr("a whole innings")) + 8);
    speedRow->addWidget(speedText_);
    controls->addLayout(speedRow);

    auto* buttons = new QHBoxLayout;
    pause_ = new QPushButton(tr("&Pause"), body);
    skip_ = new QPushButton(tr("S&kip to end of innings"), body);
    all_ = new QPushButton(tr("Show &whole match"), body);
    pause_->setAccessibleName(tr("Pause"));
    skip_->setAccessibleName(tr("Skip to end of innings"));
    all_->setAccessibleName(tr("Show whole match"));
    for (QPushButton* b : {pause_, skip_, all_}) buttons->addWidget(b);
    controls->addLayout(buttons);
    controls->addStretch(1);
    layout->addLayout(controls);

    commentary_ = new QPlainTextEdit(body);
    commentary_->setObjectName("commentary");
    commentary_->setAccessibleName(tr("Commentary"));
    AddUnshownLabel(*commentary_, tr("Commentary"));
    commentary_->setReadOnly(true);
    commentary_->setMinimumWidth(commentary_->fontMetrics().horizontalAdvance(QString(48, 'n')));
    commentary_->setMinimumHeight(commentary_->fontMetrics().lineSpacing() * 6);
    layout->addWidget(commentary_, 1);
    setWidget(body);
    connect(this, &QDockWidget::dockLocationChanged, this, [layout](Qt::DockWidgetArea area) {
        const bool across = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
        layout->setDirection(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    });

    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    connect(speed_, &QSlider::valueChanged, this, [this] { SpeedChanged(); });
    connect(pause_, &QPushButton::clicked, this, [this] { SetPaused(!paused_); });
    connect(skip_, &QPushButton::clicked, this, [this] { SkipInnings(); });
    connect(all_, &QPushButton::clicked, this, [this] { Finish(); });
    SpeedChanged();
    hide();
}

bool WatchPanel::Start() {
    if (!watch_.Start()) return false;
    show();
    BoundFirstSize();
    SetPaused(false);
    Refresh();
    return true;
}

void WatchPanel::BoundFirstSize() {
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (sized_ || !window || isFloating()) return;
    sized_ = true;
    const Qt::DockWidgetArea area = window->dockWidgetArea(this);
    const bool across = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
    const int most = (across ? window->height() : window->width()) / 3;
    const int asked = across ? sizeHint().height() : sizeHint().width();
    window->resizeDocks({this}, {std::min(asked, most)}, across ? Qt::Vertical : Qt::Horizontal);
}

void WatchPanel::SpeedChanged() {
    // The table's 0 stands for a whole innings and is tested before the division below. Speed 20
    // gives 1000 / 20 = 50 ms between balls, and a change while the timer runs takes effect at
    // once.
    const int balls = kSpeeds[speed_->value()];
    speedText_->setText(balls == 0   ? tr("a whole innings")
                        : balls == 1 ? tr("1 ball a second")
                                     : tr("%1 balls a second").arg(balls));
    // A ball at each tick, as many ticks a second as the speed; a whole innings a second at the top.
    timer_.setInterval(balls == 0 ? 1000 : 1000 / balls);
}

void WatchPanel::Tick() {
    if (!watch_.Watching()) {
        timer_.stop();
        return;
    }
    if (speed_->value() == kWholeInnings) {
        watch_.Step(1);  // into the next innings when one has just ended on screen
        watch_.SkipInnings();
    } else {
        watch_.Step(1);
    }
    Refresh();
}

void WatchPanel::SetPaused(bool paused) {
    paused_ = paused;
    pause_->setText(paused ? tr("&Resume") : tr("&Pause"));
    pause_->setAccessibleName(paused ? tr("Resume") : tr("Pause"));
    // The flag and the button's text change even when no match is being watched; only the timer
    // depends on it.
    if (paused || !watch_.Watching()) {
        timer_.stop();
    } else {
        timer_.start();
    }
}

void WatchPanel::SkipInnings() {
    watch_.SkipInnings();
    Refresh();
}

// hide() sends no close event, so closeEvent() does not run and the watch has to be finished here.
void WatchPanel::Finish() {
    watch_.Finish();
    Refresh();
    hide();
}

void WatchPanel::Refresh() {
    if (!watch_.Watching()) {
        timer_.stop();
        pause_->setEnabled(false);
        skip_->setEnabled(false);
    } else {
        pause_->setEnabled(true);
        skip_->setEnabled(true);
    }
    QStringList lines;
    for (const std::string& line : watch_.CommentaryLines()) lines << QString::fromStdString(ToUtf8(line));
    // Replacing the text puts the view back at the top, so the scroll bar is moved to its end
    // afterwards to keep the newest ball in sight.
    commentary_->setPlainText(lines.join('\n'));
    commentary_->verticalScrollBar()->setValue(commentary_->verticalScrollBar()->maximum());
}

void WatchPanel::closeEvent(QCloseEvent* event) {
    // Closing the panel shows the rest of the match at once.
    watch_.Finish();
    // No Refresh() follows here to stop the timer.
    timer_.stop();
    QDockWidget::closeEvent(event);
}

}  // namespace creaseby
