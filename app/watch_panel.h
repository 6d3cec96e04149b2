// SPDX-License-Identifier: GPL-3.0-or-later
// Watch: a panel beside the page that shows the match just played unfold ball by ball, at a speed set on a
// slider from a ball a second to a whole innings at once, with pause and a skip to the end of the innings.
// The match is already played: the panel only moves what the scorecard and commentary show.
#pragma once

#include <QDockWidget>
#include <QTimer>

#include "view/match_watch.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace creaseby {

class CCreaseby4View;

class WatchPanel : public QDockWidget {
    Q_OBJECT
public:
    WatchPanel(CCreaseby4View& view, QWidget* parent);

    // The speeds on the slider: balls a second, and at the top a whole innings at each tick.
    static constexpr int kSpeeds[] = {1, 2, 5, 10, 20, 50, 0};
    static constexpr int kWholeInnings = 6;  // the slider position of the whole innings

    // Starts watching the match just played; false (and the panel stays hidden) when it has no story.
    bool Start();
    // One tick of the timer: the next ball, or the rest of the innings at the top speed.
    void Tick();
    void SetPaused(bool paused);
    void SkipInnings();
    // Shows the whole match and closes the panel.
    void Finish();

    bool Paused() const { return paused_; }
    QSlider& Speed() { return *speed_; }
    QPushButton& PauseButton() { return *pause_; }
    QPushButton& SkipButton() { return *skip_; }
    QPlainTextEdit& CommentaryBox() { return *commentary_; }
    const QTimer& Timer() const { return timer_; }
    const MatchWatch& Watch() const { return watch_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SpeedChanged();
    void Refresh();
    // The first time the panel shows docked, it takes at most a third of the window across it.
    void BoundFirstSize();

    MatchWatch watch_;
    QTimer timer_;
    bool paused_ = false;
    bool sized_ = false;
    QSlider* speed_;
    QLabel* speedText_;
    QPushButton* pause_;
    QPushButton* skip_;
    QPushButton* all_;
    QPlainTextEdit* commentary_;
};

}  // namespace creaseby
