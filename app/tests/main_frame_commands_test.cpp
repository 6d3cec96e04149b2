// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands reach the view, and the window's own: New, the exit confirmation, drops,
// the recent-file list and files named on the command line.
#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"
#include "season/season_files.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::ScratchCopy;

// The settings are emptied before the window reads its recent-file list.
struct ClearedSettings {
    ClearedSettings() { QSettings().clear(); }
};

class MainFrameCommands : public ::testing::Test {
protected:
    void SetUp() override { session_.Frame().show(); }
    CCreaseby4View& View() { return session_.Frame().View(); }
    std::string Scratch(const char* name) { return ScratchCopy(scratch_, name); }
    std::string ScratchFile(const char* name) { return scratch_.filePath(name).toStdString(); }
    QStringList RecentEntries() {
        QStringList shown;
        for (QAction* a : session_.Frame().findChildren<QMenu*>().first()->actions()) {
            if (a->text().startsWith('&') && a->data().typeId() == QMetaType::QString) shown << a->text();
        }
        return shown;
    }

    ClearedSettings cleared_;
    QTemporaryDir scratch_;
    ScriptedSession session_;
};

TEST_F(MainFrameCommands, EachCommandReachesTheView) {
    session_.Import(Scratch("test.txt"));
    EXPECT_EQ(View().m_nPage, ImportSummary);

    session_.Preferences("preferences series=3");
    EXPECT_EQ(View().m_nMatchesPerSeries, 3);

    session_.Play("play 0 1");
    EXPECT_EQ(View().m_nPage, TeamSheets);
    EXPECT_EQ(View().m_bScorecardsAvailable, 1);

    struct Step {
        int Id;
        int32_t CCreaseby4View::*Member;
        int32_t Expected;
    };
    const Step steps[] = {
        {kContinueId, &CCreaseby4View::m_nInningsShown, 1},  // Continue
        {kContinueId, &CCreaseby4View::m_nPage, Scorecard},
        {kSecondInningsId, &CCreaseby4View::m_nInningsShown, 2},  // Second Innings
        {kFirstInningsId, &CCreaseby4View::m_nInningsShown, 1},   // First Innings
        {kThirdInningsId, &CCreaseby4View::m_nInningsShown, View().m_nInningsPlayed >= 3 ? 3 : 1},
    };
    for (const Step& step : steps) {
        session_.Trigger(step.Id);
        EXPECT_EQ(View().*step.Member, step.Expected) << step.Id;
    }

    session_.Trigger(kCopyId);  // Copy: the whole match while its scorecards can be shown
    const std::string& match = session_.Clip().Text();
    EXPECT_NE(match.find(" versus "), std::string::npos);
    EXPECT_NE(match.find("\nMan of the match is "), std::string::npos);

    session_.Reveal();
    EXPECT_EQ(View().m_bNavigationFree, 1);
    const Step pages[] = {
        {kShowResultsTableId, &CCreaseby4View::m_nPage, ResultsTable},    // Show Results Table
        {kLeadingAveragesId, &CCreaseby4View::m_nPage, LeadingAverages},  // Leading Averages
        {kNextPageId, &CCreaseby4View::m_nLeadingPage, 2},                // Next Page
        {kPreviousPageId, &CCreaseby4View::m_nLeadingPage, 1},            // Previous Page
        {kTeamAveragesId, &CCreaseby4View::m_nPage, TeamAverages},        // Averages For Each Team
        {kCurrentAveragesId, &CCreaseby4View::m_bCurrentAverages, 1},     // Current Averages
        {kOverallRecordsId, &CCreaseby4View::m_nPage, Records},           // Overall Records
        {kTeamRecordsId, &CCreaseby4View::m_bTeamRecords, 1},             // Records For Each Team
        {kNextOppositionId, &CCreaseby4View::m_bVersusOpponent, 1},       // Next Opposition
        {kRematchId, &CCreaseby4View::m_nPage, TeamSheets},               // Rematch: the series goes on
    };
    for (const Step& step : pages) {
        session_.Trigger(step.Id);
        EXPECT_EQ(View().*step.Member, step.Expected) << step.Id;
    }

    session_.Files().Queue(ScratchFile("state.ckt"));
    session_.Trigger(kSaveId);  // Save
    EXPECT_TRUE(QFileInfo::exists(scratch_.filePath("state.ckt")));
    session_.Reveal();
    session_.Trigger(kShowResultsTableId);
    session_.Files().Queue(ScratchFile("state.ckt"));
    session_.Trigger(kOpenId);  // Open
    EXPECT_EQ(View().m_nPage, Welcome);
    EXPECT_EQ(RecentEntries(),
              QStringList({"&1 " + scratch_.filePath("state.ckt"), "&2 " + scratch_.filePath("test.txt")}));
}

