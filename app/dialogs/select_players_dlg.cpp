// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/select_players_dlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/dialogs/dialog_units.h"
#include "app/dialogs/labelled_by.h"
#include "app/dialogs/shown_text.h"
#include "stats/select_players_model.h"

namespace creaseby {
namespace {

// Columns in dialog units: left edge and width.
struct Column {
    const char* Heading;
    int Left, Width;
};
constexpr Column kPosition{QT_TRANSLATE_NOOP("creaseby::CSelectPlayersDlg", "Batting Position"), 7, 30};
constexpr Column kPlayer{QT_TRANSLATE_NOOP("creaseby::CSelectPlayersDlg", "Player"), 42, 110};
constexpr Column kKeeper{QT_TRANSLATE_NOOP("creaseby::CSelectPlayersDlg", "Keeper"), 156, 26};
constexpr Column kFigureColumns[4] = {
    {QT_TRANSLATE_NOOP("creaseby::CSelectPlayersDlg", "Batting Av."), 186, 36},
    {QT_TRANSLATE_NOOP("creaseby::CSelectPlayersDlg", "Overs / Match"), 226, 36},
    {QT_TRANSLATE_NOOP("creaseby::CSelectPlayersDlg", "SR (balls per wkt)"), 266, 36},
    {QT_TRANSLATE_NOOP("creaseby::CSelectPlayersDlg", "ER (runs / 100 balls)"), 306, 38}};
constexpr const char* kFigureNames[4] = {"BattingAverage", "OversPerMatch", "StrikeRate", "Economy"};

constexpr int kHeadingTop = 22;
constexpr int kFirstRowTop = 44;
constexpr int kRowPitch = 17;

QString RowName(const char* what, int row) {
    return QString("%1%2").arg(what).arg(row + 1);
}

void AddHeading(QWidget* form, const DialogUnits& du, const Column& c) {
    auto* heading = new QLabel(CSelectPlayersDlg::tr(c.Heading), form);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    du.Place(heading, c.Left, kHeadingTop, c.Width + 2, 18);
}

}  // namespace

CSelectPlayersDlg::CSelectPlayersDlg(SelectPlayersModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("selectPlayersDialog");
    setWindowTitle(SelectPlayersModel::kCaption);
    DialogUnits du(font());
    setFixedSize(du.X(351), du.Y(258));
    Build(du);
    Connect();
    Refresh();
}

void CSelectPlayersDlg::BuildRow(const DialogUnits& du, int row) {
    int top = kFirstRowTop + kRowPitch * row;
    // Rows 1 to 9 take their digit as access key and row 10 its 0; the label names the row's list.
    const QString number = QString::number(row + 1);
    auto* label = new QLabel(row < 9 ? "&" + number : row == 9 ? QString("1&0") : number, this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    du.Place(label, kPosition.Left, top + 2, 16, 8);

    Row& r = rows_[row];
    r.Player = new QComboBox(this);
    r.Player->setObjectName(RowName("player", row));
    r.Player->setMaxVisibleItems(kMaxPlayers);
    for (int p = 0; p < model_.PlayerCount(); ++p) r.Player->addItem(ShownText(model_.PlayerName(p)));
    du.Place(r.Player, kPlayer.Left, top, kPlayer.Width, 12);
    label->setBuddy(r.Player);
    r.Player->setAccessibleName(tr("Player %1").arg(number));

    auto* radio = new QRadioButton(this);
    radio->setObjectName(RowName("keeper", row));
    radio->setAccessibleName(tr("Keeper %1").arg(number));
    keeper_->addButton(radio, row);
    du.Place(radio, kKeeper.Left + 8, top + 1, 10, 10);
    // The column's heading and the row's number say what a box without words of its own is.
    AddUnshownLabel(*radio, tr("%1 %2").arg(tr(kKeeper.Heading), number));

    for (int f = 0; f < 4; ++f) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(RowName(kFigureNames[f], row));
        edit->setAccessibleName(tr("%1 %2").arg(tr(kFigureColumns[f].Heading), number));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        // The first row's figures stand at the right of their boxes, the others at the left.
        if (row == 0) edit->setAlignment(Qt::AlignRight);
        du.Place(edit, kFigureColumns[f].Left, top, kFigureColumns[f].Width, 12);
        AddUnshownLabel(*edit, tr("%1 %2").arg(tr(kFigureColumns[f].Heading), number));
        r.Figures[f] = edit;
    }
}

void CSelectPlayersDlg::Build(const DialogUnits& du) {
    auto* prompt = new QLabel(tr("&Select eleven players in scorecard order including a keeper."), this);
    du.Place(prompt, 7, 7, 300, 8);
    for (const Column& c : {kPosition, kPlayer, kKeeper}) AddHeading(this, du, c);
    for (const Column& c : kFigureColumns) AddHeading(this, du, c);

    keeper_ = new QButtonGroup(this);
    for (int row = 0; row < kElevenSize; ++row) BuildRow(du, row);

    prompt->setBuddy(rows_[0].Player);
    firstEleven_ = new QPushButton(tr("Use &First XI"), this);
    firstEleven_->setObjectName("useFirstEleven");
    du.Place(firstEleven_, 7, 237, 50, 14);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName("cancelButton");
    du.Place(cancel_, 238, 237, 50, 14);
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    du.Place(ok_, 294, 237, 50, 14);
    setTabOrder(ok_, cancel_);
}

// Every change the user makes goes to the model, and the whole form is then shown again from it.
void CSelectPlayersDlg::Connect() {
    for (int row = 0; row < kElevenSize; ++row) {
        connect(rows_[row].Player, &QComboBox::currentIndexChanged, this, [this, row](int player) {
            model_.SelectRow(row, player);
            Refresh();
        });
    }
    connect(keeper_, &QButtonGroup::idClicked, this, [this](int row) {
        model_.CheckKeeper(row);
        Refresh();
    });
    connect(firstEleven_, &QPushButton::clicked, this, [this] {
        model_.PressUseFirstEleven();
        Refresh();
    });
    connect(ok_, &QPushButton::clicked, this, &CSelectPlayersDlg::PressOk);
    connect(cancel_, &QPushButton::clicked, this, &CSelectPlayersDlg::reject);
}

void CSelectPlayersDlg::Refresh() {
    for (int row = 0; row < kElevenSize; ++row) {
        Row& r = rows_[row];
        {
            QSignalBlocker block(r.Player);
            r.Player->setCurrentIndex(model_.RowPlayer(row));
        }
        const RowFigures& f = model_.Figures(row);
        const std::string* texts[4] = {&f.BattingAverage, &f.OversPerMatch, &f.StrikeRate, &f.Economy};
        for (int k = 0; k < 4; ++k) r.Figures[k]->setText(QString::fromStdString(*texts[k]));
    }
    // An exclusive group cannot be emptied one button at a time.
    keeper_->setExclusive(false);
    for (QAbstractButton* radio : keeper_->buttons())
        radio->setChecked(keeper_->id(radio) == model_.KeeperRow());
    keeper_->setExclusive(true);
}

void CSelectPlayersDlg::PressOk() {
    bool closes = model_.PressOk();
    Refresh();
    if (closes) accept();
}

void CSelectPlayersDlg::reject() {
    model_.PressCancel();
    QDialog::reject();
}

}  // namespace creaseby
