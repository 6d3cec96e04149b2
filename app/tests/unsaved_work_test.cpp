// SPDX-License-Identifier: GPL-3.0-or-later
// Exit, Open and Import ask about play never saved, before their own questions: Save (as a new file),
// Discard or Cancel; nothing is asked when the play is in a file.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/tests/box_answers.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"
#include "season/season_files.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::BoxAnswers;
using testing::ScratchCopy;

class UnsavedWork : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        session_.Frame().show();
        session_.Import(ScratchCopy(scratch_, "test.txt"));
        session_.Play("play 0 1");
        session_.Reveal();
        session_.Prompts().ClearShown();
    }
    std::string File(const char* name) { return scratch_.filePath(name).toStdString(); }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ShownBox& box : session_.Prompts().Shown()) texts.push_back(box.Text);
        return texts;
    }
    int32_t MatchesPlayed() { return session_.Doc().Results.Played[0]; }

    QTemporaryDir scratch_;
    ScriptedSession session_;
};

TEST_F(UnsavedWork, CancelStopsExitOpenAndImportBeforeAnythingElseIsAsked) {
    for (int command : {kExitId, kOpenId, kImportTeamDataId}) {
        session_.Unsaved().Queue(UnsavedChoice::Cancel);
        const int before = session_.Unsaved().Asked();
        session_.Trigger(command);
        EXPECT_EQ(session_.Unsaved().Asked(), before + 1) << command;
    }
    EXPECT_TRUE(session_.Prompts().Shown().empty());    // neither the exit prompt nor the replace questions
    EXPECT_EQ(session_.Files().Requests().size(), 1u);  // only the first import's dialog
    EXPECT_TRUE(session_.Frame().isVisible());
    EXPECT_EQ(MatchesPlayed(), 1);
}

TEST_F(UnsavedWork, DiscardGoesOnToTheCommandsOwnQuestions) {
    struct Case {
        int Command;
        const char* Question;
    };
    for (const Case& c :
         {Case{kOpenId, "Replace current results and averages?"},
          Case{kImportTeamDataId, "Replace current data and results?"}, Case{kExitId, "Exit Creaseby?"}}) {
        session_.Prompts().ClearShown();
        session_.Unsaved().Queue(UnsavedChoice::Discard);
        session_.Prompts().Queue(Answer::No);
        if (c.Command == kImportTeamDataId) session_.Files().Queue(ScratchCopy(scratch_, "one_day.txt"));
        session_.Trigger(c.Command);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.Question}) << c.Command;
    }
    EXPECT_TRUE(session_.Frame().isVisible());
    EXPECT_EQ(MatchesPlayed(), 1);
}

TEST_F(UnsavedWork, SaveRunsSaveAsAndTheCommandGoesOnOnlyOnceThePlayIsInAFile) {
    // Save, then the dialog cancelled: the import does not go on.
    session_.Unsaved().Queue(UnsavedChoice::Save);
    session_.Trigger(kImportTeamDataId);
    ASSERT_EQ(session_.Files().Requests().size(), 2u);
    EXPECT_TRUE(session_.Files().Requests()[1].IsSave);
    EXPECT_EQ(session_.Files().Requests()[1].Title, "Save state of play");
    EXPECT_TRUE(session_.Prompts().Shown().empty());
    EXPECT_EQ(MatchesPlayed(), 1);

    // Save to a file: the import goes on, to its file dialog and its own question.
    session_.Unsaved().Queue(UnsavedChoice::Save);
    session_.Files().Queue(File("season.ckt"));
    session_.Files().Queue(ScratchCopy(scratch_, "one_day.txt"));
    session_.Trigger(kImportTeamDataId);
    EXPECT_TRUE(QFileInfo::exists(scratch_.filePath("season.ckt")));
    ASSERT_EQ(session_.Files().Requests().size(), 4u);
    EXPECT_FALSE(session_.Files().Requests()[3].IsSave);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Replace current data and results?"});
    EXPECT_EQ(session_.Frame().Recent().Entries().value(1), scratch_.filePath("season.ckt"));
    EXPECT_EQ(session_.Doc().MatchType, OneDay);
    EXPECT_EQ(session_.Frame().View().m_nPage, ImportSummary);
}

