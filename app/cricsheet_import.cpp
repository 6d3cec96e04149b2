// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cricsheet_import.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/cricsheet_import_dialog.h"
#include "app/main_frame.h"
#include "app/work_behind_progress.h"
#include "cricsheet/conversion.h"
#include "cricsheet/request_words.h"
#include "document/document.h"
#include "document/file_io.h"
#include "document/write_over_rule.h"
#include "platform/prompter.h"
#include "view/view.h"

namespace creaseby {
namespace {

using cricsheet::ConversionOutcome;
using cricsheet::ConversionProgress;
using cricsheet::ConversionRequest;
using cricsheet::ConversionResult;

void Tell(CMainFrame& frame, const QString& text, Icon icon) {
    if (Prompter* prompts = frame.View().Ports().Prompts)
        prompts->Ask(text.toStdString(), CricsheetImport::tr("Import from Cricsheet").toStdString(),
                     Buttons::Ok, icon);
}

// The report in a window of its own, with what became of the file at its head.
void ShowReport(CMainFrame& frame, const QString& heading, const std::string& report) {
    QDialog dialog(&frame);
    dialog.setObjectName("cricsheetReport");
    dialog.setWindowTitle(CricsheetImport::tr("Cricsheet Conversion Report"));
    auto* label = new QLabel(heading);
    label->setWordWrap(true);
    auto* text = new QPlainTextEdit(QString::fromStdString(report));
    text->setObjectName("reportText");
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setAccessibleName(CricsheetImport::tr("Report"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Wide enough for a team's table of figures in a line, the first screenful of the report in view.
    const QFontMetrics metrics(text->font());
    dialog.resize(std::max(frame.width() * 4 / 5, metrics.horizontalAdvance(QString(132, 'x'))),
                  std::max(frame.height() * 4 / 5, metrics.lineSpacing() * 30));
    dialog.exec();
}

}  // namespace

void CricsheetImport::Run(CMainFrame& frame) {
    CricsheetImportDialog dialog(&frame);
    if (dialog.exec() != QDialog::Accepted) return;
    ConvertAndImport(frame, dialog.Words());
}

bool CricsheetImport::ConvertAndImport(CMainFrame& frame, const std::vector<std::string>& words) {
    ConversionRequest request;
    std::string outPath;
    std::string why;
    if (!cricsheet::ReadRequestWords(words, request, outPath, why)) {
        Tell(frame, QString::fromStdString(why), Icon::Warning);
        return false;
    }
    request.MadeBy = "Creaseby's Import from Cricsheet";

    // The loaded data file and its records book are never written over, though the one looks like player
    // data.
    if (WritesOverDataOrRecords(outPath, frame.View().GetDocument())) {
        Tell(frame, QString::fromStdString(WriteOverRefusal(outPath)), Icon::Warning);
        return false;
    }

    // The conversion reads files only and touches nothing of the window's: the document stays on this thread.
    ConversionProgress progress;
    QProgressDialog dialog(tr("Reading Cricsheet match files..."), tr("Cancel"), 0, 0, &frame);
    dialog.setWindowTitle(tr("Import from Cricsheet"));
    // Wide enough that a window manager's title bar shows the whole title beside its buttons.
    dialog.setMinimumWidth(QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle()) * 2 + 120);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    bool cancelled = false;
    const ConversionResult result = RunBehindProgress<ConversionResult>(
        dialog, progress.Cancel, cancelled, [request, &progress](QPromise<ConversionResult>& promise) {
            progress.FileRead = [&promise](size_t done, size_t total) {
                if (done == 1) promise.setProgressRange(0, static_cast<int>(total));
                promise.setProgressValue(static_cast<int>(done));
            };
            promise.addResult(ConvertMatchFiles(request, &progress));
        });
    dialog.hide();

    if (cancelled || result.Outcome == ConversionOutcome::Cancelled) {
        frame.statusBar()->showMessage(tr("The conversion of the Cricsheet files was cancelled."), 5000);
        return false;
    }
    if (result.Outcome == ConversionOutcome::Refused) {
        Tell(frame, QString::fromStdString(result.Refusal), Icon::Warning);
        return false;
    }
    const QString out = QString::fromStdString(outPath);
    if (result.Outcome != ConversionOutcome::Made) {
        ShowReport(frame, tr("No player data was written."), result.Report);
        return false;
    }
    std::vector<uint8_t> bytes(result.FileText.begin(), result.FileText.end());
    if (!ReplaceFile(outPath, bytes)) {
        Tell(frame, tr("The player data could not be written to %1.").arg(out), Icon::Error);
        return false;
    }
    const QString teams = result.TeamCount == 1 ? tr("1 team") : tr("%1 teams").arg(result.TeamCount);
    const QString players =
        result.PlayerCount == 1 ? tr("1 player") : tr("%1 players").arg(result.PlayerCount);
    QString heading = tr("Player data written to %1: %2, %3.").arg(out, teams, players);
    if (result.UnreadFiles > 0) {
        heading += " " + (result.UnreadFiles == 1
                              ? tr("1 file could not be read; it is named at the end of the report.")
                              : tr("%1 files could not be read; they are named at the end of the report.")
                                    .arg(result.UnreadFiles));
    }
    ShowReport(frame, heading, result.Report + result.Realism);

    frame.OpenPath(out);
    const CCreaseby4Doc& doc = frame.View().GetDocument();
    if (doc.DataLoaded == 1 && doc.ImportFailed == 0 &&
        QFileInfo(QString::fromUtf8(doc.DataFilePath)) == QFileInfo(out)) {
        OpenEditorOnConvertedData(frame, out);
    }
    return true;
}

void OpenEditorOnConvertedData(CMainFrame& frame, const QString& path) {
    // The converted players are there to check and mend: the editor opens on the file just imported.
    frame.EditPlayerDataFile(path);
}

}  // namespace creaseby
