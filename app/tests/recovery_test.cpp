// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery file: kept after every change of the state of play (StateSaved left alone), offered at the
// next start after the terms, recovered as Open would or discarded, removed by a normal end and kept when
// SIGTERM or SIGHUP ends the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <memory>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/creaseby_app.h"
#include "app/main_frame.h"
#include "app/recovery_file.h"
#include "app/terms_dialog.h"
#include "app/tests/box_answers.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"
#include "document/recovery_mark.h"
#include "platform/scripted.h"
#include "view/recovery_image.h"
#include "season/season_files.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::BoxAnswers;
using testing::ScratchCopy;

// Checks the recovery file from three sides. RecoveryInTheWindow hands a RecoveryFile to a
// scripted session's frame and looks at the file after each change; RecoveryAtStart works at the
// default path and starts CCreaseby4App there; the lock and path tests use RecoveryFile alone.
// What a file holds is judged by loading it into a fresh document with Opened or by comparing
// bytes. In the program tests the answers to the terms and the boxes are set up before
// InitInstance or Run, which wait in those boxes, and OnceRunning acts once the message loop is
// reached.
constexpr char kRecoveryQuestion[] = "Creaseby did not close normally. Recover the state of play it was in?";

// Gives an empty array when the file cannot be opened, the same as for an empty file.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A state-of-play file opened in a document of its own, as Open reads it; a recovery file restored as
// Recover restores it.
std::unique_ptr<CCreaseby4Doc> Opened(const QString& path) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 1);
    OnNewDocument(*doc);
    const QByteArray bytes = Bytes(path);
    if (IsRecoveryFile(std::vector<uint8_t>(bytes.begin(), bytes.end()))) {
        CCreaseby4View view(*doc, ViewPorts{});
        std::string why;
        EXPECT_TRUE(RestoreRecoveryImage(view, std::vector<uint8_t>(bytes.begin(), bytes.end()), why)) << why;
        doc->DataLoaded = 0;
        return doc;
    }
    EXPECT_TRUE(doc->LoadState(path.toStdString().c_str())) << path.toStdString();
    doc->DataLoaded = 0;  // it writes no records file as it goes
    return doc;
}

// Only arms the click and returns at once; the click comes when the terms open inside InitInstance
// or Run. Call it before them, once for each program started.
void AcceptTerms() {
    testing::OnNextModal<CTermsDlg>(
        [](CTermsDlg& terms) { terms.findChild<QPushButton*>("accept")->click(); });
}

// Runs action in the program's message loop once no box is open; ends the loop should the program not have
// ended within a minute.
class OnceRunning {
public:
    // Looks every 10 ms whether the program is ready, then runs action a single time. The action
    // is copied into the timer's callback but app is held by reference, so app must outlive this
    // object; the tests declare it first.
    OnceRunning(CCreaseby4App& app, std::function<void()> action) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this, &app, action] {
            // A modal box runs an event loop of its own in which this timer fires too, so being
            // called here does not yet mean that the program is free to act.
            if (!app.InMessageLoop() || QApplication::activeModalWidget()) return;
            // Stopped before action runs: action may open a box, and the timer would otherwise
            // keep firing in that box's event loop and could start action again.
            poll_.stop();
            action();
        });
        poll_.start();
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            ADD_FAILURE() << "the program did not end";
            QCoreApplication::exit(1);
        });
        // The minute runs from construction, so it takes in the start-up boxes and whatever action
        // sets going, not just the wait for the message loop.
        watchdog_.start(60000);
    }

private:
    // Timers stop when they are destroyed, so neither can fire into a later test.
    QTimer poll_, watchdog_;
};

// Works with the frame alone, without CCreaseby4App: the fixture makes, claims and owns the
// recovery file, and the frame is given a plain pointer to it.
class RecoveryInTheWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings folder is shared by the whole test run, so what an earlier test stored is
        // dropped first.
        QSettings().clear();
        recovery_ = std::make_unique<RecoveryFile>(scratch_.filePath("state/creaseby/recovery.ckt"));
        // Claimed before the frame gets it, because a session without the claim leaves the file
        // alone.
        ASSERT_TRUE(recovery_->Claim());
        session_.Frame().show();
        session_.Frame().KeepRecoveryIn(recovery_.get());
    }
    QString Path() const { return recovery_->Path(); }

    QTemporaryDir scratch_;
    ScriptedSession session_{5};
    std::unique_ptr<RecoveryFile> recovery_;
};

