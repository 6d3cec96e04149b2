// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/team_selection_dlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/dialogs/dialog_units.h"
#include "app/dialogs/labelled_by.h"
#include "app/dialogs/shown_text.h"
#include "stats/team_selection_model.h"

namespace creaseby {
namespace {

constexpr Side kSides[2] = {Side::Home, Side::Touring};

// Object names by side, for the keyboard-free tests and for anyone driving the form.
struct SideNames {
    const char* Group;
    const char* Prefix;
};
constexpr SideNames kNames[2] = {
    {QT_TRANSLATE_NOOP("creaseby::CTeamSelectionDlg", "Home Team"), "home"},
    {QT_TRANSLATE_NOOP("creaseby::CTeamSelectionDlg", "Touring Team"), "touring"}};

// The radios in the order of the selection modes they choose.
// Each side's radios and button have access keys of their own; the words are the dialog's.
constexpr const char* kMethodTexts[2][3] = {
    {QT_TRANSLATE_NOOP("creaseby::CTeamSelectionDlg", "Use &computer team selection"),
     QT_TRANSLATE_NOOP("creaseby::CTeamSelectionDlg", "Use &first XI"),
     QT_TRANSLATE_NOOP("creaseby::CTeamSelectionDlg", "Use &manual team selection")},
    {QT_TRANSLATE_NOOP("creaseby::CTeamSelectionDlg", "Use com&puter team selection"),
     QT_TRANSLATE_NOOP("creaseby::CTeamSelectionDlg", "Use first &XI"),
     QT_TRANSLATE_NOOP("creaseby::CTeamSelectionDlg", "Use ma&nual team selection")}};
constexpr const char* kManualTexts[2] = {
    QT_TRANSLATE_NOOP("creaseby::CTeamSelectionDlg", "Manual &Team Selection"),
    QT_TRANSLATE_NOOP("creaseby::CTeamSelectionDlg", "Manual Team &Selection")};
constexpr const char* kMethodNames[3] = {"Computer", "FirstEleven", "Manual"};

QString Named(int side, const char* what) {
    return QString(kNames[side].Prefix) + what;
}

}  // namespace

CTeamSelectionDlg::CTeamSelectionDlg(TeamSelectionModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("teamSelectionDialog");
    setWindowTitle(TeamSelectionModel::kCaption);
    DialogUnits du(font());
    setFixedSize(du.X(279), du.Y(221));
    Build(du);
    Connect();
    Refresh();
}

void CTeamSelectionDlg::BuildSide(const DialogUnits& du, int side, int left) {
    auto* group = new QGroupBox(tr(kNames[side].Group), this);
    group->setObjectName(Named(side, "Group"));
    du.Place(group, left, 7, 129, 110);
    SideControls& c = sides_[side];
    c.Team = new QComboBox(this);
    c.Team->setObjectName(Named(side, "Team"));
    c.Team->setAccessibleName(tr(kNames[side].Group));
    for (int t = 0; t < model_.TeamCount(); ++t) c.Team->addItem(ShownText(model_.TeamName(t)));
    du.Place(c.Team, left + 7, 20, 115, 12);

    // Each side's radios are a group of their own.
    c.Method = new QButtonGroup(this);
    for (int m = 0; m < 3; ++m) {
        auto* radio = new QRadioButton(tr(kMethodTexts[side][m]), this);
        radio->setObjectName(Named(side, kMethodNames[m]));
        radio->setAccessibleName(
            QString("%1: %2").arg(kNames[side].Group, QString(kMethodTexts[side][m]).remove('&')));
        c.Method->addButton(radio, m);
        du.Place(radio, left + 7, 40 + 14 * m, 118, 10);
    }
    c.Manual = new QPushButton(tr(kManualTexts[side]), this);
    c.Manual->setObjectName(Named(side, "ManualSelection"));
    c.Manual->setAccessibleName(tr("%1: Manual Team Selection").arg(tr(kNames[side].Group)));
    du.Place(c.Manual, left + 7, 92, 96, 14);
    // Inside their group box, the side's controls are spoken with its title, which says whose they are.
    MoveIntoGroup(*group, *c.Team);
    for (QAbstractButton* radio : c.Method->buttons()) MoveIntoGroup(*group, *radio);
    MoveIntoGroup(*group, *c.Manual);
}

void CTeamSelectionDlg::Build(const DialogUnits& du) {
    BuildSide(du, 0, 7);
    BuildSide(du, 1, 143);

    oversGroup_ = new QGroupBox(tr("Limited overs matches"), this);
    oversGroup_->setObjectName("oversGroup");
    du.Place(oversGroup_, 7, 122, 265, 32);
    oversLabel_ = new QLabel(tr("&Overs per innings (min 10, max 60)"), this);
    oversLabel_->setObjectName("oversLabel");
    du.Place(oversLabel_, 14, 138, 140, 8);
    overs_ = new QLineEdit(this);
    overs_->setObjectName("overs");
    oversLabel_->setBuddy(overs_);
    du.Place(overs_, 160, 135, 30, 14);

    du.Place(new QGroupBox(tr("Championships"), this), 7, 159, 265, 32);
    auto* championshipLabel = new QLabel(tr("Press &button for championship fixtures"), this);
    du.Place(championshipLabel, 14, 175, 140, 8);
    championship_ = new QPushButton(tr("C&hampionship"), this);
    championship_->setObjectName("championship");
    championshipLabel->setBuddy(championship_);
    du.Place(championship_, 160, 172, 60, 14);

    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName("cancelButton");
    du.Place(cancel_, 166, 199, 50, 14);
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    du.Place(ok_, 222, 199, 50, 14);
    // Keyboard order as the form reads: each side top to bottom, the overs, the championship, OK, Cancel.
    QWidget* previous = nullptr;
    auto next = [&previous, this](QWidget* w) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    };
    for (const SideControls& c : sides_) {
        next(c.Team);
        for (QAbstractButton* radio : c.Method->buttons()) next(radio);
        next(c.Manual);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{overs_, championship_, ok_, cancel_}) next(w);
}

