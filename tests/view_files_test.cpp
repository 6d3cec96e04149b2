// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/view_harness.h"

namespace creaseby {
namespace {

using testing::ViewHarness;

// Checks how the import, open, save and new commands change the view, and what they ask the user
// on the way. A test first puts the view in the middle of a series, queues file paths and answers,
// and then runs the command; the scripted dialogs, prompts and repaints are read afterwards. With
// no path queued a file dialog counts as cancelled, and with no answer queued a question gets its
// first button. Files are real ones in a temporary directory that is emptied before use, so each
// test needs a directory name of its own or it would delete another's files.
std::filesystem::path TempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("creaseby_view_" + std::string(name));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A view in the middle of things: a match's scorecards still reachable, a series running.
void MidSeries(CCreaseby4View& v) {
    // These four values differ from the ones a successful import or New leaves behind, so a test
    // can tell a field that was reset from one that was left alone.
    v.m_nPage = Scorecard;
    v.m_bScorecardsAvailable = 1;
    v.m_bSeriesInProgress = 1;
    v.m_bNavigationFree = 0;
}

TEST(ImportCommand, AsksForATextFileThenShowsTheImportSummary) {
    ViewHarness h;
    // The harness starts with a season loaded; this makes it an import into an empty document.
    h.Doc().DataLoaded = 0;
    auto dir = TempDir("import");
    auto path = dir / "teams.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the import reads it.
    std::ofstream(path) << "Two teams$1,1,\nNorth,1,\nA Batsman,40,1,42.5,0,0,0,0,0,0,9,\n";
    MidSeries(h.View());
    h.files.Queue(path.string());
    h.View().OnImportTeamData();
    ASSERT_EQ(h.files.Requests().size(), 1u);
    const auto& r = h.files.Requests()[0];
    EXPECT_FALSE(r.IsSave);
    EXPECT_EQ(r.Title, "Import Player Data");
    EXPECT_EQ(r.Filter.Name, "Text Files (*.txt)");
    EXPECT_EQ(r.Filter.Pattern, "*.txt");
    EXPECT_EQ(r.DefaultExt, "txt");
    EXPECT_EQ(h.View().m_nPage, ImportSummary);
    // Scorecards and series belonged to the data just replaced, so both flags are dropped and the
    // pages can be browsed again.
    EXPECT_EQ(h.View().m_bNavigationFree, 1);
    EXPECT_EQ(h.View().m_bScorecardsAvailable, 0);
    EXPECT_EQ(h.View().m_bSeriesInProgress, 0);
    EXPECT_EQ(h.repainter.Count, 1);
    std::filesystem::remove_all(dir);
}

// With no season loaded there is nothing to return to, so a refused file leads to the welcome
// page. When a season is loaded, a refusal keeps the page that was showing.
TEST(ImportCommand, RefusedFileShowsTheWelcomePage) {
    ViewHarness h;
    h.Doc().DataLoaded = 0;
    h.Doc().ImportFailed = 1;  // as the document leaves a refused file
    auto dir = TempDir("import_refused");
    h.files.Queue((dir / "missing.txt").string());
    MidSeries(h.View());
    h.View().OnImportTeamData();
    EXPECT_EQ(h.View().m_nPage, Welcome);
    EXPECT_EQ(h.View().m_bNavigationFree, 1);
    EXPECT_EQ(h.View().m_bScorecardsAvailable, 0);
    std::filesystem::remove_all(dir);
}

TEST(ImportCommand, CancelOnlyRepaints) {
    ViewHarness h;
    MidSeries(h.View());
    // No path is queued, so the dialog is cancelled. The command still repaints once, although no
    // field of the view has changed.
    h.View().OnImportTeamData();
    EXPECT_EQ(h.View().m_nPage, Scorecard);
    EXPECT_EQ(h.View().m_bScorecardsAvailable, 1);
    EXPECT_EQ(h.View().m_bSeriesInProgress, 1);
    EXPECT_EQ(h.View().m_bNavigationFree, 0);
    EXPECT_EQ(h.repainter.Count, 1);
}

TEST(OpenCommand, AsksBeforeReplacingUnsavedResults) {
    // The question needs both a loaded season and unsaved results: {1, 0} asks, {1, 1} has nothing
    // unsaved and {0, 0} has nothing to replace.
    struct Case {
        int DataLoaded, StateSaved;
        bool Asks;
    } cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        ViewHarness h;
        h.Doc().DataLoaded = c.DataLoaded;
        h.Doc().StateSaved = c.StateSaved;
        h.View().OnFileOpen();  // Yes (the first button), then the dialog is cancelled
        // ASSERT rather than EXPECT, because the lines below index the first element and would
        // read past the end of an empty list.
        ASSERT_EQ(h.prompter.Shown().size(), c.Asks ? 1u : 0u) << c.DataLoaded << c.StateSaved;
        if (c.Asks) {
            EXPECT_EQ(h.prompter.Shown()[0].Text, "Replace current results and averages?");
            EXPECT_EQ(h.prompter.Shown()[0].Caption, "Warning");
            EXPECT_EQ(h.prompter.Shown()[0].ButtonSet, Buttons::YesNo);
        }
        ASSERT_EQ(h.files.Requests().size(), 1u);
        EXPECT_EQ(h.files.Requests()[0].Title, "Open Creaseby File");
        EXPECT_EQ(h.files.Requests()[0].Filter.Name, "Cricket Files (*.ckt)");
        EXPECT_EQ(h.files.Requests()[0].Filter.Pattern, "*.ckt");
        EXPECT_EQ(h.files.Requests()[0].DefaultExt, "ckt");
        EXPECT_FALSE(h.files.Requests()[0].IsSave);
    }
}

TEST(OpenCommand, NoAtTheQuestionDoesNothing) {
    ViewHarness h;
    h.Doc().StateSaved = 0;
    MidSeries(h.View());
    h.prompter.Queue(Answer::No);
    h.View().OnFileOpen();
    // The answer comes before the file dialog, so No ends the command without a dialog or a
    // repaint. Cancelling the dialog itself goes further and changes the page.
    EXPECT_TRUE(h.files.Requests().empty());
    EXPECT_EQ(h.View().m_nPage, Scorecard);
    EXPECT_EQ(h.repainter.Count, 0);
}

TEST(OpenCommand, CancelledDialogStillShowsTheWelcomePage) {
    ViewHarness h;
    h.Doc().StateSaved = 1;
    MidSeries(h.View());
    // A marker: a cancelled dialog must not overwrite it with the last home team from the
    // document.
    h.View().m_nFirstTeam = 2;
    h.View().OnFileOpen();
    EXPECT_EQ(h.View().m_nPage, Welcome);
    EXPECT_EQ(h.View().m_bScorecardsAvailable, 1);
    EXPECT_EQ(h.View().m_bNavigationFree, 0);
    EXPECT_EQ(h.View().m_nFirstTeam, 2);
    EXPECT_EQ(h.repainter.Count, 1);
}

TEST(OpenCommand, ChosenFileRestoresTheLastMatchsSidesAndFreesNavigation) {
    ViewHarness h;
    h.Doc().StateSaved = 1;
    h.Doc().DataLoaded = 0;
    // The file queued below does not exist, so the document keeps these values. The view must take
    // them over after the open, 3 as its first team and 4 as its second.
    h.Doc().Match.LastHomeTeam = 3;
    h.Doc().Match.LastAwayTeam = 4;
    MidSeries(h.View());
    auto dir = TempDir("open");
    h.files.Queue((dir / "none.ckt").string());  // cannot be opened: the document stays as it was
    h.View().OnFileOpen();
    EXPECT_EQ(h.View().m_nFirstTeam, 3);
    EXPECT_EQ(h.View().m_nSecondTeam, 4);
    EXPECT_EQ(h.View().m_bNavigationFree, 1);
    // Opening leaves this flag as it was, whereas a successful import clears it.
    EXPECT_EQ(h.View().m_bScorecardsAvailable, 1);
    EXPECT_EQ(h.View().m_nPage, Welcome);
    EXPECT_EQ(h.repainter.Count, 1);
    std::filesystem::remove_all(dir);
}

TEST(FileByPath, ImportTakesThePathWithoutADialogAndSaysWhetherItsDataIsInPlay) {
    ViewHarness h;
    h.Doc().DataLoaded = 0;
    auto dir = TempDir("import_path");
    auto path = dir / "teams.txt";
    std::ofstream(path) << "Two teams$1,1,\nNorth,1,\nA Batsman,40,1,42.5,0,0,0,0,0,0,9,\n";
    MidSeries(h.View());
    // True means that the file's data was taken into the document; the page and the flags change
    // just as they do when the path comes from the dialog.
    EXPECT_TRUE(h.View().ImportFile(path.string()));
    EXPECT_TRUE(h.files.Requests().empty());
    EXPECT_EQ(h.View().m_nPage, ImportSummary);
    EXPECT_EQ(h.View().m_bSeriesInProgress, 0);
    EXPECT_EQ(h.repainter.Count, 1);

    // A file that cannot be read is refused and the season just imported kept, with its page.
    EXPECT_FALSE(h.View().ImportFile((dir / "missing.txt").string()));
    // The first import has loaded a season by now, so this refusal does not lead to the welcome
    // page as it would with an empty document.
    EXPECT_EQ(h.View().m_nPage, ImportSummary);
    EXPECT_TRUE(h.files.Requests().empty());
    std::filesystem::remove_all(dir);
}

TEST(FileByPath, OpenAsksTheReplaceQuestionFirstAndNoLeavesEverything) {
    ViewHarness h;
    // Together with the season the harness loads, this makes OpenFile ask its question, on both
    // calls below.
    h.Doc().StateSaved = 0;
    MidSeries(h.View());
    h.prompter.Queue(Answer::No);
    auto dir = TempDir("open_path");
    EXPECT_FALSE(h.View().OpenFile((dir / "none.ckt").string()));
    ASSERT_EQ(h.prompter.Shown().size(), 1u);
    EXPECT_EQ(h.prompter.Shown()[0].Text, "Replace current results and averages?");
    EXPECT_TRUE(h.files.Requests().empty());
    EXPECT_EQ(h.View().m_nPage, Scorecard);
    EXPECT_EQ(h.View().m_bNavigationFree, 0);
    EXPECT_EQ(h.repainter.Count, 0);

    h.prompter.Queue(Answer::Yes);  // a file that cannot be read: the welcome page, navigation free
    // False does not tell a caller whether the view changed: after No everything is as before, but
    // after an unreadable file the page and the navigation flag are different.
    EXPECT_FALSE(h.View().OpenFile((dir / "none.ckt").string()));
    EXPECT_TRUE(h.files.Requests().empty());
    EXPECT_EQ(h.View().m_nPage, Welcome);
    EXPECT_EQ(h.View().m_bNavigationFree, 1);
    std::filesystem::remove_all(dir);
}

TEST(SaveCommand, AsksForACricketFileAndLeavesTheViewAlone) {
    ViewHarness h;
    MidSeries(h.View());
    auto dir = TempDir("save");
    h.files.Queue((dir / "state.ckt").string());
    // Only one path is queued, so the first call gets it and the second finds the queue empty.
    // Both requests are recorded, and neither call repaints.
    h.View().OnFileSave();
    h.View().OnFileSave();  // cancelled
    ASSERT_EQ(h.files.Requests().size(), 2u);
    EXPECT_TRUE(h.files.Requests()[0].IsSave);
    EXPECT_EQ(h.files.Requests()[0].Title, "Save state of play");
    EXPECT_EQ(h.files.Requests()[0].Filter.Name, "Cricket Files (*.ckt)");
    EXPECT_EQ(h.files.Requests()[0].Filter.Pattern, "*.ckt");
    EXPECT_EQ(h.files.Requests()[0].DefaultExt, "ckt");
    EXPECT_EQ(h.View().m_nPage, Scorecard);
    EXPECT_EQ(h.View().m_bScorecardsAvailable, 1);
    EXPECT_EQ(h.repainter.Count, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace creaseby

namespace creaseby {
namespace {

using testing::ViewHarness;

TEST(ImportCommand, RefusedFileWithASeasonLoadedKeepsTheViewAsItWas) {
    ViewHarness h;
    ASSERT_EQ(h.Doc().DataLoaded, 1);
    auto dir = TempDir("import_refused_kept");
    auto path = dir / "faulty.txt";
    // Apart from its heading, this file differs from the accepted one only in the fourth field of
    // the player line, 0.0 instead of 42.5, and that is enough for it to be refused.
    std::ofstream(path) << "Teams$1,1,\nNorth,1,\nA Batsman,40,1,0.0,0,0,0,0,0,0,9,\n";
    MidSeries(h.View());
    // A marker that would show if a refused import reset the view before it knew the outcome.
    h.View().m_nInningsShown = 2;
    h.files.Queue(path.string());
    h.prompter.Queue(Answer::Yes);
    h.View().OnImportTeamData();
    EXPECT_EQ(h.View().m_nPage, Scorecard);
    EXPECT_EQ(h.View().m_bScorecardsAvailable, 1);
    EXPECT_EQ(h.View().m_bSeriesInProgress, 1);
    EXPECT_EQ(h.View().m_bNavigationFree, 0);
    EXPECT_EQ(h.View().m_nInningsShown, 2);
    EXPECT_EQ(h.repainter.Count, 1);
    // Two messages are expected: one that comes first and takes the queued Yes, then the warning
    // about the file's contents.
    ASSERT_EQ(h.prompter.Shown().size(), 2u);
    EXPECT_EQ(h.prompter.Shown()[1].Text, "This file may contain errors, please check data.");
    // The document still holds its earlier season: the first team is Northshire and not North from
    // the file, and the failure flag is clear.
    EXPECT_EQ(h.Doc().DataLoaded, 1);
    EXPECT_EQ(h.Doc().ImportFailed, 0);
    EXPECT_STREQ(h.Doc().TeamName[0], "Northshire");
    std::filesystem::remove_all(dir);
}

TEST(NewCommand, StartsAfreshOnTheWelcomePageWithNothingToPageThrough) {
    ViewHarness h;
    MidSeries(h.View());
    // Any value but -1 would do here, since -1 is what New puts back.
    h.View().m_nWatchBalls = 12;
    // New resets the document and the view together. It shows no prompt even though a season is
    // loaded, so a caller that wants a confirmation has to ask before this call.
    h.View().OnFileNew();
    EXPECT_EQ(h.Doc().DataLoaded, 0);
    EXPECT_STREQ(h.Doc().TeamName[0], "");
    EXPECT_EQ(h.View().m_nPage, Welcome);
    EXPECT_EQ(h.View().m_bNavigationFree, 1);
    EXPECT_EQ(h.View().m_bScorecardsAvailable, 0);
    EXPECT_EQ(h.View().m_bSeriesInProgress, 0);
    EXPECT_EQ(h.View().m_nWatchBalls, -1);
    EXPECT_EQ(h.repainter.Count, 1);
    EXPECT_TRUE(h.prompter.Shown().empty()) << "New itself asks nothing";
}

}  // namespace
}  // namespace creaseby