TEST_F(RecoveryInTheWindow, IsKeptAfterEveryImportMatchPreferencesAndOpenAndLeavesStateSavedAlone) {
    EXPECT_FALSE(QFileInfo::exists(Path()));  // nothing loaded, nothing to keep

    session_.Import(ScratchCopy(scratch_, "test.txt"));
    ASSERT_TRUE(QFileInfo::exists(Path()));
    // The whole session, not a state of play file: Open refuses it and says what it is.
    EXPECT_TRUE(Bytes(Path()).startsWith(kRecoveryMark));
    {
        ScriptedPrompter prompts;
        CCreaseby4Doc other(&prompts, 1u);
        EXPECT_FALSE(other.LoadState(Path().toStdString().c_str()));
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(
            prompts.Shown()[0].Text,
            "The file " + Path().toStdString() +
                " is a recovery file, not a state of play file: Creaseby offers it when it starts after "
                "ending without Exit. Nothing has been changed.");
    }
    EXPECT_STREQ(Opened(Path())->TeamName[0], session_.Doc().TeamName[0]);
    EXPECT_EQ(Opened(Path())->Results.Played[0], 0);
    EXPECT_EQ(QFileInfo(QFileInfo(Path()).absolutePath()).permissions() & 0x0077, 0);  // private folder

    session_.Play("play 0 1");
    session_.Reveal();
    EXPECT_EQ(session_.Doc().StateSaved, 0);
    EXPECT_EQ(Opened(Path())->Results.Played[0], 1);
    EXPECT_EQ(Opened(Path())->Results.Played[1], 1);

    session_.Preferences("preferences home-and-away=1");
    EXPECT_EQ(Opened(Path())->HomeAndAway, 1);

    // The user's own Save: the recovery file stays apart from it, and writing it leaves StateSaved as Save
    // set it.
    const QString saved = scratch_.filePath("season.ckt");
    session_.Files().Queue(saved.toStdString());
    session_.Trigger(kSaveId);
    EXPECT_EQ(session_.Doc().StateSaved, 1);
    session_.Play("play 2 3");
    session_.Reveal();
    EXPECT_EQ(Opened(Path())->Results.Played[2], 1);
    EXPECT_EQ(Opened(saved)->Results.Played[2], 0);  // never written over what the user saved

    session_.Files().Queue(saved.toStdString());
    session_.Trigger(kOpenId);  // Open (the unsaved match discarded)
    EXPECT_EQ(Opened(Path())->Results.Played[2], 0);
    EXPECT_EQ(session_.Doc().StateSaved, 0);  // as the match after the Save left it

    session_.Prompts().Queue(Answer::Yes);
    session_.Trigger(kNewId);  // New: nothing left to recover
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(RecoveryInTheWindow, AFileThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
    // The file claimed in SetUp has to go first: while it lives, a second RecoveryFile on the same
    // path cannot claim it.
    recovery_.reset();
    // Writing to a folder fails for any user, even one whom file permissions would not stop. Claim
    // still succeeds, so the failure comes up only when the state is to be written.
    QDir().mkpath(scratch_.filePath("state/creaseby/recovery.ckt"));  // a folder in its place
    recovery_ = std::make_unique<RecoveryFile>(scratch_.filePath("state/creaseby/recovery.ckt"));
    ASSERT_TRUE(recovery_->Claim());
    session_.Frame().KeepRecoveryIn(recovery_.get());

    session_.Import(ScratchCopy(scratch_, "test.txt"));
    session_.Play("play 0 1");
    session_.Reveal();
    // The import and the match each call for the file to be written, yet only one box may appear.
    ASSERT_EQ(session_.Prompts().Shown().size(), 1u);
    const ShownBox& box = session_.Prompts().Shown()[0];
    EXPECT_EQ(box.Text,
              "The recovery file " + Path().toStdString() +
                  " could not be written: Is a directory. Should Creaseby end without Exit, the play since "
                  "the state of play was last saved cannot be recovered.");
    EXPECT_EQ(box.Caption, "creaseby4");
    EXPECT_EQ(box.IconKind, Icon::Warning);
    EXPECT_EQ(session_.Doc().Results.Played[0], 1);
}

TEST(RecoveryLock, OneRunningSessionHoldsTheFileAndAGoneOneLetsItGo) {
    QTemporaryDir scratch;
    const QString path = scratch.filePath("recovery.ckt");
    auto first = std::make_unique<RecoveryFile>(path);
    ASSERT_TRUE(first->Claim());
    RecoveryFile second(path);
    EXPECT_FALSE(second.Claim());
    // Puts an empty file in place. Without it Found would be false for want of a file and not for
    // want of the claim.
    QFile(path).open(QIODevice::WriteOnly);
    EXPECT_FALSE(second.Found());  // the first session's file is not the second's to offer
    // Without the claim Remove does nothing.
    second.Remove();
    EXPECT_TRUE(QFileInfo::exists(path));
    // Destroying the holder frees the lock but leaves the file, so the second session can now
    // claim it and find it.
    first.reset();
    EXPECT_TRUE(second.Claim());
    EXPECT_TRUE(second.Found());
}

TEST(RecoveryPath, FollowsXdgStateHomeAndIgnoresARelativeOne) {
    // Put back at the end, because DefaultPath follows the variable as it stands at each call and
    // later tests rely on the scratch folder it names. The checks between are EXPECTs, so a failed
    // one does not skip that.
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/somewhere/state");
    EXPECT_EQ(RecoveryFile::DefaultPath(), "/somewhere/state/creaseby/recovery.ckt");
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(RecoveryFile::DefaultPath(), QDir::homePath() + "/.local/state/creaseby/recovery.ckt");
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(RecoveryFile::DefaultPath(), QDir::homePath() + "/.local/state/creaseby/recovery.ckt");
    qputenv("XDG_STATE_HOME", saved);
}

// The program itself: a season left in the recovery file by a session that did not end normally.
class RecoveryAtStart : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        // Lies in the scratch state folder set up for the whole run, so a file or a ".bad" copy
        // left by an earlier test is removed below.
        path_ = RecoveryFile::DefaultPath();
        QFile::remove(path_);
        QFile::remove(path_ + ".bad");
        // A copy for each test, since the records file is written beside the data.
        data_ = ScratchCopy(scratch_, "test.txt");
    }
    void TearDown() override { QFile::remove(path_); }

    // A season of two matches, left behind as a crash would leave it; its records file written beside
    // the data as the session ends.
    void LeaveSeason() {
        // This session is given no recovery file. The state is written by hand to the default
        // path, so no claim stands in the way of the program started next.
        ScriptedSession session(9);
        session.Import(data_);
        session.Play("play 0 1");
        session.Reveal();
        session.Play("play 2 3");
        session.Reveal();
        QDir().mkpath(QFileInfo(path_).absolutePath());
        ASSERT_TRUE(session.Doc().WriteStateCopy(path_.toStdString().c_str()));
        // Copied while the document still exists, to be compared with what the recovered program
        // reads.
        records_ = std::make_unique<RecordsBook>(session.Doc().Records);
        std::memcpy(firstTeam_, session.Doc().TeamName[0], sizeof firstTeam_);
    }

    QTemporaryDir scratch_;
    QString path_;
    std::string data_;
    std::unique_ptr<RecordsBook> records_;
    char firstTeam_[kTeamNameSize] = {};
};

