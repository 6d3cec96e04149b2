// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: why a command did nothing, the series or championship in progress, and the file that
// names the window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::ScratchCopy;

class StatusBar : public ::testing::Test {
protected:
    QString Message() { return session_.Frame().statusBar()->currentMessage(); }
    QString Competition() {
        auto* field = session_.Frame().statusBar()->findChild<QLabel*>("competition");
        return field && !field->isHidden() ? field->text() : QString();
    }
    void Trigger(int id) {
        session_.Frame().statusBar()->clearMessage();
        session_.Trigger(id);
    }

    QTemporaryDir scratch_;
    ScriptedSession session_{7};
};

TEST_F(StatusBar, ACommandThatCannotActSaysWhy) {
    Trigger(kShowResultsTableId);
    EXPECT_EQ(Message(), "No player data is loaded: import a team data file or open a saved state of play.");
    session_.Import(ScratchCopy(scratch_, "one_day.txt"));
    Trigger(kLeadingAveragesId);
    EXPECT_EQ(Message(), "No match has been played yet: press Play Match to play one.");
    Trigger(kRematchId);
    EXPECT_EQ(Message(), "No series is in progress: start one with Play Match.");

    session_.Play("play 0 1");
    Trigger(kShowResultsTableId);
    EXPECT_EQ(Message(), "The match is not over yet: press Continue to see its next innings.");
    Trigger(kFourthInningsId);
    EXPECT_EQ(Message(), "The last match had no fourth innings.");
    Trigger(kContinueId);  // acts: the first innings
    EXPECT_EQ(Message(), "");
    session_.Reveal();
    Trigger(kContinueId);
    EXPECT_EQ(Message(), "The match is over: play another match or look at the averages.");
    Trigger(kNextOppositionId);
    EXPECT_EQ(Message(), "Opposition pages belong to a team's records: show Records For Each Team first.");
    Trigger(kShowResultsTableId);  // acts
    EXPECT_EQ(Message(), "");
    Trigger(kFirstInningsId);
    EXPECT_EQ(Message(),
              "The scorecards of the last match are put away once another page is shown: play another match "
              "to see new ones.");
}

TEST_F(StatusBar, EveryCommandThatHasWorkStaysAvailable) {
    session_.Import(ScratchCopy(scratch_, "one_day.txt"));
    session_.Play("play 0 1");
    session_.Reveal();
    Trigger(kContinueId);
    for (const CommandRow& row : Commands()) {
        if (row.Id == 0 || !Runs(row)) continue;
        EXPECT_TRUE(session_.Frame().Action(row.Id)->isEnabled()) << row.Text;
    }
}

TEST_F(StatusBar, ResultsWhileAMatchIsWatchedSayWhy) {
    session_.Import(ScratchCopy(scratch_, "one_day.txt"));
    session_.Frame().Action(kWatchCommandId)->setChecked(true);
    session_.Play("play 0 1");
    ASSERT_GE(session_.Frame().View().m_nWatchBalls, 0);
    Trigger(kShowResultsTableId);
    EXPECT_EQ(Message(), "A match is being watched: wait for its end, or press Show whole match.");
}

TEST_F(StatusBar, TheSeriesInProgressIsShownWithItsScoreOnceEachMatchIsSeen) {
    session_.Import(ScratchCopy(scratch_, "test.txt"));
    EXPECT_EQ(Competition(), "");
    session_.Play("play 0 1");
    EXPECT_EQ(Competition(), "Series: Carradonia v Vellmark, match 1 of 5 (0-0)");
    session_.Reveal();
    const CCreaseby4Doc& doc = session_.Doc();
    const QString score = QString("(%1-%2)").arg(doc.Results.WonSeries[0]).arg(doc.Results.WonSeries[1]);
    EXPECT_EQ(Competition(), "Series: Carradonia v Vellmark, match 1 of 5 " + score);
    Trigger(kRematchId);
    EXPECT_EQ(Competition(), "Series: Carradonia v Vellmark, match 2 of 5 " + score);
}

TEST_F(StatusBar, TheChampionshipShowsItsFixture) {
    session_.Import(ScratchCopy(scratch_, "one_day.txt"));
    session_.Play("fixture");
    const int fixtures = session_.Doc().FixtureCount * (session_.Doc().HomeAndAway == 1 ? 2 : 1);
    EXPECT_EQ(Competition(), QString("Championship: fixture 1 of %1").arg(fixtures));
    session_.Reveal();
    session_.Play("fixture");
    EXPECT_EQ(Competition(), QString("Championship: fixture 2 of %1").arg(fixtures));
}

TEST_F(StatusBar, TheWindowIsNamedForTheFileLastImportedOrSavedAndMarksUnsavedPlay) {
    using testing::ShownTitle;
    EXPECT_EQ(ShownTitle(session_.Frame()), "Untitled - creaseby4");
    session_.Import(ScratchCopy(scratch_, "one_day.txt"));
    EXPECT_TRUE(ShownTitle(session_.Frame()).startsWith("one_day.txt"))
        << ShownTitle(session_.Frame()).toStdString();
    session_.Play("play 0 1");
    EXPECT_EQ(ShownTitle(session_.Frame()), "one_day.txt* - creaseby4");
    session_.Files().Queue(scratch_.filePath("season.ckt").toStdString());
    session_.Trigger(kSaveId);  // Save
    EXPECT_EQ(ShownTitle(session_.Frame()), "season.ckt - creaseby4");
    session_.Reveal();  // showing the innings changes nothing to be saved
    EXPECT_EQ(ShownTitle(session_.Frame()), "season.ckt - creaseby4");
    session_.Play("play 0 1");
    EXPECT_EQ(ShownTitle(session_.Frame()), "season.ckt* - creaseby4");
    // The mark goes as the question before Exit goes: a Save the user cancels keeps both.
    session_.Trigger(kSaveId);
    EXPECT_EQ(ShownTitle(session_.Frame()), "season.ckt* - creaseby4");
    session_.Prompts().Queue(Answer::Yes);
    session_.Trigger(kNewId);  // New
    EXPECT_EQ(ShownTitle(session_.Frame()), "Untitled - creaseby4");
}

TEST_F(StatusBar, AReasonOutlastsTheFlyByTextOfTheButtonUnderThePointer) {
    Trigger(kShowResultsTableId);
    const QString why = Message();
    ASSERT_FALSE(why.isEmpty());
    QStatusTipEvent tip("Display leading averages");
    QApplication::sendEvent(&session_.Frame(), &tip);
    EXPECT_EQ(Message(), why);
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(&session_.Frame(), &leave);
    EXPECT_EQ(Message(), why);
    // Once the reason is gone, the fly-by texts show again.
    session_.Frame().statusBar()->clearMessage();
    QApplication::sendEvent(&session_.Frame(), &tip);
    EXPECT_EQ(Message(), "Display leading averages");
}

TEST_F(StatusBar, TheCompetitionFieldIsSpokenAsItReads) {
    session_.Import(ScratchCopy(scratch_, "one_day.txt"));
    session_.Play("play 0 1");
    auto* field = session_.Frame().statusBar()->findChild<QLabel*>("competition");
    ASSERT_NE(field, nullptr);
    ASSERT_FALSE(field->text().isEmpty());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), field->text());
}

}  // namespace
}  // namespace creaseby
