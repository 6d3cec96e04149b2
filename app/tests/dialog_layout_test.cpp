// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' layout in dialog units: at the usual font and at a large one, every control lies on its
// form and no one-line caption is cut short.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cstring>
#include <functional>
#include <memory>

#include "app/dialogs/preferences_dlg.h"
#include "app/dialogs/select_players_dlg.h"
#include "app/dialogs/team_selection_dlg.h"
#include "document/preferences_model.h"
#include "platform/scripted.h"
#include "stats/select_players_model.h"
#include "stats/stats.h"
#include "stats/team_selection_model.h"
#include "tests/dialog_fakes.h"
#include "tests/fixtures.h"

namespace creaseby {
namespace {

void ExpectLaidOut(const QDialog& form) {
    QRect inside(QPoint(0, 0), form.size());
    for (const QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden()) continue;  // a label for the ear only is not on the form
        QString what = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
        if (auto* label = qobject_cast<const QLabel*>(w)) what += " " + label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) what += " " + button->text();
        EXPECT_TRUE(inside.contains(w->geometry()))
            << form.objectName().toStdString() << ": " << what.toStdString();
        auto* label = qobject_cast<const QLabel*>(w);
        bool caption = (label && !label->wordWrap()) || qobject_cast<const QCheckBox*>(w) ||
                       qobject_cast<const QRadioButton*>(w);
        if (caption) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << what.toStdString();
        }
    }
    // Controls that lie inside a frame lie wholly inside it.
    for (const QGroupBox* group : form.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        const QRect frame(QPoint(0, 0), group->size());
        for (const QWidget* w : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(frame.contains(w->geometry()))
                << form.objectName().toStdString() << ": " << w->objectName().toStdString() << " in "
                << group->title().toStdString();
        }
    }
}

class DialogLayoutTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        saved_ = QApplication::font();
        QFont f = saved_;
        f.setPointSize(GetParam());
        QApplication::setFont(f);
        doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 3u);
        creaseby::testing::LoadFixtureTeams(*doc_, OneDay, 4);
        ResetResults(*doc_);
    }
    void TearDown() override { QApplication::setFont(saved_); }

    QFont saved_;
    std::unique_ptr<CCreaseby4Doc> doc_;
    ScriptedPrompter prompts_;
    creaseby::testing::FakeDialogRunner runner_;
};

TEST_P(DialogLayoutTest, EveryControlLiesOnItsForm) {
    PreferencesInput in;
    in.TeamCount = 4;
    for (int t = 0; t < 4; ++t) std::memcpy(in.VenueName[t], doc_->TeamName[t], kTeamNameSize);
    PreferencesModel prefs(in);
    ExpectLaidOut(CPreferencesDlg(prefs));

    TeamSelectionModel teams(TeamSelectionInputFrom(*doc_, 0, 3, 0, 0), prompts_, runner_, doc_->Rng);
    ExpectLaidOut(CTeamSelectionDlg(teams));

    int32_t eleven[kElevenSize] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    SelectPlayersModel players(SelectPlayersInput::FromTeam(*doc_, 0, eleven, 6), prompts_);
    ExpectLaidOut(CSelectPlayersDlg(players));
}

INSTANTIATE_TEST_SUITE_P(FontSizes, DialogLayoutTest, ::testing::Values(9, 16));

}  // namespace
}  // namespace creaseby
