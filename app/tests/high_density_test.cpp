// SPDX-License-Identifier: GPL-3.0-or-later
// The page at any screen scale: the same layout in device-independent pixels, drawn with more device
// pixels; and the main window's first size and the layout it remembers between runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <vector>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/page_view.h"
#include "app/qt_canvas.h"
#include "app/tests/frame_test_support.h"
#include "app/watch_panel.h"
#include "app/window_layout.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::ScratchCopy;

struct InkLine {
    int Top = 0, Bottom = 0, Left = 0;
};

// The text lines of a page image: runs of rows holding ink, each with its leftmost inked column.
std::vector<InkLine> InkLines(const QImage& image) {
    std::vector<InkLine> lines;
    bool inside = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = -1;
        for (int x = 0; x < image.width() && left < 0; ++x) {
            if (qGray(image.pixel(x, y)) < 160) left = x;
        }
        if (left >= 0 && !inside) lines.push_back({y, y, left});
        if (left >= 0) {
            lines.back().Bottom = y;
            lines.back().Left = std::min(lines.back().Left, left);
        }
        inside = left >= 0;
    }
    return lines;
}

// The current page drawn as the screen draws it, on a screen of screen device-independent pixels at ratio
// device pixels each.
QImage DrawnPage(CCreaseby4View& view, QSize screen, qreal ratio) {
    const QSize page(700, 900);
    QImage image(page * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(3780);  // a logical 96 dots an inch, as a scaled screen reports
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter, ScreenDeviceFrame(screen, ratio, page));
    view.OnDraw(canvas);
    return image;
}

TEST(HighDensityScreen, TheTableFontFollowsTheScreensWidthAtAScaleOfOne) {
    // A 1600-pixel screen at each scale, and a 3200-pixel one at twice the density.
    struct Case {
        QSize Screen;
        qreal Ratio;
        int TableFont;
    } cases[] = {{{1600, 1000}, 1, 12}, {{1067, 667}, 1.5, 12}, {{800, 500}, 2, 12},
                 {{533, 333}, 3, 12},   {{1600, 1000}, 2, 25},  {{1024, 768}, 1, 8}};
    for (const Case& c : cases) {
        DeviceFrame frame = ScreenDeviceFrame(c.Screen, c.Ratio, {700, 500});
        EXPECT_EQ(frame.Width / 128, c.TableFont) << c.Screen.width() << " at " << c.Ratio;
        EXPECT_EQ(frame.Client.Right, 700);
        EXPECT_EQ(frame.Client.Bottom, 500);
    }
}

TEST(HighDensityScreen, AScorecardAtScaleTwoIsTheScorecardAtScaleOneTwiceAsLarge) {
    QTemporaryDir scratch;
    ScriptedSession session(7);
    session.Import(ScratchCopy(scratch, "test.txt"));
    session.Play("play 0 1");
    session.Trigger(kContinueId);  // Continue: the first innings
    ASSERT_EQ(session.Frame().View().m_nPage, Scorecard);

    const std::vector<InkLine> one = InkLines(DrawnPage(session.Frame().View(), {1600, 1000}, 1));
    const std::vector<InkLine> two = InkLines(DrawnPage(session.Frame().View(), {800, 500}, 2));
    // The heading, the innings title, eleven batsmen, extras, total, the fall of wickets and the bowling.
    ASSERT_GE(one.size(), 15u);
    ASSERT_EQ(two.size(), one.size());
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_NEAR(two[i].Top, 2 * one[i].Top, 3) << "line " << i;
        EXPECT_NEAR(two[i].Bottom, 2 * one[i].Bottom + 1, 3) << "line " << i;
        EXPECT_NEAR(two[i].Left, 2 * one[i].Left, 3) << "line " << i;
    }
}

