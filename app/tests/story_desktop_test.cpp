// SPDX-License-Identifier: GPL-3.0-or-later
// The story of a match in the desktop program: its pages from the Match menu, File > Export..., and
// watching a match unfold in the Watch panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/page_view.h"
#include "app/tests/frame_test_support.h"
#include "app/watch_panel.h"
#include "document/document.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::ScratchCopy;

class StoryInTheDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        session_.Frame().show();
        session_.Import(ScratchCopy(scratch_, "one_day.txt"));
    }
    CCreaseby4View& View() { return session_.Frame().View(); }
    WatchPanel& Panel() { return session_.Frame().Watch(); }
    QString Scratch(const char* name) { return scratch_.filePath(name); }

    QTemporaryDir scratch_;
    ScriptedSession session_;
};

TEST_F(StoryInTheDesktop, TheMatchMenuShowsTheCommentaryAndBothChartsOfTheLastMatch) {
    session_.Play("play 0 1 overs=20");
    const int surface = session_.Frame().Page().widget()->height();
    session_.Trigger(kCommentaryId);
    EXPECT_EQ(View().m_nPage, Commentary);
    EXPECT_EQ(View().m_nCommentaryInnings, 1);
    // The page is as long as the innings: the surface grows to hold it, and shrinks back afterwards.
    EXPECT_GT(session_.Frame().Page().widget()->height(), surface);
    session_.Trigger(kWormChartId);
    EXPECT_EQ(View().m_nPage, WormChart);
    session_.Trigger(kManhattanChartId);
    EXPECT_EQ(View().m_nPage, ManhattanChart);
    // Navigation is still locked on the match: Continue goes on revealing it.
    session_.Trigger(kContinueId);
    EXPECT_EQ(View().m_nPage, Scorecard);
    EXPECT_EQ(session_.Frame().Page().widget()->height(), surface);
}

TEST_F(StoryInTheDesktop, BeforeAnyMatchTheStoryIsRefusedWithAMessage) {
    session_.Prompts().ClearShown();
    session_.Trigger(kWormChartId);
    ASSERT_EQ(session_.Prompts().Shown().size(), 1u);
    EXPECT_EQ(session_.Prompts().Shown()[0].Text,
              "No match has been played yet. Play a match to see its commentary and charts.");
    EXPECT_EQ(View().m_nPage, ImportSummary);
}

