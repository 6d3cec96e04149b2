// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-desktop-bench: how fast the desktop program starts to a shown window and repaints its longest
// page, and (--screenshot FILE.png) a picture of the main window on a scorecard page.
//
//   creaseby-desktop-bench --startup            start-up to a shown, painted window, in ms (one run)
//   creaseby-desktop-bench [--repaints N]       repaints of the records page of 25 teams: median ms
//   creaseby-desktop-bench --screenshot FILE [SCENE]   the main window after a match, first innings shown;
//       or the scene series, championship, forecast (of an 8-team championship) or watch
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/creaseby_app.h"
#include "app/forecast_command.h"
#include "app/main_frame.h"
#include "app/page_fonts.h"
#include "app/page_view.h"
#include "app/watch_panel.h"
#include "view/view.h"

namespace {

using namespace creaseby;

// A copy of a bundled data file in a scratch folder: the records file the program writes beside it at
// the end stays out of the source tree.
std::string ScratchCopy(const QTemporaryDir& scratch, const char* name) {
    QString copy = scratch.filePath(name);
    QFile::copy(QString(CREASEBY_SOURCE_DIR) + "/data/" + name, copy);
    return copy.toStdString();
}

void WaitUntilPainted(QWidget& window) {
    for (int i = 0; i < 200 && !window.isVisible(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
}

// The real start-up steps; the terms dialog is accepted as soon as it is shown.
int Startup(const QElapsedTimer& sinceMain) {
    CCreaseby4App app;
    double shown = -1;
    QTimer::singleShot(0, [&] {
        // Runs inside the terms dialog's loop, once the window and the dialog are on the screen.
        if (app.MainFrame()) {
            WaitUntilPainted(*app.MainFrame());
            shown = sinceMain.nsecsElapsed() / 1e6;
        }
        if (QWidget* terms = QApplication::activeModalWidget()) static_cast<QDialog*>(terms)->accept();
    });
    app.InitInstance({});
    std::printf("start-up to a shown window: %.1f ms\n", shown);
    return shown >= 0 ? 0 : 1;
}

// Plays a round of matches on the 25-team data so that every team holds records, then repaints the
// overall records page.
int Repaints(int count) {
    QTemporaryDir scratch;
    ScriptedSession session(7);
    session.Frame().resize(900, 760);
    session.Frame().show();
    WaitUntilPainted(session.Frame());
    session.Import(ScratchCopy(scratch, "capacity.txt"));
    for (int t = 0; t < 25; t += 2) {
        session.Play("play " + std::to_string(t) + " " + std::to_string((t + 1) % 25));
        session.Reveal();
    }
    session.Trigger(kOverallRecordsId);  // Overall Records
    CCreaseby4View& view = session.Frame().View();
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        auto start = std::chrono::steady_clock::now();
        view.Repaint();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "records page of 25 teams (%zu characters of page text): repaint median %.2f ms, min %.2f, max %.2f "
        "over %d\n",
        view.m_strPageText.size(), ms[ms.size() / 2], ms.front(), ms.back(), count);
    return 0;
}

// The scenes of the pictures in the README: a scorecard, the status bar in a series and in a
// championship, the forecast of an 8-team championship and the Watch panel below the page.
int Screenshot(const char* file, const std::string& scene) {
    QTemporaryDir scratch;
    ScriptedSession session(7);
    session.Frame().resize(scene == "watch" ? QSize(860, 900) : QSize(860, 740));
    session.Frame().show();
    WaitUntilPainted(session.Frame());
    if (scene == "scorecard") {
        session.Import(ScratchCopy(scratch, "test.txt"));
        session.Play("play 0 1");
        session.Trigger(kContinueId);  // Continue: the first innings
    } else if (scene == "series") {
        session.Import(ScratchCopy(scratch, "test.txt"));
        session.Play("play 0 1");
        session.Reveal();
        session.Trigger(kRematchId);  // Rematch
        session.Reveal();
        session.Trigger(kShowResultsTableId);  // Results
    } else if (scene == "championship") {
        session.Import(ScratchCopy(scratch, "one_day.txt"));
        for (int fixture = 0; fixture < 16; ++fixture) {
            session.Play("fixture");
            session.Reveal();
        }
        session.Trigger(kShowResultsTableId);  // Results
    } else if (scene == "forecast") {
        session.Import(ScratchCopy(scratch, "test.txt"));
        session.Play("fixture");
        session.Reveal();
        RunForecastCommand(session.Frame(), 200);
    } else if (scene == "watch") {
        session.Import(ScratchCopy(scratch, "one_day.txt"));
        session.Frame().Action(kWatchCommandId)->setChecked(true);
        session.Play("play 0 1");
        session.Frame().Watch().SetPaused(true);
        for (int ball = 0; ball < 75; ++ball) session.Frame().Watch().Tick();
    } else {
        std::fprintf(stderr, "creaseby-desktop-bench: no scene %s\n", scene.c_str());
        return 2;
    }
    WaitUntilPainted(session.Frame());
    if (!session.Frame().grab().save(file)) {
        std::fprintf(stderr, "creaseby-desktop-bench: cannot write %s\n", file);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication qt(argc, argv);
    SetApplicationIdentity();
    InstallFontSubstitutes();
    std::string mode = argc > 1 ? argv[1] : "--repaints";
    if (mode == "--startup") return Startup(sinceMain);
    if (mode == "--screenshot" && (argc == 3 || argc == 4))
        return Screenshot(argv[2], argc == 4 ? argv[3] : "scorecard");
    if (mode == "--repaints") return Repaints(argc > 2 ? std::max(1, std::atoi(argv[2])) : 50);
    std::fprintf(stderr,
                 "usage: creaseby-desktop-bench [--startup | --repaints N | --screenshot FILE.png "
                 "[scorecard|series|championship|forecast|watch]]\n");
    return 2;
}