TEST(HighDensityScreen, TheToolbarHasItsImagesAtTwiceTheSize) {
    ScriptedSession session(7);
    int buttons = 0;
    for (QAction* action : session.Frame().ToolBar()->actions()) {
        if (action->isSeparator()) continue;
        ++buttons;
        const QList<QSize> sizes = action->icon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(24, 24))) << action->toolTip().toStdString();
        EXPECT_TRUE(sizes.contains(QSize(48, 48))) << action->toolTip().toStdString();
    }
    EXPECT_GT(buttons, 20);
}

TEST(WindowLayout, AFirstWindowFitsTheScreensFreeArea) {
    struct Case {
        QRect Available;
        QSize Expected;
    } cases[] = {{{0, 0, 1600, 1000}, {900, 760}},
                 {{0, 0, 1024, 768}, {900, 720}},
                 {{0, 0, 800, 600}, {784, 552}},
                 {{0, 0, 800, 500}, {784, 452}}};
    for (const Case& c : cases) {
        EXPECT_EQ(FirstWindowSize(c.Available), c.Expected)
            << c.Available.width() << "x" << c.Available.height();
    }
}

TEST(WindowLayout, SizeToolbarAndWatchPanelAreRememberedForTheNextRun) {
    QSettings().remove("Main Window");
    {
        ScriptedSession first(7);
        CMainFrame& frame = first.Frame();
        frame.RestoreLayout();  // nothing saved: a first window within the screen's free area
        EXPECT_LE(frame.width(), frame.screen()->availableGeometry().width());
        EXPECT_LE(frame.height(), frame.screen()->availableGeometry().height());
        EXPECT_EQ(frame.dockWidgetArea(&frame.Watch()), Qt::BottomDockWidgetArea);
        frame.show();
        frame.resize(640, 520);
        frame.ToggleToolBar();
        frame.addDockWidget(Qt::LeftDockWidgetArea, &frame.Watch());
        frame.Watch().show();
        frame.SaveLayout();
    }
    ScriptedSession second(7);
    CMainFrame& frame = second.Frame();
    frame.RestoreLayout();
    frame.show();
    EXPECT_EQ(frame.size(), QSize(640, 520));
    EXPECT_TRUE(frame.ToolBar()->isHidden());
    EXPECT_FALSE(frame.Action(kToggleToolbarId)->isChecked());
    EXPECT_EQ(frame.dockWidgetArea(&frame.Watch()), Qt::LeftDockWidgetArea);
    // The panel comes back only when a match is watched.
    EXPECT_TRUE(frame.Watch().isHidden());
    QSettings().remove("Main Window");
}

TEST(WindowLayout, AWindowSavedLargerThanTheScreenIsBroughtWithinIt) {
    QSettings().remove("Main Window");
    {
        ScriptedSession first(7);
        first.Frame().show();
        first.Frame().resize(3000, 2000);  // as on a larger screen
        first.Frame().SaveLayout();
    }
    ScriptedSession second(7);
    EXPECT_TRUE(RestoreWindowLayout(second.Frame()));
    const QRect available = second.Frame().screen()->availableGeometry();
    EXPECT_LE(second.Frame().width(), available.width());
    EXPECT_LE(second.Frame().height(), available.height());
    QSettings().remove("Main Window");
}

TEST(WindowLayout, TheWatchPanelStandsBelowThePageAndLeavesItItsWidth) {
    QTemporaryDir scratch;
    ScriptedSession session(7);
    CMainFrame& frame = session.Frame();
    frame.resize(860, 900);
    frame.show();
    session.Import(ScratchCopy(scratch, "one_day.txt"));
    const int width = frame.Page().width();
    frame.Action(kWatchCommandId)->setChecked(true);
    session.Play("play 0 1");
    QApplication::processEvents();
    ASSERT_TRUE(frame.Watch().isVisible());
    EXPECT_EQ(frame.dockWidgetArea(&frame.Watch()), Qt::BottomDockWidgetArea);
    EXPECT_EQ(frame.Page().width(), width);
    EXPECT_GE(frame.Watch().geometry().top(), frame.Page().geometry().bottom());
    frame.Watch().Finish();
}

}  // namespace
}  // namespace creaseby