// Every change the user makes goes to the model, and the whole form is then shown again from it.
void CTeamSelectionDlg::Connect() {
    for (int s = 0; s < 2; ++s) {
        Side side = kSides[s];
        SideControls& c = sides_[s];
        connect(c.Team, &QComboBox::currentIndexChanged, this, [this, side](int team) {
            model_.SelectTeam(side, team);
            Refresh();
        });
        connect(c.Method, &QButtonGroup::idClicked, this, [this, side](int method) {
            model_.ChooseMethod(side, method);
            Refresh();
        });
        connect(c.Manual, &QPushButton::clicked, this, [this, side] {
            model_.PressManualSelection(side);
            Refresh();
        });
    }
    connect(overs_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.SetOversText(text.toStdString());
        Refresh();
    });
    connect(championship_, &QPushButton::clicked, this, [this] {
        model_.PressChampionship();
        Refresh();
    });
    connect(ok_, &QPushButton::clicked, this, &CTeamSelectionDlg::PressOk);
    connect(cancel_, &QPushButton::clicked, this, &CTeamSelectionDlg::reject);
}

void CTeamSelectionDlg::Refresh() {
    for (int s = 0; s < 2; ++s) {
        Side side = kSides[s];
        SideControls& c = sides_[s];
        {
            QSignalBlocker block(c.Team);
            c.Team->setCurrentIndex(model_.Team(side));
        }
        c.Method->button(model_.Method(side))->setChecked(true);
        c.Manual->setEnabled(model_.ManualButtonEnabled(side));
    }
    bool oneDay = model_.OversEnabled();
    oversGroup_->setEnabled(oneDay);
    oversLabel_->setEnabled(oneDay);
    overs_->setEnabled(oneDay);
    QSignalBlocker block(overs_);
    QString overs = QString::fromStdString(model_.OversText());
    if (overs_->text() != overs) overs_->setText(overs);
}

void CTeamSelectionDlg::PressOk() {
    bool closes = model_.PressOk();
    Refresh();
    if (closes) accept();
}

void CTeamSelectionDlg::reject() {
    model_.PressCancel();
    QDialog::reject();
}

}  // namespace creaseby