TEST_F(RecoveryAtStart, IsOfferedAfterTheTermsAndEnterRecoversTheSeasonAsOpenWould) {
    LeaveSeason();
    const QByteArray left = Bytes(path_);
    CCreaseby4App app;
    AcceptTerms();
    BoxAnswers answers({BoxAnswers::Key(Qt::Key_Return)});
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_EQ(answers.Seen().size(), 1u);
    const testing::BoxSeen& box = answers.Seen()[0];
    EXPECT_EQ(box.Caption, "creaseby4");
    EXPECT_EQ(box.Text, kRecoveryQuestion);
    EXPECT_EQ(box.Buttons, QStringList({"Discard", "Recover"}));
    EXPECT_EQ(box.Default, "Recover");
    EXPECT_EQ(box.BoxIcon, QMessageBox::Question);

    CCreaseby4Doc& doc = *app.Document();
    EXPECT_EQ(doc.DataLoaded, 1);
    EXPECT_STREQ(doc.TeamName[0], firstTeam_);
    EXPECT_EQ(doc.Results.Played[0], 1);
    EXPECT_EQ(doc.Results.Played[3], 1);
    EXPECT_STREQ(doc.DataFilePath, data_.c_str());
    // The records file was read from its own place, beside the data.
    EXPECT_EQ(std::memcmp(&doc.Records, records_.get(), sizeof(RecordsBook)), 0);
    // What happened is said: the results the season has reached (the recovered state holds no scorecard),
    // the title and the status bar.
    EXPECT_EQ(app.MainFrame()->View().m_nPage, ResultsTable);
    EXPECT_EQ(testing::ShownTitle(*app.MainFrame()), "Recovered* - creaseby4");
    const QString said = app.MainFrame()->statusBar()->currentMessage();
    EXPECT_EQ(said, "Recovered the state of play of " +
                        QFileInfo(path_).lastModified().toString("d MMMM yyyy HH:mm"));
    // Not a file of the user's: not in the recent list, and the play in it is still unsaved.
    EXPECT_FALSE(app.MainFrame()->Recent().Entries().contains(path_));
    EXPECT_EQ(Bytes(path_), left);
    BoxAnswers exit{"Cancel"};
    app.MainFrame()->Action(kExitId)->trigger();
    ASSERT_EQ(exit.Seen().size(), 1u);
    EXPECT_EQ(exit.Seen()[0].Text, "The state of play has changed since it was last saved. Save it first?");
}