TEST_F(UnsavedWork, NothingIsAskedWhenThePlayIsInAFile) {
    session_.Files().Queue(File("season.ckt"));
    session_.Trigger(kSaveId);
    session_.Files().Queue(File("season.ckt"));
    session_.Trigger(kOpenId);
    EXPECT_EQ(session_.Unsaved().Asked(), 0);
    EXPECT_EQ(session_.Doc().DataLoaded, 1);

    // Opened and unchanged since: Exit goes straight to its own prompt.
    session_.Prompts().Queue(Answer::No);
    session_.Trigger(kExitId);
    EXPECT_EQ(session_.Unsaved().Asked(), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Exit Creaseby?"});

    // A match played after the Open is unsaved again.
    session_.Play("play 1 2");
    session_.Unsaved().Queue(UnsavedChoice::Cancel);
    session_.Trigger(kExitId);
    EXPECT_EQ(session_.Unsaved().Asked(), 1);
}

// A fresh import is the baseline: nothing is asked until a match is played.
TEST(UnsavedWorkAfterImport, AFreshImportIsNotUnsavedPlay) {
    QSettings().clear();
    QTemporaryDir scratch;
    ScriptedSession session;
    session.Frame().show();
    session.Import(ScratchCopy(scratch, "test.txt"));
    EXPECT_FALSE(session.Frame().PlayUnsaved());
    session.Prompts().Queue(Answer::No);
    session.Trigger(kExitId);
    EXPECT_EQ(session.Unsaved().Asked(), 0);
    ASSERT_EQ(session.Prompts().Shown().size(), 1u);
    EXPECT_EQ(session.Prompts().Shown()[0].Text, "Exit Creaseby?");

    session.Play("play 0 1");
    EXPECT_TRUE(session.Frame().PlayUnsaved());
    session.Unsaved().Queue(UnsavedChoice::Cancel);
    session.Trigger(kExitId);
    EXPECT_EQ(session.Unsaved().Asked(), 1);
}

TEST_F(UnsavedWork, AFileDroppedOrPickedFromTheRecentListAsksFirstAndIsNeverSavedOver) {
    const std::string other = ScratchCopy(scratch_, "one_day.txt");
    const QByteArray data = [&] {
        QFile f(QString::fromStdString(other));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Save chosen, the save dialog cancelled: the dropped file is neither imported nor written to.
    session_.Unsaved().Queue(UnsavedChoice::Save);
    session_.Frame().OpenPath(QString::fromStdString(other));
    ASSERT_EQ(session_.Files().Requests().size(), 2u);
    EXPECT_TRUE(session_.Files().Requests()[1].IsSave);
    EXPECT_EQ(session_.Doc().MatchType, TestMatch);
    QFile f(QString::fromStdString(other));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), data);

    // Discard: imported, with the import's own question.
    session_.Unsaved().Queue(UnsavedChoice::Discard);
    session_.Frame().OpenPath(QString::fromStdString(other));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Replace current data and results?"});
    EXPECT_EQ(session_.Doc().MatchType, OneDay);
}

TEST_F(UnsavedWork, TheEditorsImportAsksFirstAndItsFileIsNeverSavedOver) {
    const std::string other = ScratchCopy(scratch_, "one_day.txt");
    QFile before(QString::fromStdString(other));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray data = before.readAll();
    // Save chosen: the save dialog is shown, not answered with the file to import; cancelled, nothing is
    // imported or written.
    session_.Unsaved().Queue(UnsavedChoice::Save);
    session_.Frame().ImportPath(QString::fromStdString(other));
    ASSERT_EQ(session_.Files().Requests().size(), 2u);
    EXPECT_TRUE(session_.Files().Requests()[1].IsSave);
    EXPECT_EQ(session_.Doc().MatchType, TestMatch);
    QFile after(QString::fromStdString(other));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), data);

    session_.Unsaved().Queue(UnsavedChoice::Discard);
    session_.Frame().ImportPath(QString::fromStdString(other));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Replace current data and results?"});
    EXPECT_EQ(session_.Doc().MatchType, OneDay);
}

// The real box over the real window: its words and buttons, Escape as Cancel, and the exit prompt after it.
TEST(UnsavedWorkBox, ComesBeforeTheExitPromptWithSaveDiscardAndCancel) {
    QTemporaryDir scratch;
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 3);
    OnNewDocument(*doc);
    CMainFrame frame(*doc);
    frame.show();
    ImportPlayerData(*doc, ScratchCopy(scratch, "test.txt").c_str());

    {
        BoxAnswers answers({BoxAnswers::Key(Qt::Key_Escape)});
        frame.Action(kExitId)->trigger();
        ASSERT_EQ(answers.Seen().size(), 1u);
        const testing::BoxSeen& box = answers.Seen()[0];
        EXPECT_EQ(box.Caption, "creaseby4");
        EXPECT_EQ(box.Text, "The state of play has changed since it was last saved. Save it first?");
        EXPECT_EQ(box.Buttons, QStringList({"Cancel", "Discard", "Save"}));
        EXPECT_EQ(box.Default, "Save");
        EXPECT_EQ(box.BoxIcon, QMessageBox::Question);
        EXPECT_TRUE(frame.isVisible());
    }
    {
        BoxAnswers answers{"Discard", "No"};
        frame.close();
        ASSERT_EQ(answers.Seen().size(), 2u);
        EXPECT_EQ(answers.Seen()[1].Text, "Exit Creaseby?");
        EXPECT_TRUE(frame.isVisible());
    }
    {
        // Each button has its access key: Alt+D discards, as Alt+Y then answers the exit prompt.
        QStringList texts;
        auto alt = [&texts](int key) {
            return [&texts, key](QMessageBox& box) {
                for (QAbstractButton* b : box.buttons()) texts << b->text();
                testing::PressAccessKey(box, static_cast<Qt::Key>(key));
            };
        };
        BoxAnswers answers({alt(Qt::Key_D), alt(Qt::Key_Y)});
        frame.close();
        EXPECT_EQ(answers.Seen().size(), 2u);
        EXPECT_TRUE(texts.contains("&Save") && texts.contains("&Discard") && texts.contains("&Cancel"))
            << texts.join(' ').toStdString();
        EXPECT_FALSE(frame.isVisible());
    }
}

}  // namespace
}  // namespace creaseby
