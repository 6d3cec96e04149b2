// The dialog forms opened from the real window's commands: OK plays or changes, Cancel changes nothing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "app/bench/scripted_session.h"
#include "app/dialogs/preferences_dlg.h"
#include "app/dialogs/team_selection_dlg.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"
#include "view/view.h"

namespace creaseby {
namespace {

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
    session.Trigger(32783);
    EXPECT_EQ(view.m_nPage, ImportSummary);
    EXPECT_EQ(view.m_bMatchPlayed, 0);

    PressOnNext<CTeamSelectionDlg>("okButton");
    session.Trigger(32783);
    EXPECT_EQ(view.m_nPage, TeamSheets);
    EXPECT_EQ(view.m_bMatchPlayed, 1);
    EXPECT_GE(session.Doc().Match.InningsCount, 2);

    // Locked until the last innings has been shown: the form does not even open.
    session.Trigger(32786);
    session.Reveal();

    PressOnNext<CPreferencesDlg>("cancelButton", [](CPreferencesDlg& f) {
        f.findChild<QLineEdit*>("matchesPerSeries")->setText("3");
    });
    session.Trigger(32786);
    EXPECT_EQ(view.m_nMatchesPerSeries, 5);
    PressOnNext<CPreferencesDlg>(
        "okButton", [](CPreferencesDlg& f) { f.findChild<QLineEdit*>("matchesPerSeries")->setText("3"); });
    session.Trigger(32786);
    EXPECT_EQ(view.m_nMatchesPerSeries, 3);
}

}  // namespace
}  // namespace creaseby
