// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and assistive technology: every control of every dialog and panel has a name a screen
// reader can speak, every label that stands for a control has an access key and that control as its buddy,
// no two access keys of a form clash, and Tab goes through a form in reading order.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <cstring>
#include <memory>

#include "app/about_dialog.h"
#include "app/bench/scripted_session.h"
#include "app/dialogs/preferences_dlg.h"
#include "app/dialogs/select_players_dlg.h"
#include "app/dialogs/team_selection_dlg.h"
#include "app/help_window.h"
#include "app/main_frame.h"
#include "app/terms_dialog.h"
#include "app/watch_panel.h"
#include "document/preferences_model.h"
#include "platform/scripted.h"
#include "stats/select_players_model.h"
#include "stats/stats.h"
#include "stats/team_selection_model.h"
#include "tests/dialog_fakes.h"
#include "tests/fixtures.h"

namespace creaseby {
namespace {

std::string Describe(const QWidget& w) {
    return (w.metaObject()->className() + QString(" ") + w.objectName()).toStdString();
}

bool IsControl(const QWidget& w) {
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QPlainTextEdit*>(&w) ||
           qobject_cast<const QTextBrowser*>(&w) ||
           (qobject_cast<const QLineEdit*>(&w) && !qobject_cast<const QComboBox*>(w.parentWidget()));
}

QString AccessibleName(QWidget& w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&w);
    return face ? face->text(QAccessible::Name) : QString();
}

// The checks every form passes; labels listed in unkeyed may stand without an access key (the ends of a
// scale, a row number past 10).
void ExpectAccessible(QWidget& form, const QStringList& unkeyed = {}) {
    const std::string name = form.objectName().toStdString() + " " + form.windowTitle().toStdString();
    int controls = 0;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!IsControl(*w) || w->objectName().startsWith("qt_")) continue;
        // Scroll bars and the insides of Qt's own compound widgets speak for their owners.
        if (qobject_cast<const QAbstractSlider*>(w) && w->objectName().isEmpty()) continue;
        ++controls;
        EXPECT_FALSE(AccessibleName(*w).trimmed().isEmpty()) << name << ": " << Describe(*w);
    }
    EXPECT_GT(controls, 0) << name;

    QList<QKeySequence> keys;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty() || unkeyed.contains(text)) continue;
        if (!label->buddy() && !text.contains('&')) continue;  // a heading or a figure, not a control's label
        EXPECT_TRUE(text.contains('&')) << name << ": label " << text.toStdString() << " has no access key";
        EXPECT_NE(label->buddy(), nullptr) << name << ": label " << text.toStdString() << " has no buddy";
        keys << QKeySequence::mnemonic(text);
    }
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (button->text().contains('&')) keys << QKeySequence::mnemonic(button->text());
    }
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_FALSE(keys[i].isEmpty()) << name;
        EXPECT_EQ(keys.count(keys[i]), 1)
            << name << ": " << keys[i].toString().toStdString() << " used twice";
    }
}

// The object names of the form's controls in the order Tab reaches them, from the first.
QStringList TabOrder(QWidget& form, QWidget* first) {
    QStringList names;
    QWidget* w = first;
    do {
        if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && !w->objectName().isEmpty() &&
            !w->objectName().startsWith("qt_"))
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first && names.size() < 100);
    (void)form;
    return names;
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 3u);
        creaseby::testing::LoadFixtureTeams(*doc_, OneDay, 4);
        ResetResults(*doc_);
    }
    std::unique_ptr<CCreaseby4Doc> doc_;
    ScriptedPrompter prompts_;
    creaseby::testing::FakeDialogRunner runner_;
};

TEST_F(Accessibility, TheRulesDialogsNameEveryControlAndKeyEveryLabel) {
    PreferencesInput in;
    in.TeamCount = 4;
    for (int t = 0; t < 4; ++t) std::memcpy(in.VenueName[t], doc_->TeamName[t], kTeamNameSize);
    PreferencesModel prefs(in);
    CPreferencesDlg preferences(prefs);
    ExpectAccessible(preferences, {"Low", "High"});

    TeamSelectionModel teams(TeamSelectionInputFrom(*doc_, 0, 3, 0, 0), prompts_, runner_, doc_->Rng);
    CTeamSelectionDlg selection(teams);
    ExpectAccessible(selection);

    int32_t eleven[kElevenSize] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    SelectPlayersModel players(SelectPlayersInput::FromTeam(*doc_, 0, eleven, 6), prompts_);
    CSelectPlayersDlg select(players);
    ExpectAccessible(select, {"11"});
}

TEST_F(Accessibility, TheTeamSelectionFormIsCrossedInReadingOrder) {
    TeamSelectionModel teams(TeamSelectionInputFrom(*doc_, 0, 3, 0, 0), prompts_, runner_, doc_->Rng);
    CTeamSelectionDlg form(teams);
    form.show();
    QWidget* first = form.findChild<QWidget*>("homeTeam");
    ASSERT_NE(first, nullptr);
    const QStringList order = TabOrder(form, first);
    // The radios of a side are one stop for Tab; the arrows move between them.
    QStringList expected = {"homeTeam",    "homeComputer",    "homeFirstEleven",    "homeManual",
                            "touringTeam", "touringComputer", "touringFirstEleven", "touringManual",
                            "overs",       "championship",    "okButton",           "cancelButton"};
    QStringList reached;
    for (const QString& n : order)
        if (expected.contains(n)) reached << n;
    QStringList inOrder;
    for (const QString& n : expected)
        if (reached.contains(n)) inOrder << n;
    EXPECT_EQ(reached, inOrder);
    EXPECT_TRUE(reached.contains("okButton"));
}

TEST_F(Accessibility, TheShellsOwnWindowsNameEveryControl) {
    CTermsDlg terms;
    ExpectAccessible(terms);
    CAboutDlg about;
    ExpectAccessible(about);

    ScriptedSession session;
    ExpectAccessible(session.Frame().Watch());
    HelpWindow help(nullptr);
    ExpectAccessible(help);
}

}  // namespace
}  // namespace creaseby