// A crash after a match: the recovery brings back all the session showed, the records book in memory (no
// records file was ever written), the last match's scorecards and the page; the records file written by
// another session since is kept only when the user says so.
TEST_F(RecoveryAtStart, RecoverBringsBackTheRecordsTheLastMatchAndThePageOfACrashedSession) {
    const QString records = QString::fromStdString(data_).replace("test.txt", "test3.rec");
    for (const bool otherSessionWrote : {false, true}) {
        QFile::remove(records);
        auto crashedRecords = std::make_unique<RecordsBook>();
        auto crashedMatch = std::make_unique<MatchState>();
        int32_t page = 0, scorecards = 0, series = 0, innings = 0;
        {
            RecoveryFile recovery(path_);
            ASSERT_TRUE(recovery.Claim());
            ScriptedSession session(9);
            session.Frame().KeepRecoveryIn(&recovery);
            session.Import(data_);
            session.Play("play 0 1");
            session.Reveal();
            session.Trigger(kOverallRecordsId);
            const CCreaseby4View& view = session.Frame().View();
            page = view.m_nPage;
            scorecards = view.m_bScorecardsAvailable;
            series = view.m_bSeriesInProgress;
            innings = view.m_nInningsShown;
            *crashedRecords = session.Doc().Records;
            *crashedMatch = session.Doc().Match;
            session.Doc().DataLoaded = 0;  // killed: no records file is written
        }
        ASSERT_FALSE(QFileInfo::exists(records));
        if (otherSessionWrote) {
            // Another session on the data wrote its own (empty) book after the crash.
            CCreaseby4Doc other(nullptr, 3u);
            ImportPlayerData(other, data_.c_str());
            ASSERT_TRUE(other.CloseRecords());
        }
        CCreaseby4App app;
        AcceptTerms();
        BoxAnswers answers = otherSessionWrote ? BoxAnswers{"Recover", "No"} : BoxAnswers{"Recover"};
        ASSERT_TRUE(app.InitInstance({}));
        ASSERT_EQ(answers.Seen().size(), otherSessionWrote ? 2u : 1u);
        const CCreaseby4Doc& doc = *app.Document();
        const CCreaseby4View& view = app.MainFrame()->View();
        EXPECT_TRUE(app.MainFrame()->Recovered());
        EXPECT_EQ(view.m_nPage, page);
        EXPECT_EQ(view.m_bScorecardsAvailable, scorecards);
        EXPECT_EQ(view.m_bSeriesInProgress, series);
        EXPECT_EQ(view.m_nInningsShown, innings);
        EXPECT_EQ(std::memcmp(&doc.Match, crashedMatch.get(), sizeof(MatchState)), 0);
        const bool sameBook = std::memcmp(&doc.Records, crashedRecords.get(), sizeof(RecordsBook)) == 0;
        if (otherSessionWrote) {
            EXPECT_NE(answers.Seen()[1].Text.toStdString().find("was written by another session"),
                      std::string::npos);
            EXPECT_FALSE(sameBook);  // No: the book on disk is kept
        } else {
            EXPECT_TRUE(sameBook);
        }
        app.Document()->DataLoaded = 0;
    }
}

