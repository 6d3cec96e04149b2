#include "app/watch_panel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include "view/markup_text.h"
#include "view/view.h"

namespace creaseby {

WatchPanel::WatchPanel(CCreaseby4View& view, QWidget* parent) : QDockWidget("Watch", parent), watch_(view) {
    setObjectName("watch");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);

    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(new QLabel("Speed:", body));
    speed_ = new QSlider(Qt::Horizontal, body);
    speed_->setObjectName("speed");
    speed_->setRange(0, kWholeInnings);
    speed_->setPageStep(1);
    speed_->setTickPosition(QSlider::TicksBelow);
    speedRow->addWidget(speed_, 1);
    speedText_ = new QLabel(body);
    speedText_->setMinimumWidth(speedText_->fontMetrics().horizontalAdvance("a whole innings") + 8);
    speedRow->addWidget(speedText_);
    layout->addLayout(speedRow);

    auto* buttons = new QHBoxLayout;
    pause_ = new QPushButton("Pause", body);
    skip_ = new QPushButton("Skip to end of innings", body);
    all_ = new QPushButton("Show whole match", body);
    for (QPushButton* b : {pause_, skip_, all_}) buttons->addWidget(b);
    layout->addLayout(buttons);

    commentary_ = new QPlainTextEdit(body);
    commentary_->setObjectName("commentary");
    commentary_->setReadOnly(true);
    commentary_->setMinimumWidth(commentary_->fontMetrics().horizontalAdvance(QString(48, 'n')));
    layout->addWidget(commentary_, 1);
    setWidget(body);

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
    SetPaused(false);
    Refresh();
    return true;
}

void WatchPanel::SpeedChanged() {
    const int balls = kSpeeds[speed_->value()];
    speedText_->setText(balls == 0   ? "a whole innings"
                        : balls == 1 ? "1 ball a second"
                                     : QString("%1 balls a second").arg(balls));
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
    pause_->setText(paused ? "Resume" : "Pause");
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
    commentary_->setPlainText(lines.join('\n'));
    commentary_->verticalScrollBar()->setValue(commentary_->verticalScrollBar()->maximum());
}

void WatchPanel::closeEvent(QCloseEvent* event) {
    // Closing the panel shows the rest of the match at once.
    watch_.Finish();
    timer_.stop();
    QDockWidget::closeEvent(event);
}

}  // namespace creaseby
