// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/preferences_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "app/dialogs/dialog_units.h"
#include "app/dialogs/labelled_by.h"
#include "app/dialogs/shown_text.h"
#include "document/preferences_model.h"

namespace creaseby {
namespace {

struct SliderPlace {
    PitchSlider Which;
    const char* Title;
    const char* Name;
    int Top;  // of its group box, in dialog units
};

constexpr SliderPlace kSliders[3] = {
    {PitchSlider::Pace, QT_TRANSLATE_NOOP("creaseby::CPreferencesDlg", "Pace"), "paceSlider", 18},
    {PitchSlider::Movement, QT_TRANSLATE_NOOP("creaseby::CPreferencesDlg", "Movement"), "movementSlider", 63},
    {PitchSlider::Turn, QT_TRANSLATE_NOOP("creaseby::CPreferencesDlg", "Turn"), "turnSlider", 108},
};

}  // namespace

CPreferencesDlg::CPreferencesDlg(PreferencesModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName("preferencesDialog");
    setWindowTitle(PreferencesModel::kCaption);
    DialogUnits du(font());
    setFixedSize(du.X(308), du.Y(186));
    Build(du);
    Connect();
    Refresh();
}

void CPreferencesDlg::Build(const DialogUnits& du) {
    // Frames first, so that the controls drawn inside them lie above them.
    du.Place(new QGroupBox(tr("Pitch Conditions"), this), 7, 7, 293, 148);
    QGroupBox* scales[3] = {};
    for (int i = 0; i < 3; ++i) {
        scales[i] = new QGroupBox(tr(kSliders[i].Title), this);
        du.Place(scales[i], 167, kSliders[i].Top, 121, 41);
    }

    auto* venueLabel = new QLabel(tr("&Venue"), this);
    du.Place(venueLabel, 14, 21, 22, 8);
    venue_ = new QComboBox(this);
    venue_->setObjectName("venueBox");
    venue_->setEditable(true);
    venue_->setInsertPolicy(QComboBox::NoInsert);
    venue_->setCompleter(nullptr);  // typed text selects only a whole name, as the model reads it
    for (int e = 0; e < model_.VenueEntryCount(); ++e) venue_->addItem(ShownText(model_.VenueEntry(e)));
    du.Place(venue_, 14, 34, 121, 12);
    venueLabel->setBuddy(venue_);
    // The field typed into is a control of its own to a screen reader.
    venue_->lineEdit()->setAccessibleName(tr("Venue"));

    matches_ = new QLineEdit(this);
    matches_->setObjectName("matchesPerSeries");
    du.Place(matches_, 14, 59, 29, 14);
    auto* matchesLabel = new QLabel(tr("&Number of matches per series"), this);
    du.Place(matchesLabel, 47, 62, 98, 8);
    matchesLabel->setBuddy(matches_);

    homeAndAway_ = new QCheckBox(tr("&Home and away championship fixtures"), this);
    homeAndAway_->setObjectName("homeAndAway");
    du.Place(homeAndAway_, 14, 86, 137, 10);
    correction_ = new QCheckBox(tr("&Data correction for new players"), this);
    correction_->setObjectName("dataCorrection");
    du.Place(correction_, 14, 109, 118, 8);

    for (int i = 0; i < 3; ++i) {
        const SliderPlace& s = kSliders[i];
        // The ends of each scale belong to its slider, which is named for the scale's title.
        auto* low = new QLabel(tr("Low"), this);
        du.Place(low, 177, s.Top + 10, 30, 8);
        auto* high = new QLabel(tr("High"), this);
        high->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        du.Place(high, 248, s.Top + 10, 30, 8);

        QSlider* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(s.Name);
        slider->setAccessibleName(tr(s.Title));
        low->setBuddy(slider);
        high->setBuddy(slider);
        slider->setRange(PreferencesModel::kSliderMin, PreferencesModel::kSliderMax);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        slider->setSingleStep(1);
        slider->setPageStep(2);  // a fifth of the range, as a track bar pages
        du.Place(slider, 177, s.Top + 19, 101, 19);
        sliders_[i] = slider;
        // Each scale is spoken with its frame's title (Pace, Movement, Turn) and the words at its ends.
        for (QWidget* w : std::initializer_list<QWidget*>{low, high, slider}) MoveIntoGroup(*scales[i], *w);
    }

    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName("cancelButton");
    du.Place(cancel_, 192, 165, 50, 14);
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    du.Place(ok_, 250, 165, 50, 14);

    // Keyboard order as the form reads, top to bottom, then OK before Cancel.
    setTabOrder(venue_, matches_);
    setTabOrder(matches_, homeAndAway_);
    setTabOrder(homeAndAway_, correction_);
    setTabOrder(correction_, sliders_[0]);
    setTabOrder(sliders_[0], sliders_[1]);
    setTabOrder(sliders_[1], sliders_[2]);
    setTabOrder(sliders_[2], ok_);
    setTabOrder(ok_, cancel_);
}

// Every change the user makes goes to the model, and the whole form is then shown again from it.
void CPreferencesDlg::Connect() {
    connect(venue_, &QComboBox::currentIndexChanged, this, [this](int entry) {
        model_.ChooseVenue(entry);
        Refresh();
    });
    connect(venue_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.TypeVenueText(text.toStdString());
        Refresh();
    });
    connect(matches_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.SetMatchesText(text.toStdString());
        Refresh();
    });
    connect(homeAndAway_, &QCheckBox::toggled, this, [this](bool checked) {
        model_.SetHomeAndAway(checked);
        Refresh();
    });
    connect(correction_, &QCheckBox::toggled, this, [this](bool checked) {
        model_.SetCorrection(checked);
        Refresh();
    });
    for (int i = 0; i < 3; ++i) {
        connect(sliders_[i], &QSlider::valueChanged, this, [this, i](int position) {
            model_.MoveSlider(kSliders[i].Which, position);
            Refresh();
        });
    }
    connect(ok_, &QPushButton::clicked, this, &CPreferencesDlg::PressOk);
    connect(cancel_, &QPushButton::clicked, this, &CPreferencesDlg::reject);
}

void CPreferencesDlg::Refresh() {
    {
        QSignalBlocker box(venue_);
        QSignalBlocker edit(venue_->lineEdit());
        venue_->setCurrentIndex(model_.SelectedEntry());
        QString text = ShownText(model_.VenueText());
        if (venue_->currentText() != text) venue_->setEditText(text);
    }
    {
        QSignalBlocker block(matches_);
        QString text = QString::fromStdString(model_.MatchesText());
        if (matches_->text() != text) matches_->setText(text);
    }
    {
        QSignalBlocker block(homeAndAway_);
        homeAndAway_->setChecked(model_.HomeAndAwayChecked());
    }
    {
        QSignalBlocker block(correction_);
        correction_->setChecked(model_.CorrectionChecked());
    }
    for (int i = 0; i < 3; ++i) {
        QSignalBlocker block(sliders_[i]);
        sliders_[i]->setValue(model_.Slider(kSliders[i].Which));
    }
}

void CPreferencesDlg::PressOk() {
    bool closes = model_.PressOk();
    Refresh();
    if (closes) accept();
}

void CPreferencesDlg::reject() {
    model_.PressCancel();
    QDialog::reject();
}

}  // namespace creaseby