TEST_F(RecoveryAtStart, DiscardRemovesTheFileAndStartsEmpty) {
    LeaveSeason();
    CCreaseby4App app;
    AcceptTerms();
    BoxAnswers answers{"Discard"};
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(answers.Seen().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(path_));
    EXPECT_EQ(app.Document()->DataLoaded, 0);
}

TEST_F(RecoveryAtStart, NothingIsOfferedOrTouchedWhenTheTermsAreNotAccepted) {
    LeaveSeason();
    const QByteArray left = Bytes(path_);
    {
        // The block ends this program before the file is compared, so a change made as it closes
        // would show as well.
        CCreaseby4App app;
        testing::OnNextModal<CTermsDlg>(
            [](CTermsDlg& terms) { terms.findChild<QPushButton*>("cancel")->click(); });
        // No box should come. If the question were asked after all, this would answer it, and both
        // the list of boxes seen and the file would give it away.
        BoxAnswers answers{"Discard"};
        EXPECT_FALSE(app.InitInstance({}));
        EXPECT_TRUE(answers.Seen().empty());
    }
    EXPECT_EQ(Bytes(path_), left);
}

TEST_F(RecoveryAtStart, ADamagedFileIsRefusedAsOpenRefusesItAndSetAside) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QFile damaged(path_);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The length serves to know the file again: 1000 bytes must turn up under the ".bad" name
    // below.
    damaged.write(QByteArray(1000, 'x'));
    damaged.close();
    CCreaseby4App app;
    AcceptTerms();
    BoxAnswers answers{"Recover", "OK"};
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_EQ(answers.Seen().size(), 2u);
    EXPECT_EQ(answers.Seen()[1].Text.toStdString(),
              "The file " + path_.toStdString() +
                  " is not a state of play file or is damaged. Nothing has been "
                  "changed.");
    // Moved away and not deleted, so the next start has nothing to offer but the content is still
    // there.
    EXPECT_FALSE(QFileInfo::exists(path_));
    EXPECT_EQ(QFileInfo(path_ + ".bad").size(), 1000);
    EXPECT_EQ(app.Document()->DataLoaded, 0);
}

TEST_F(RecoveryAtStart, ASecondSessionAtTheSameTimeNeitherOffersNorWritesTheFirstOnesFile) {
    LeaveSeason();
    const QByteArray left = Bytes(path_);
    // Plays the first session and holds the claim on the default path until the test ends.
    RecoveryFile first;
    ASSERT_TRUE(first.Claim());
    CCreaseby4App app;
    AcceptTerms();
    BoxAnswers answers{"Discard"};
    // An import would normally rewrite the recovery file, so loading other data puts the claim to
    // the test. MatchType then shows that the import did take place.
    ASSERT_TRUE(app.InitInstance({QString::fromStdString(ScratchCopy(scratch_, "one_day.txt"))}));
    EXPECT_TRUE(answers.Seen().empty());
    EXPECT_EQ(app.Document()->MatchType, OneDay);
    EXPECT_EQ(Bytes(path_), left);
}

TEST_F(RecoveryAtStart, ANormalExitRemovesTheFileAndWritesTheRecords) {
    const QString records = QString::fromStdString(data_).replace("test.txt", "test3.rec");
    {
        CCreaseby4App app;
        AcceptTerms();
        BoxAnswers answers{"Yes"};  // a fresh import is no unsaved play: Exit's own prompt alone
        OnceRunning running(app, [&] {
            EXPECT_TRUE(QFileInfo::exists(path_));  // kept since the import
            app.MainFrame()->Action(kExitId)->trigger();
        });
        EXPECT_EQ(app.Run({QString::fromStdString(data_)}), 0);
        EXPECT_EQ(answers.Seen().size(), 1u);
        EXPECT_FALSE(app.EndedFromOutside());
        EXPECT_FALSE(QFileInfo::exists(path_));
    }
    EXPECT_TRUE(QFileInfo::exists(records));
}

