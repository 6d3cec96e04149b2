// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cricsheet_import_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QVBoxLayout>

#include "app/dialogs/keyed_box.h"
#include "cricsheet/request_words.h"

namespace creaseby {
namespace {

std::string Text(const QString& text) {
    return text.trimmed().toStdString();
}

// The form's last fields, kept for the next import.
constexpr char kSettingsGroup[] = "Import from Cricsheet";

void SelectData(QComboBox& box, const QString& data) {
    const int at = box.findData(data);
    if (at >= 0) box.setCurrentIndex(at);
}

}  // namespace

QString CricsheetImportDialog::FormWording(const std::string& why) {
    // The conversion words its refusals for the command line, by its words (out=, from= ...); the form says
    // the same by its own labels.
    struct Wording {
        const char* Pattern;
        const char* Text;
    };
    static const Wording kWordings[] = {
        {"^no match files, folders or zip files to read$",
         QT_TR_NOOP("Add the Cricsheet match files, folders or zips to read.")},
        {"^out=FILE\\.txt is needed", QT_TR_NOOP("Choose where to write the player data file.")},
        {"^out= must name a \\.txt file, as player data files are: '(.*)'$",
         QT_TR_NOOP("Save player data as: %1 does not end in .txt, as player data files do.")},
        {"^from= takes a date written YYYY-MM-DD, not '(.*)'$",
         QT_TR_NOOP("Played from: %1 is not a date written YYYY-MM-DD. Leave it empty for no limit.")},
        {"^to= takes a date written YYYY-MM-DD, not '(.*)'$",
         QT_TR_NOOP("Played to: %1 is not a date written YYYY-MM-DD. Leave it empty for no limit.")},
        {"^from= (.*) is after to= (.*)$", QT_TR_NOOP("Played from: %1 is after Played to: %2.")},
        {"^teams= has an empty name: '(.*)'$", QT_TR_NOOP("Teams: %1 has an empty name between its commas.")},
        {"^teams= names (\\d+) teams; the player data holds 25$",
         QT_TR_NOOP("Teams: %1 teams are named; the player data holds 25.")},
    };
    const QString text = QString::fromStdString(why);
    for (const Wording& wording : kWordings) {
        const QRegularExpressionMatch match = QRegularExpression(wording.Pattern).match(text);
        if (!match.hasMatch()) continue;
        QString said = tr(wording.Text);
        for (int i = 1; i <= match.lastCapturedIndex(); ++i) said = said.arg(match.captured(i));
        return said;
    }
    // What remains names files, not words: its first letter made a capital, a full stop at its end.
    QString said = text;
    if (!said.isEmpty()) said[0] = said[0].toUpper();
    if (!said.endsWith('.')) said += '.';
    return said;
}

CricsheetImportDialog::CricsheetImportDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Import from Cricsheet"));
    setObjectName("cricsheetImportDialog");
    auto* form = new QFormLayout;

    sources_ = new QListWidget;
    sources_->setAccessibleName(tr("Match files"));
    sources_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* addFiles = new QPushButton(tr("Add &Files..."));
    auto* addFolder = new QPushButton(tr("Add Fo&lder..."));
    auto* remove = new QPushButton(tr("&Remove"));
    connect(addFiles, &QPushButton::clicked, this, &CricsheetImportDialog::AddFiles);
    connect(addFolder, &QPushButton::clicked, this, &CricsheetImportDialog::AddFolder);
    connect(remove, &QPushButton::clicked, this, [this] { qDeleteAll(sources_->selectedItems()); });
    auto* sourceButtons = new QVBoxLayout;
    sourceButtons->addWidget(addFiles);
    sourceButtons->addWidget(addFolder);
    sourceButtons->addWidget(remove);
    sourceButtons->addStretch();
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(sources_);
    sourceRow->addLayout(sourceButtons);
    auto* sourceLabel = new QLabel(tr("&Match files, folders and zips:"));
    sourceLabel->setBuddy(sources_);
    form->addRow(sourceLabel, sourceRow);

    output_ = new QLineEdit;
    auto* browse = new QPushButton(tr("&Browse..."));
    connect(browse, &QPushButton::clicked, this, &CricsheetImportDialog::BrowseOutput);
    auto* outputRow = new QHBoxLayout;
    outputRow->addWidget(output_);
    outputRow->addWidget(browse);
    auto* outputLabel = new QLabel(tr("&Save player data as:"));
    outputLabel->setBuddy(output_);
    form->addRow(outputLabel, outputRow);

    form_ = new QComboBox;
    form_->addItem(tr("The form of the matches"), QString());
    form_->addItem(tr("One-day (50 overs a side)"), QString("one-day"));
    form_->addItem(tr("T20 (as one-day data)"), QString("t20"));
    form_->addItem(tr("First-class"), QString("first-class"));
    form_->addItem(tr("Test"), QString("test"));
    form->addRow(tr("F&orm:"), form_);

    from_ = new QLineEdit;
    from_->setPlaceholderText(tr("YYYY-MM-DD, or empty for no limit"));
    form->addRow(tr("&Played from:"), from_);
    to_ = new QLineEdit;
    to_->setPlaceholderText(tr("YYYY-MM-DD, or empty for no limit"));
    form->addRow(tr("Played &to:"), to_);
    teams_ = new QLineEdit;
    teams_->setPlaceholderText(tr("names with commas between; empty for the 25 with most matches"));
    form->addRow(tr("Te&ams:"), teams_);
    gender_ = new QComboBox;
    gender_->addItem(tr("That of most of the matches"), QString());
    gender_->addItem(tr("Men's matches"), QString("male"));
    gender_->addItem(tr("Women's matches"), QString("female"));
    form->addRow(tr("&Gender:"), gender_);
    styles_ = ListField(tr("Bowling styles list"));
    keepers_ = ListField(tr("Wicket-keepers list"));