TEST_F(MainFrameCommands, NewAsksOnlyWhenTheStateChangedSinceItWasSavedOrOpened) {
    session_.Trigger(kNewId);  // Ctrl+N at start: nothing to lose
    EXPECT_TRUE(session_.Prompts().Shown().empty());

    session_.Import(Scratch("test.txt"));
    session_.Play("play 0 1");
    session_.Reveal();
    session_.Prompts().Queue(Answer::No);
    testing::Activate(session_.Frame());
    QTest::keyClick(&session_.Frame(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(session_.Prompts().Shown().size(), 1u);
    const ShownBox& box = session_.Prompts().Shown()[0];
    EXPECT_EQ(box.Caption, "creaseby4");
    EXPECT_EQ(box.ButtonSet, Buttons::YesNo);
    EXPECT_EQ(session_.Doc().DataLoaded, 1);  // No keeps everything

    session_.Files().Queue(ScratchFile("saved.ckt"));
    session_.Trigger(kSaveId);
    session_.Prompts().ClearShown();
    session_.Trigger(kNewId);  // just saved: New empties at once
    EXPECT_TRUE(session_.Prompts().Shown().empty());
    EXPECT_EQ(session_.Doc().DataLoaded, 0);
    EXPECT_EQ(session_.Doc().TeamName[0][0], '\0');

    session_.Files().Queue(ScratchFile("saved.ckt"));
    session_.Trigger(kOpenId);  // opened: unchanged since
    EXPECT_EQ(session_.Doc().DataLoaded, 1);
    session_.Trigger(kNewId);
    EXPECT_TRUE(session_.Prompts().Shown().empty());
    EXPECT_EQ(session_.Doc().DataLoaded, 0);

    session_.Import(Scratch("test.txt"));  // a fresh import is the new baseline, not a change
    session_.Trigger(kNewId);
    EXPECT_TRUE(session_.Prompts().Shown().empty());
    EXPECT_EQ(session_.Doc().DataLoaded, 0);

    session_.Import(Scratch("test.txt"));
    session_.Play("play 0 1");  // a match played since is
    session_.Prompts().Queue(Answer::Yes);
    session_.Trigger(kNewId);
    EXPECT_EQ(session_.Prompts().Shown().size(), 1u);
    EXPECT_EQ(session_.Doc().DataLoaded, 0);
}

TEST_F(MainFrameCommands, NewAfterAMatchShowsTheWelcomePageWithNothingToPageThrough) {
    session_.Import(Scratch("test.txt"));
    session_.Play("play 0 1");
    session_.Reveal();
    ASSERT_EQ(View().m_nPage, Scorecard);
    ASSERT_EQ(View().m_bScorecardsAvailable, 1);
    session_.Prompts().Queue(Answer::Yes);
    session_.Trigger(kNewId);
    EXPECT_EQ(session_.Doc().DataLoaded, 0);
    EXPECT_EQ(View().m_nPage, Welcome);
    EXPECT_EQ(View().m_bNavigationFree, 1);
    EXPECT_EQ(View().m_bScorecardsAvailable, 0);
    EXPECT_EQ(View().m_bSeriesInProgress, 0);
}

TEST_F(MainFrameCommands, ADroppedStateFileOpens) {
    session_.Import(Scratch("test.txt"));
    session_.Play("play 0 1");
    session_.Reveal();
    session_.Files().Queue(ScratchFile("dropped.ckt"));
    session_.Trigger(kSaveId);

    ScriptedSession other;
    other.Frame().show();
    other.Frame().setAcceptDrops(true);  // as the start-up does
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(scratch_.filePath("dropped.ckt"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&other.Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&other.Frame(), &drop);
    EXPECT_EQ(other.Doc().DataLoaded, 1);
    EXPECT_STREQ(other.Doc().TeamName[0], session_.Doc().TeamName[0]);
    EXPECT_EQ(other.Frame().View().m_nPage, Welcome);
    EXPECT_EQ(other.Frame().Recent().Entries().first(), scratch_.filePath("dropped.ckt"));
    EXPECT_TRUE(other.Files().Requests().empty());  // no file dialog was shown
}

TEST_F(MainFrameCommands, RecentEntriesTakeTheImportOrOpenPathAndAGoneOneIsRefusedAndRemoved) {
    session_.Import(Scratch("test.txt"));
    QString data = scratch_.filePath("test.txt");
    ASSERT_EQ(session_.Frame().Recent().Entries(), QStringList({data}));

    // A .txt entry imports again, with the import's own question first.
    session_.Prompts().Queue(Answer::Yes);
    session_.Frame().OpenPath(data);
    ASSERT_EQ(session_.Prompts().Shown().size(), 1u);
    EXPECT_EQ(session_.Prompts().Shown()[0].Text, "Replace current data and results?");
    EXPECT_EQ(View().m_nPage, ImportSummary);

    // Declining the question leaves the path unused: the next Import asks for a file again.
    session_.Prompts().Queue(Answer::No);
    session_.Frame().OpenPath(data);
    session_.Trigger(kImportTeamDataId);
    EXPECT_EQ(session_.Files().Requests().size(), 2u);

    QFile::remove(data);
    session_.Prompts().ClearShown();
    session_.Frame().OpenPath(data);
    ASSERT_EQ(session_.Prompts().Shown().size(), 1u);
    EXPECT_EQ(session_.Prompts().Shown()[0].Text, "The file " + data.toStdString() + " could not be opened.");
    EXPECT_EQ(session_.Prompts().Shown()[0].Caption, "Error");
    EXPECT_TRUE(session_.Frame().Recent().Entries().isEmpty());
    EXPECT_EQ(RecentEntries(), QStringList());
    EXPECT_EQ(session_.Doc().DataLoaded, 1);  // what was loaded stays
}

TEST_F(MainFrameCommands, TheRecentListKeepsFourFilesNewestFirstInTheSettings) {
    for (const char* name : {"one_day.txt", "first_class.txt", "test.txt", "capacity.txt", "one_day.txt"}) {
        session_.Prompts().Queue(Answer::Yes);
        session_.Import(Scratch(name));
    }
    QStringList expected = {scratch_.filePath("one_day.txt"), scratch_.filePath("capacity.txt"),
                            scratch_.filePath("test.txt"), scratch_.filePath("first_class.txt")};
    EXPECT_EQ(session_.Frame().Recent().Entries(), expected);
    EXPECT_EQ(QSettings("Tellbridge", "creaseby4").value("Recent File List").toStringList(), expected);
    EXPECT_EQ(RecentEntries().first(), "&1 " + expected.first());
}

TEST(MainFrameExit, NoAtTheExitPromptKeepsTheProgramAndYesCloses) {
    QTemporaryDir scratch;
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 3);
    OnNewDocument(*doc);
    // Loaded before the window takes its baseline: nothing unsaved, so the exit prompt comes alone.
    ImportPlayerData(*doc, ScratchCopy(scratch, "test.txt").c_str());
    CMainFrame frame(*doc);
    frame.show();
    frame.View().m_nPage = ImportSummary;

    testing::SeenBox seen;
    testing::AnswerNextBox(seen, QMessageBox::No);
    frame.Action(kExitId)->trigger();  // Exit
    EXPECT_TRUE(seen.Seen);
    EXPECT_EQ(seen.Caption, "Quitting application");
    EXPECT_EQ(seen.Text, "Exit Creaseby?");
    EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(doc->DataLoaded, 1);
    EXPECT_EQ(frame.View().m_nPage, ImportSummary);

    seen = {};
    testing::AnswerNextBox(seen, QMessageBox::No, Qt::Key_Escape);  // Escape is No
    testing::Activate(frame);
    QTest::keyClick(&frame, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(seen.Seen);
    EXPECT_TRUE(frame.isVisible());

    seen = {};
    testing::AnswerNextBox(seen, QMessageBox::Yes);
    frame.close();  // the window's close button
    EXPECT_TRUE(seen.Seen);
    EXPECT_FALSE(frame.isVisible());
}

}  // namespace
}  // namespace creaseby
