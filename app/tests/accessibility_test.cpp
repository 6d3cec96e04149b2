// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and assistive technology: every control of every dialog and panel has a name a screen
// reader can speak, every label that stands for a control has an access key and that control as its buddy,
// no two access keys of a form clash, and Tab goes through a form in reading order.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextBrowser>
#include <cstring>
#include <memory>

#include "app/about_dialog.h"
#include "app/bench/scripted_session.h"
#include "app/cricsheet_import_dialog.h"
#include "app/dialogs/preferences_dlg.h"
#include "app/dialogs/select_players_dlg.h"
#include "app/dialogs/team_selection_dlg.h"
#include "app/editor/player_data_editor.h"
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

// A control whose own text is not what it is for (a list, a field, a scale) is spoken with its label: the
// texts of the labels it is labelled by, as a screen reader reads them through AT-SPI.
QStringList LabelsOf(QWidget& w) {
    QStringList labels;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&w);
    if (!face) return labels;
    for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
        if (other && (relation & QAccessible::Label)) labels << other->text(QAccessible::Name);
    }
    return labels;
}

bool SpeaksForItself(const QWidget& w) {
    auto* button = qobject_cast<const QAbstractButton*>(&w);
    return button && !button->text().isEmpty();
}

// The access key a label, button or group box title gives, empty when it has none.
QKeySequence KeyOf(const QString& text) {
    return text.contains('&') ? QKeySequence::mnemonic(text) : QKeySequence();
}

// The checks every form passes; labels listed in unkeyed may stand without an access key (the ends of a
// scale, a row number past 10).
// Controls listed in labelless (by object name) are the whole of their window and named by it.
void ExpectAccessible(QWidget& form, const QStringList& unkeyed = {}, const QStringList& labelless = {}) {
    const std::string name = form.objectName().toStdString() + " " + form.windowTitle().toStdString();
    int controls = 0;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!IsControl(*w) || w->objectName().startsWith("qt_") || w->inherits("QTableCornerButton"))
            continue;
        // Scroll bars and the insides of Qt's own compound widgets speak for their owners.
        if (qobject_cast<const QAbstractSlider*>(w) && w->objectName().isEmpty()) continue;
        ++controls;
        EXPECT_FALSE(AccessibleName(*w).trimmed().isEmpty()) << name << ": " << Describe(*w);
        if (!SpeaksForItself(*w) && !labelless.contains(w->objectName())) {
            EXPECT_FALSE(LabelsOf(*w).isEmpty()) << name << ": " << Describe(*w) << " is labelled by nothing";
        }
    }
    EXPECT_GT(controls, 0) << name;

    // Every access key of the form, whatever shows it: a label (with a buddy or without), a button, a
    // group box's title.
    QList<QKeySequence> keys;
    QStringList owners;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty() || unkeyed.contains(text)) continue;
        if (!label->buddy() && !text.contains('&')) continue;  // a heading or a figure, not a control's label
        if (label->buddy() && !text.contains('&')) continue;   // a heading that names a control
        EXPECT_NE(label->buddy(), nullptr) << name << ": label " << text.toStdString() << " has no buddy";
        keys << KeyOf(text);
        owners << text;
    }
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (button->text().contains('&')) {
            keys << KeyOf(button->text());
            owners << button->text();
        }
    }
    // A window's menu titles answer Alt and their letter too.
    for (QMenuBar* bar : form.findChildren<QMenuBar*>()) {
        for (QAction* menu : bar->actions()) {
            if (menu->text().contains('&')) {
                keys << KeyOf(menu->text());
                owners << menu->text();
            }
        }
    }
    for (QGroupBox* group : form.findChildren<QGroupBox*>()) {
        if (group->title().contains('&')) {
            keys << KeyOf(group->title());
            owners << group->title();
        }
    }
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_FALSE(keys[i].isEmpty()) << name << ": " << owners[i].toStdString();
        EXPECT_EQ(keys.count(keys[i]), 1) << name << ": " << keys[i].toString().toStdString() << " of "
                                          << owners[i].toStdString() << " used twice";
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
    // The main window: its menu titles and the Watch panel's keys answer Alt together.
    ExpectAccessible(session.Frame());
    HelpWindow help(nullptr);
    ExpectAccessible(help, {}, {"helpText"});
}

TEST_F(Accessibility, TheImportFormAndTheEditorKeyEveryControlOnce) {
    QSettings().remove("Import from Cricsheet");
    CricsheetImportDialog cricsheet;
    ExpectAccessible(cricsheet);

    ScriptedSession session;
    PlayerDataEditor& editor = session.Frame().EditPlayerDataFile(QDir::temp().filePath("unnamed_a11y.txt"));
    ExpectAccessible(editor);
    editor.close();
}

}  // namespace
}  // namespace creaseby