    auto* layoutForStyles = new QHBoxLayout;
    layoutForStyles->addWidget(styles_);
    auto* stylesBrowse = new QPushButton(tr("Bro&wse..."));
    layoutForStyles->addWidget(stylesBrowse);
    connect(stylesBrowse, &QPushButton::clicked, this, [this] {
        QString path = QFileDialog::getOpenFileName(this, tr("Bowling styles list"), QString(),
                                                    tr("CSV files (*.csv);;All files (*)"));
        if (!path.isEmpty()) styles_->setText(path);
    });
    auto* stylesLabel = new QLabel(tr("St&yles (player,style):"));
    stylesLabel->setBuddy(styles_);
    form->addRow(stylesLabel, layoutForStyles);
    auto* layoutForKeepers = new QHBoxLayout;
    layoutForKeepers->addWidget(keepers_);
    auto* keepersBrowse = new QPushButton(tr("Brows&e..."));
    layoutForKeepers->addWidget(keepersBrowse);
    connect(keepersBrowse, &QPushButton::clicked, this, [this] {
        QString path = QFileDialog::getOpenFileName(this, tr("Wicket-keepers list"), QString(),
                                                    tr("CSV files (*.csv);;All files (*)"));
        if (!path.isEmpty()) keepers_->setText(path);
    });
    auto* keepersLabel = new QLabel(tr("&Keepers (team,player):"));
    keepersLabel->setBuddy(keepers_);
    form->addRow(keepersLabel, layoutForKeepers);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Convert and Import"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CricsheetImportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CricsheetImportDialog::reject);
    auto* note =
        new QLabel(tr("Cricsheet's data is under the Open Data Commons Attribution License: the file "
                      "written credits it; keep that line."));
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(90, 'x')));
    Restore();
}

void CricsheetImportDialog::Restore() {
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    // Sources that have gone since are left out.
    for (const QString& source : settings.value("Sources").toStringList())
        if (QFileInfo::exists(source)) AddSource(source);
    output_->setText(settings.value("Output").toString());
    SelectData(*form_, settings.value("Form").toString());
    from_->setText(settings.value("From").toString());
    to_->setText(settings.value("To").toString());
    teams_->setText(settings.value("Teams").toString());
    SelectData(*gender_, settings.value("Gender").toString());
    styles_->setText(settings.value("Styles").toString());
    keepers_->setText(settings.value("Keepers").toString());
}

void CricsheetImportDialog::Remember() const {
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    QStringList sources;
    for (int i = 0; i < sources_->count(); ++i) sources << sources_->item(i)->text();
    settings.setValue("Sources", sources);
    settings.setValue("Output", output_->text());
    settings.setValue("Form", form_->currentData().toString());
    settings.setValue("From", from_->text());
    settings.setValue("To", to_->text());
    settings.setValue("Teams", teams_->text());
    settings.setValue("Gender", gender_->currentData().toString());
    settings.setValue("Styles", styles_->text());
    settings.setValue("Keepers", keepers_->text());
}

QLineEdit* CricsheetImportDialog::ListField(const QString& caption) {
    auto* field = new QLineEdit;
    field->setAccessibleName(caption);
    field->setPlaceholderText(tr("optional CSV file"));
    return field;
}

void CricsheetImportDialog::AddSource(const QString& path) {
    if (!path.isEmpty() && sources_->findItems(path, Qt::MatchExactly).isEmpty()) sources_->addItem(path);
}

void CricsheetImportDialog::AddFiles() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Cricsheet Match Files"), QString(), tr("Cricsheet files (*.json *.zip);;All files (*)"));
    for (const QString& file : files) AddSource(file);
}

void CricsheetImportDialog::AddFolder() {
    AddSource(QFileDialog::getExistingDirectory(this, tr("Folder of Cricsheet Match Files")));
}

void CricsheetImportDialog::BrowseOutput() {
    QString path =
        QFileDialog::getSaveFileName(this, tr("Save Player Data"), output_->text(), tr("Text Files (*.txt)"));
    if (path.isEmpty()) return;
    if (!path.endsWith(".txt", Qt::CaseInsensitive)) path += ".txt";
    output_->setText(path);
}

std::vector<std::string> CricsheetImportDialog::Words() const {
    std::vector<std::string> words;
    for (int i = 0; i < sources_->count(); ++i) words.push_back(sources_->item(i)->text().toStdString());
    // A relative name is taken from the current folder, as a file dialog would give it in full.
    QString out = output_->text().trimmed();
    if (!out.isEmpty()) words.push_back("out=" + QDir::current().absoluteFilePath(out).toStdString());
    auto add = [&](const char* key, const std::string& value) {
        if (!value.empty()) words.push_back(key + value);
    };
    add("form=", Text(form_->currentData().toString()));
    add("from=", Text(from_->text()));
    add("to=", Text(to_->text()));
    add("teams=", Text(teams_->text()));
    add("gender=", Text(gender_->currentData().toString()));
    add("styles=", Text(styles_->text()));
    add("keepers=", Text(keepers_->text()));
    return words;
}

void CricsheetImportDialog::accept() {
    cricsheet::ConversionRequest request;
    std::string out;
    std::string why;
    if (!cricsheet::ReadRequestWords(Words(), request, out, why)) {
        TellKeyed(this, QMessageBox::Warning, windowTitle(), FormWording(why));
        return;
    }
    Remember();
    QDialog::accept();
}

}  // namespace creaseby
