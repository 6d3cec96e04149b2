// SPDX-License-Identifier: GPL-3.0-or-later
// The page's scroll offset across a change of page: kept where the new page is that tall, otherwise the
// new page's end in view.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/page_view.h"
#include "app/tests/frame_test_support.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::ScratchCopy;

class PageScroll : public ::testing::Test {
protected:
    void SetUp() override {
        session_.Frame().resize(800, 600);
        session_.Frame().show();
        session_.Import(ScratchCopy(scratch_, "one_day.txt"));
        session_.Play("play 0 1");
        session_.Reveal();
    }
    QScrollBar& Bar() { return *session_.Frame().Page().verticalScrollBar(); }
    int PageHeight() { return session_.Frame().Page().widget()->height(); }
    int Shown() { return session_.Frame().Page().viewport()->height(); }

    QTemporaryDir scratch_;
    ScriptedSession session_{7};
};

TEST_F(PageScroll, AShorterPageShowsItsEndInsteadOfABlank) {
    session_.Frame().View().OnCommentary(1);
    const int commentary = PageHeight();
    ASSERT_GT(commentary, 3000);
    Bar().setValue(Bar().maximum());
    session_.Trigger(kShowResultsTableId);  // Results
    ASSERT_EQ(session_.Frame().View().m_nPage, ResultsTable);
    EXPECT_EQ(PageHeight(), 900);
    EXPECT_EQ(Bar().maximum(), 900 - Shown());
    // The table of two teams ends high on the page: the window shows it, not blank paper below it.
    EXPECT_EQ(Bar().value(), 0);
    QImage shown = session_.Frame().Page().viewport()->grab().toImage();
    int inked = 0;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2) inked += qGray(shown.pixel(x, y)) < 128;
    EXPECT_GT(inked, 20);
}

TEST_F(PageScroll, AnOffsetBeyondTheNewPagesEndShowsThatEnd) {
    session_.Frame().resize(800, 400);
    session_.Frame().View().OnCommentary(1);
    Bar().setValue(Bar().maximum());
    session_.Trigger(kOverallRecordsId);  // Overall Records: a page that reaches further down
    ASSERT_EQ(session_.Frame().View().m_nPage, Records);
    EXPECT_GT(Bar().value(), 0);
    EXPECT_LE(Bar().value(), 900 - Shown());
}

TEST_F(PageScroll, AnOffsetThePageCanHoldIsKept) {
    session_.Frame().View().OnCommentary(1);
    Bar().setValue(600);
    session_.Frame().View().OnCommentary(2);
    ASSERT_GT(PageHeight(), 600 + Shown());
    EXPECT_EQ(Bar().value(), 600);
    session_.Frame().resize(800, 330);
    session_.Trigger(kShowResultsTableId);  // Results
    Bar().setValue(100);
    session_.Trigger(kLeadingAveragesId);  // Leading Averages: a page of the same size
    ASSERT_EQ(session_.Frame().View().m_nPage, LeadingAverages);
    EXPECT_EQ(Bar().value(), 100);
}

}  // namespace
}  // namespace creaseby