TEST_F(RecoveryAtStart, RecordsThatCannotBeWrittenAtExitAreAskedAboutOverTheWindow) {
    const QString records = QString::fromStdString(data_).replace("test.txt", "test3.rec");
    QDir().mkpath(records);  // a folder where the records file belongs
    CCreaseby4App app;
    AcceptTerms();
    BoxAnswers answers{"OK", "Yes", "Discard"};
    OnceRunning running(app, [&] { app.MainFrame()->Action(kExitId)->trigger(); });
    EXPECT_EQ(app.Run({QString::fromStdString(data_)}), 0);
    ASSERT_EQ(answers.Seen().size(), 3u);
    EXPECT_TRUE(answers.Seen()[2].Text.startsWith("The records file " + records + " could not be written: "));
    EXPECT_EQ(answers.Seen()[2].Buttons, QStringList({"Discard", "Retry", "Save Records As..."}));
    EXPECT_FALSE(QFileInfo::exists(path_));
}

TEST_F(RecoveryAtStart, SigtermWhileTheRecordsAreAskedAboutAtExitEndsTheProgram) {
    QDir().mkpath(QString::fromStdString(data_).replace("test.txt", "test3.rec"));
    CCreaseby4App app;
    AcceptTerms();
    BoxAnswers answers(
        {BoxAnswers::Press("OK"), BoxAnswers::Press("Yes"), [](QMessageBox&) { std::raise(SIGTERM); }});
    OnceRunning running(app, [&] { app.MainFrame()->Action(kExitId)->trigger(); });
    EXPECT_EQ(app.Run({QString::fromStdString(data_)}), 0);
    EXPECT_EQ(answers.Seen().size(), 3u);
    EXPECT_TRUE(app.EndedFromOutside());
    EXPECT_TRUE(QFileInfo::exists(path_));  // ended from outside: kept for the next start
}

TEST_F(RecoveryAtStart, SigtermAtTheTermsEndsTheProgramAndTheNextStartStillOffersTheFile) {
    LeaveSeason();
    const QByteArray left = Bytes(path_);
    {
        CCreaseby4App app;
        // Neither button is clicked: the signal alone has to close the terms and make InitInstance
        // return false.
        testing::OnNextModal<CTermsDlg>([](CTermsDlg&) { std::raise(SIGTERM); });
        EXPECT_FALSE(app.InitInstance({}));
        EXPECT_TRUE(app.EndedFromOutside());
    }
    EXPECT_EQ(Bytes(path_), left);
    CCreaseby4App next;
    AcceptTerms();
    BoxAnswers answers{"Recover"};
    ASSERT_TRUE(next.InitInstance({}));
    EXPECT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(next.Document()->Results.Played[0], 1);
}

TEST_F(RecoveryAtStart, SigtermSighupAndSigintEndTheProgramAsExitDoesButKeepTheFile) {
    const QString records = QString::fromStdString(data_).replace("test.txt", "test3.rec");
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        QFile::remove(records);
        {
            CCreaseby4App app;
            AcceptTerms();
            // SIGHUP arrives while the question about unsaved play is open: the box gives way.
            std::unique_ptr<BoxAnswers> answers;
            if (signalNumber == SIGHUP) {
                answers = std::make_unique<BoxAnswers>(
                    std::vector<BoxAnswers::Action>{[](QMessageBox&) { std::raise(SIGHUP); }});
            }
            OnceRunning running(app, [&] {
                if (signalNumber == SIGHUP) {
                    app.MainFrame()->Action(kExitId)->trigger();
                } else {
                    std::raise(signalNumber);
                }
            });
            EXPECT_EQ(app.Run({QString::fromStdString(data_)}), 0);
            EXPECT_TRUE(app.EndedFromOutside());
            if (answers) {
                EXPECT_EQ(answers->Seen().size(), 1u);
            }
            ASSERT_TRUE(QFileInfo::exists(path_)) << signalNumber;
            EXPECT_STREQ(Opened(path_)->DataFilePath, data_.c_str());
        }
        EXPECT_TRUE(QFileInfo::exists(records)) << signalNumber;
        // The next start offers it.
        CCreaseby4App next;
        AcceptTerms();
        BoxAnswers answers{"Discard"};
        ASSERT_TRUE(next.InitInstance({}));
        ASSERT_EQ(answers.Seen().size(), 1u);
        EXPECT_EQ(answers.Seen()[0].Text, kRecoveryQuestion);
    }
}

}  // namespace
}  // namespace creaseby
