// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/careers_command.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/editor/player_data_editor.h"
#include "app/main_frame.h"
#include "document/document.h"
#include "platform/file_chooser.h"
#include "platform/prompter.h"
#include "stats/careers.h"
#include "view/view.h"

namespace creaseby {
namespace {

// The figures a season changes, with their headings; the others are shown by the editor.
struct Column {
    int Figure;
    const char* Heading;
};
const Column kColumns[] = {
    {Matches, QT_TRANSLATE_NOOP("CareersCommand", "Matches")},
    {BattingAverage, QT_TRANSLATE_NOOP("CareersCommand", "Average")},
    {Reserved, QT_TRANSLATE_NOOP("CareersCommand", "Career runs")},
    {Overs, QT_TRANSLATE_NOOP("CareersCommand", "Overs")},
    {StrikeRate, QT_TRANSLATE_NOOP("CareersCommand", "Balls/wkt")},
    {Economy, QT_TRANSLATE_NOOP("CareersCommand", "Runs/over")},
    {SelectionWeight, QT_TRANSLATE_NOOP("CareersCommand", "Weight")},
};

void Tell(CMainFrame& frame, const std::string& text, Icon icon) {
    if (Prompter* prompts = frame.View().Ports().Prompts)
        prompts->Ask(text, CareersCommand::tr("Carry Careers Forward").toStdString(), Buttons::Ok, icon);
}

QString Cell(const std::string& before, const std::string& after) {
    const QString was = QString::fromStdString(before).trimmed();
    const QString now = QString::fromStdString(after).trimmed();
    return was == now ? now : was + QString::fromUtf8(" \u2192 ") + now;
}

// The table of every player's figures before and after; true when the user chose to write the file, with
// whether the records book goes with it.
bool Confirm(CMainFrame& frame, const CareersPlan& plan, CareersRecords& records) {
    QDialog dialog(&frame);
    dialog.setObjectName("carryCareers");
    dialog.setWindowTitle(CareersCommand::tr("Carry Careers Forward"));
    QString text = CareersCommand::tr("Each career in %1 carried forward over %2.")
                       .arg(QString::fromStdString(plan.SourcePath), QString::fromStdString(plan.Season));
    if (plan.Estimated > 0)
        text += " " + CareersCommand::tr(
                          "%1 of %2 players' batting averages rest on estimated dismissals, the "
                          "file holding no career runs for them.")
                          .arg(plan.Estimated)
                          .arg(plan.Changes.size());
    auto* heading = new QLabel(text);
    heading->setWordWrap(true);
    auto* table = new QTableWidget(static_cast<int>(plan.Changes.size()), 2 + std::size(kColumns));
    table->setObjectName("careersTable");
    table->setAccessibleName(CareersCommand::tr("Figures before and after"));
    QStringList headings = {CareersCommand::tr("Team"), CareersCommand::tr("Player")};
    for (const Column& column : kColumns) headings << CareersCommand::tr(column.Heading);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    for (int row = 0; row < static_cast<int>(plan.Changes.size()); ++row) {
        const CareerChange& c = plan.Changes[row];
        table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(c.TeamName)));
        table->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(c.PlayerName)));
        for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
            const int f = kColumns[i].Figure;
            auto* item = new QTableWidgetItem(Cell(c.Before[f], c.After[f]));
            if (f == BattingAverage && c.Estimated)
                item->setToolTip(CareersCommand::tr("Estimated: the file holds no career runs for him"));
            table->setItem(row, 2 + i, item);
        }
    }
    table->resizeColumnsToContents();
    auto* carry = new QCheckBox(CareersCommand::tr("&Carry this season's records book on to the new file"));
    carry->setObjectName("carryRecords");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(CareersCommand::tr("&Write New File..."));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(heading);
    layout->addWidget(table);
    layout->addWidget(carry);
    layout->addWidget(buttons);
    dialog.resize(900, 600);
    if (dialog.exec() != QDialog::Accepted) return false;
    records = carry->isChecked() ? CareersRecords::Carry : CareersRecords::New;
    return true;
}

}  // namespace

void CareersCommand::Run(CMainFrame& frame) {
    CCreaseby4Doc& doc = frame.View().GetDocument();
    const CareersPlan plan = PlanCareers(doc);
    if (!plan.Ready) {
        Tell(frame, plan.Refusal, Icon::Warning);
        return;
    }
    CareersRecords records = CareersRecords::New;
    if (!Confirm(frame, plan, records)) return;
    FileChooser* files = frame.View().Ports().Files;
    if (files == nullptr) return;
    const std::optional<std::string> path =
        files->Save(tr("Next Season's Player Data").toStdString(), {"Text Files (*.txt)", "*.txt"}, "txt");
    if (!path) return;
    const CareersWritten written = WriteCareers(doc, plan, *path, records);
    if (!written.Ok) {
        Tell(frame, written.Message, Icon::Warning);
        return;
    }
    frame.statusBar()->showMessage(QString::fromStdString(written.Message), 10000);
    frame.EditPlayerDataFile(QString::fromStdString(*path));
}

}  // namespace creaseby