TEST_F(StoryInTheDesktop, FileExportWritesThePageByTheTypeOfFileChosen) {
    session_.Play("play 0 1 overs=20");
    session_.Reveal();
    session_.Files().Queue(Scratch("scorecard.html").toStdString());
    session_.Trigger(kExportId);
    QFile html(Scratch("scorecard.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().startsWith("<!DOCTYPE html>"));

    session_.Trigger(kShowResultsTableId);  // the results table
    session_.Files().Queue(Scratch("results.csv").toStdString());
    session_.Trigger(kExportId);
    QFile csv(Scratch("results.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().startsWith("Creaseby Results,"));

    session_.Files().Queue(Scratch("match.html").toStdString());
    session_.Trigger(kExportMatchId);
    QFile match(Scratch("match.html"));
    ASSERT_TRUE(match.open(QIODevice::ReadOnly));
    const QByteArray whole = match.readAll();
    EXPECT_TRUE(whole.contains("ball by ball"));
    EXPECT_TRUE(whole.contains("<svg"));
}

TEST_F(StoryInTheDesktop, WithWatchMatchesOnPlayMatchShowsTheMatchUnfoldingAndChangesNothingElse) {
    QAction* watch = session_.Frame().Action(kWatchCommandId);
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->isCheckable());
    EXPECT_FALSE(watch->isChecked());
    session_.Play("play 0 1 overs=20");
    EXPECT_FALSE(Panel().isVisible());  // off: the match is shown whole, as always
    session_.Reveal();

    session_.Trigger(kWatchCommandId);
    EXPECT_TRUE(watch->isChecked());
    session_.Play("play 1 0 overs=20");
    ASSERT_TRUE(Panel().isVisible());
    auto before = std::make_unique<MatchState>(session_.Doc().Match);
    EXPECT_EQ(View().m_nPage, Scorecard);
    EXPECT_EQ(View().m_nWatchBalls, 0);
    EXPECT_TRUE(Panel().Timer().isActive());

    // The slider: a ball a second at the bottom, a whole innings at the top.
    Panel().Speed().setValue(0);
    EXPECT_EQ(Panel().Timer().interval(), 1000);
    Panel().Speed().setValue(5);
    EXPECT_EQ(Panel().Timer().interval(), 20);
    for (int i = 0; i < 500 && View().m_nWatchBalls < 3; ++i) QTest::qWait(10);
    EXPECT_GE(View().m_nWatchBalls, 3);

    Panel().PauseButton().click();
    EXPECT_TRUE(Panel().Paused());
    EXPECT_FALSE(Panel().Timer().isActive());
    const int32_t paused = View().m_nWatchBalls;
    QTest::qWait(100);
    EXPECT_EQ(View().m_nWatchBalls, paused);
    EXPECT_EQ(Panel().CommentaryBox().toPlainText().count('\n') + 1,
              paused + paused / 6);  // a line a ball, and a summary for each over finished

    Panel().SkipButton().click();
    EXPECT_EQ(View().m_nInningsShown, 1);
    EXPECT_GT(View().m_nWatchBalls, paused);
    EXPECT_EQ(View().m_bNavigationFree, 0);
    // At the top speed a tick is a whole innings: here the second and last, so the whole match shows, the
    // result with it, and the other pages are free again.
    Panel().Speed().setValue(WatchPanel::kWholeInnings);
    Panel().Tick();
    EXPECT_EQ(View().m_nInningsShown, 2);
    EXPECT_EQ(View().m_nWatchBalls, -1);
    EXPECT_EQ(View().m_bNavigationFree, 1);
    EXPECT_FALSE(Panel().Timer().isActive());
    EXPECT_EQ(std::memcmp(before.get(), &session_.Doc().Match, sizeof(MatchState)), 0);

    // Closing the panel in mid-match shows the rest of it at once.
    session_.Play("play 0 1 overs=20");
    ASSERT_TRUE(Panel().isVisible());
    Panel().Speed().setValue(0);
    Panel().Tick();
    EXPECT_EQ(View().m_nWatchBalls, 1);
    Panel().close();
    EXPECT_EQ(View().m_nWatchBalls, -1);
    EXPECT_EQ(View().m_bNavigationFree, 1);
}

// A commentary is as long as its innings: printed, it goes on over as many sheets as it needs, each cut
// between two lines, and every ball is on one of them.
TEST_F(StoryInTheDesktop, APrintedCommentaryGoesOnOverAsManySheetsAsItNeeds) {
    session_.Play("play 0 1 overs=20");
    session_.Trigger(kCommentaryId);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Scratch("commentary.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    ASSERT_TRUE(session_.Frame().PrintTo(printer));
    QProcess text;
    text.start("pdftotext", {"-layout", Scratch("commentary.pdf"), "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_GE(printed.count('\f'), 2);  // a form feed ends each sheet
    const QStringList sheets = printed.split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(sheets.size(), 2);
    for (const char* ball : {"0.1 ", "19.6 "}) EXPECT_TRUE(printed.contains(ball)) << ball;
    EXPECT_TRUE(sheets.last().contains("End of over 20:"));
}

// The panel floats, and shows first at no more than a third of the window's height, whatever the scale:
// the scorecard above keeps the rest.
TEST_F(StoryInTheDesktop, TheWatchPanelFloatsAndFirstTakesAThirdOfTheWindowAtMost) {
    EXPECT_TRUE(Panel().features().testFlag(QDockWidget::DockWidgetFloatable));
    session_.Frame().resize(960, 540);  // 1920 x 1080 at scale 2, as the frame's client
    session_.Trigger(kWatchCommandId);
    session_.Play("play 0 1 overs=20");
    ASSERT_TRUE(Panel().isVisible());
    QCoreApplication::processEvents();
    EXPECT_LE(Panel().height(), session_.Frame().height() / 3 + 1);
    EXPECT_GT(Panel().height(), 0);
    Panel().setFloating(true);
    EXPECT_TRUE(Panel().isFloating());
    Panel().setFloating(false);
    Panel().Finish();
}

}  // namespace
}  // namespace creaseby
