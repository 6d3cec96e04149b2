// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog forms opened from the real window's commands: OK plays or changes, Cancel changes nothing.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/creaseby_app.h"
#include "app/dialogs/preferences_dlg.h"
#include "app/dialogs/team_selection_dlg.h"
#include "app/main_frame.h"
#include "app/terms_dialog.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"
#include "view/view.h"

namespace creaseby {
namespace {

// Drives the modal forms behind the menu commands by arranging the answer in advance. A modal form
// holds up the command that opened it, so PressOnNext registers a callback before each trigger;
// the callback fills in the form if asked to and then clicks the button with the given object
// name. One test checks that Cancel leaves the view as it was and OK acts, the other that the
// whole application, given a seed, plays the same match as the command-line program.
template <typename Form>
void PressOnNext(const char* button, std::function<void(Form&)> before = {}) {
    testing::OnNextModal<Form>([button, before](Form& form) {
        if (before) before(form);
        form.template findChild<QPushButton*>(button)->click();
    });
}

TEST(MainFrameDialogs, PlayMatchAndPreferencesRunTheirFormsFromTheMenus) {
    QTemporaryDir scratch;
    ScriptedSession session(5, true);
    session.Frame().show();
    CCreaseby4View& view = session.Frame().View();
    session.Import(testing::ScratchCopy(scratch, "test.txt"));

    PressOnNext<CTeamSelectionDlg>("cancelButton");
    session.Trigger(kPlayMatchId);
    EXPECT_EQ(view.m_nPage, ImportSummary);
    EXPECT_EQ(view.m_bMatchPlayed, 0);

    PressOnNext<CTeamSelectionDlg>("okButton");
    session.Trigger(kPlayMatchId);
    EXPECT_EQ(view.m_nPage, TeamSheets);
    EXPECT_EQ(view.m_bMatchPlayed, 1);
    EXPECT_GE(session.Doc().Match.InningsCount, 2);

    // Locked until the last innings has been shown: the form does not even open.
    session.Trigger(kPreferencesId);
    session.Reveal();

    // The 3 is typed before Cancel is clicked, so a count still at 5 shows that the form's edits
    // were discarded.
    PressOnNext<CPreferencesDlg>("cancelButton", [](CPreferencesDlg& f) {
        f.findChild<QLineEdit*>("matchesPerSeries")->setText("3");
    });
    session.Trigger(kPreferencesId);
    EXPECT_EQ(view.m_nMatchesPerSeries, 5);
    PressOnNext<CPreferencesDlg>(
        "okButton", [](CPreferencesDlg& f) { f.findChild<QLineEdit*>("matchesPerSeries")->setText("3"); });
    session.Trigger(kPreferencesId);
    EXPECT_EQ(view.m_nMatchesPerSeries, 3);
}

TEST(MainFrameDialogs, CreasebySeedFixesTheChanceAsInTheCommandLineProgram) {
    QTemporaryDir scratch;
    std::string data = testing::ScratchCopy(scratch, "test.txt");
    qputenv("CREASEBY_SEED", "11");
    std::string matchText;
    {
        // The seed is in the environment before the application is built. The inner scope ends the
        // application before the variable is removed, and the match text is copied out to outlive
        // it.
        CCreaseby4App app;
        // InitInstance shows the terms as a modal dialog and would wait there, so the acceptance
        // is registered first.
        testing::OnNextModal<CTermsDlg>([](CTermsDlg& terms) { terms.accept(); });
        ASSERT_TRUE(app.InitInstance({QString::fromStdString(data)}));
        PressOnNext<CTeamSelectionDlg>("okButton");  // the form's first choices: teams 0 and 1, by computer
        app.MainFrame()->Action(kPlayMatchId)->trigger();
        app.MainFrame()->Action(kCopyId)->trigger();
        matchText = QGuiApplication::clipboard()->text().toStdString();
    }
    qunsetenv("CREASEBY_SEED");
    ASSERT_NE(matchText.find(" versus "), std::string::npos);
    // Same data, same teams and same seed of 11; the only difference is the newline the program
    // prints after the copied text.
    EXPECT_EQ(testing::RunCli("import " + QString::fromStdString(data) + "\nplay 0 1\ncopy\n", 11),
              matchText + "\n");
}

}  // namespace
}  // namespace creaseby
