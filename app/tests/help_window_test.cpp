// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: placed beside the main window, closed from the keyboard.
#include "app/help_window.h"

#include <gtest/gtest.h>

#include <QTest>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"

namespace creaseby {
namespace {

TEST(HelpWindow, StandsBesideTheMainWindowWhereThereIsRoomElseCentredOnIt) {
    const QSize help(640, 720);
    struct Case {
        QRect Main;
        QRect Available;
        QPoint Expected;
    } cases[] = {
        // Room on the right.
        {{100, 50, 900, 760}, {0, 0, 1920, 1080}, {1008, 50}},
        // No room on the right, room on the left.
        {{1000, 50, 900, 760}, {0, 0, 1920, 1080}, {352, 50}},
        // Room on neither side: centred on the main window.
        {{100, 50, 900, 760}, {0, 0, 1280, 1024}, {230, 70}},
        // Centred, then kept on the free area below a panel at the top.
        {{0, 30, 1600, 600}, {0, 30, 1600, 970}, {480, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HelpWindowPlace(c.Main, help, c.Available), c.Expected)
            << c.Main.x() << "," << c.Main.y() << " on " << c.Available.width();
    }
}

// The size is bounded before the window has a frame of its own, so the frame it will have is allowed for:
// at scale 2 on 1920 x 1080 (960 x 540 free, less a panel) the framed window fits the free area.
TEST(HelpWindow, ItsFramedSizeFitsTheFreeAreaOfTheScreen) {
    const struct {
        QSize Client, Frame;
        QRect Available;
        QSize Expected;
    } cases[] = {
        {{640, 720}, {8, 34}, {0, 20, 960, 520}, {640, 486}},
        {{640, 720}, {0, 0}, {0, 0, 1920, 1080}, {640, 720}},
        {{640, 720}, {10, 40}, {0, 0, 600, 500}, {590, 460}},
        {{640, 720}, {10, 40}, {0, 0, 100, 100}, {160, 120}},  // a usable window even so
    };
    for (const auto& c : cases) {
        const QSize size = HelpWindowSize(c.Client, c.Frame, c.Available);
        EXPECT_EQ(size, c.Expected) << c.Available.width() << "x" << c.Available.height();
        if (c.Expected.width() > 160) {
            EXPECT_LE(size.height() + c.Frame.height(), c.Available.height());
            EXPECT_LE(size.width() + c.Frame.width(), c.Available.width());
        }
    }
}

TEST(HelpWindow, EscapeAndCtrlWCloseIt) {
    ScriptedSession session;
    session.Frame().show();
    for (QKeySequence key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        session.Trigger(kHelpTopicsId);  // Help Topics
        auto* help = session.Frame().findChild<HelpWindow*>();
        ASSERT_NE(help, nullptr);
        testing::Activate(*help);
        ASSERT_TRUE(help->isVisible());
        QTest::keySequence(help, key);
        EXPECT_FALSE(help->isVisible()) << key.toString().toStdString();
    }
}

}  // namespace
}  // namespace creaseby
