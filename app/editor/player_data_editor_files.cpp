// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's files: new, open and save of player data, import into the program, CSV out and in, and the
// questions before anything unsaved or anything of the records book is lost.
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <QUndoStack>

#include "app/dialogs/keyed_box.h"
#include "app/editor/player_data_editor.h"
#include "app/editor/players_table_model.h"
#include "document/file_io.h"
#include "document/player_data_check.h"
#include "document/player_data_csv.h"
#include "document/player_data_writer.h"
#include "stats/records_outlook.h"

namespace creaseby {
namespace {

// Far beyond any player data file (25 teams of 25 players are under 100 kB) or any CSV of one.
constexpr size_t kMaxFileBytes = 16u << 20;

std::vector<int> PlacesOf(const PlayerDataDraft& draft) {
    std::vector<int> places;
    for (const TeamDraft& t : draft.Teams) places.push_back(t.Origin);
    return places;
}

// Whether the reading reached every team and player the file announces.
bool ReadToTheEnd(const PlayerDataText& reading) {
    if (reading.Verdict == ImportVerdict::NotRecognised) return false;
    int32_t teams = CountOf(reading.TeamCount);
    if (teams < 0 || teams > kMaxTeams || static_cast<int32_t>(reading.Teams.size()) != teams) return false;
    for (const TeamText& team : reading.Teams) {
        int32_t players = CountOf(team.Count);
        if (players < 0 || players > kMaxPlayers || static_cast<int32_t>(team.Players.size()) != players) {
            return false;
        }
    }
    return true;
}

QString FirstRefusal(const PlayerDataText& reading) {
    for (const DataProblem& p : reading.Problems) {
        if (p.Kind == ProblemKind::Refusal) return QString::fromStdString(p.Message);
    }
    return {};
}

// Whether any value ran past its width, so that the import reads the values after it one place on.
bool HasOverlong(const PlayerDataText& reading) {
    if (reading.Form.Overlong || reading.TeamCount.Overlong) return true;
    for (const TeamText& team : reading.Teams) {
        if (team.Name.Overlong || team.Count.Overlong) return true;
        for (const PlayerText& player : team.Players) {
            if (player.Name.Overlong) return true;
            for (const ValueText& figure : player.Figures) {
                if (figure.Overlong) return true;
            }
        }
    }
    return false;
}

QString Listed(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list.join('\n');
}

}  // namespace

void PlayerDataEditor::Tell(const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Warning, tr("Player Data Editor"), text, QMessageBox::Ok, this);
    if (!details.isEmpty()) box.setDetailedText(details);
    KeyStandardButtons(box);
    box.exec();
}

bool PlayerDataEditor::MayDiscard(const QString& question) {
    if (undo_->isClean()) return true;
    QString name = path_.isEmpty() ? tr("the new file") : QFileInfo(path_).fileName();
    QMessageBox::StandardButton answer =
        AskKeyed(this, QMessageBox::Question, tr("Player Data Editor"), question.arg(name),
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) return Save();
    return answer == QMessageBox::Discard;
}

void PlayerDataEditor::TakeDraft(PlayerDataDraft draft, const QString& path) {
    undo_->clear();
    draft_ = std::move(draft);
    check_ = CheckDraft(draft_);
    path_ = path;
    recordsOrder_ = PlacesOf(draft_);
    players_->ShowTeam(draft_.Teams.empty() ? -1 : 0);
    Refresh();
    if (!draft_.Teams.empty()) GoToCell(0, 0, PlayersTableModel::kNameColumn);
}

bool PlayerDataEditor::NewFile(const QString& path) {
    if (!MayDiscard(tr("Save the changes to %1 before starting a new file?"))) return false;
    readWhole_ = true;
    TakeDraft(NewDraft(), path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath());
    return true;
}

bool PlayerDataEditor::OpenFile(const QString& path) {
    if (!MayDiscard(tr("Save the changes to %1 before opening another file?"))) return false;
    QString full = QFileInfo(path).absoluteFilePath();
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!ReadPlayerDataFile(full.toStdString(), bytes, reason)) {
        Tell(tr("The file %1 could not be read: %2. Nothing has been opened.")
                 .arg(full, QString::fromStdString(reason)));
        return false;
    }
    PlayerDataText reading = ReadPlayerDataText(bytes);
    readWhole_ = ReadToTheEnd(reading);
    TakeDraft(DraftOf(reading), full);
    if (readWhole_ && HasOverlong(reading)) {
        Tell(tr("%1 has values longer than their widths, which the import reads as the start of the value "
                "after them. The editor shows the values as the import reads them; the file's own problems "
                "are in the details.")
                 .arg(QFileInfo(full).fileName()),
             QString::fromStdString(ProblemDetails(reading)));
    }
    if (!readWhole_) {
        Tell(tr("%1 could not be read to its end: %2\nThe editor shows what was read up to there. Saving "
                "the file would keep only that.")
                 .arg(QFileInfo(full).fileName(), FirstRefusal(reading)));
    }
    return true;
}

bool PlayerDataEditor::MaySave(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (path == path_ && !readWhole_ &&
        AskKeyed(this, QMessageBox::Question, tr("Player Data Editor"),
                 tr("%1 was not read to its end. Saving replaces it with what the editor shows, "
                    "and the rest of the file is lost. Save it all the same?")
                     .arg(name),
                 QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Save) {
        return false;
    }
    if (check_.Verdict != ImportVerdict::Accepted &&
        AskKeyed(this, QMessageBox::Question, tr("Player Data Editor"),
                 tr("The import would refuse this file: %1\nSave it all the same?").arg(FirstRefusal(check_)),
                 QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Save) {
        return false;
    }
    if (check_.Verdict == ImportVerdict::Accepted && HasOverlong(check_) &&
        AskKeyed(this, QMessageBox::Question, tr("Player Data Editor"),
                 tr("Some values are longer than the file holds (22 characters for a team name, "
                    "18 for a player, 9 for a figure): the import reads the rest of each as the "
                    "next value, and every value after it one place on. Save it all the same?"),
                 QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Save) {
        return false;
    }
    // The records book of a data file names teams by their places in it: another number or order of
    // teams and the book no longer fits, and the import sets it aside.
    if (path == path_ && PlacesOf(draft_) != recordsOrder_) {
        const RecordsBookOutlook outlook = OutlookOfRecords(path.toStdString(), draft_);
        const QString book = QString::fromStdString(outlook.Book);
        QString what;
        if (outlook.What == RecordsOutlook::SetAside) {
            what =
                tr("With the teams now changed in number or order the book no longer fits them: at the next "
                   "import of this file it will be set aside as damaged (kept as %1.bad) and the records "
                   "start afresh.")
                    .arg(QFileInfo(book).fileName());
        } else if (outlook.What == RecordsOutlook::StillFits) {
            what =
                tr("The teams are now changed in number or order, but the book still seems to fit them: its "
                   "records will stand against the teams now in those places.");
        }
        if (!what.isEmpty() &&
            AskKeyed(this, QMessageBox::Warning, tr("Player Data Editor"),
                     tr("%1 has a records book, %2, which keeps its records by the places of the "
                        "teams in the file. %3\nSave the file all the same?")
                         .arg(name, book, what),
                     QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Save) {
            return false;
        }
    }
    return true;
}

bool PlayerDataEditor::Save() {
    if (path_.isEmpty()) {
        ChooseAndSaveAs();
        return undo_->isClean() && !path_.isEmpty();
    }
    return SaveAs(path_);
}

bool PlayerDataEditor::SaveAs(const QString& path) {
    QString full = QFileInfo(path).absoluteFilePath();
    if (!MaySave(full)) return false;
    if (!ReplaceFile(full.toStdString(), WritePlayerDataText(draft_))) {
        Tell(tr("The file %1 could not be written. Nothing has been changed.").arg(full));
        return false;
    }
    if (full != path_)
        recordsOrder_.clear();  // another file: whatever book it has was not kept for these teams
    path_ = full;
    readWhole_ = true;
    recordsOrder_ = PlacesOf(draft_);
    undo_->setClean();
    RefreshTitle();
    statusBar()->showMessage(tr("Saved %1").arg(full), 5000);
    return true;
}

bool PlayerDataEditor::ImportIntoProgram() {
    if (!importer_) return false;
    if ((path_.isEmpty() || !undo_->isClean() || !QFileInfo(path_).isFile()) && !Save()) return false;
    if (path_.isEmpty()) return false;
    importer_(path_);
    return true;
}

bool PlayerDataEditor::ExportCsv(const QString& path, int team) {
    std::string csv = PlayersCsv(draft_, team);
    if (!ReplaceFile(QFileInfo(path).absoluteFilePath().toStdString(), {csv.begin(), csv.end()})) {
        Tell(tr("The file %1 could not be written.").arg(path));
        return false;
    }
    statusBar()->showMessage(tr("Wrote %1").arg(path), 5000);
    return true;
}

bool PlayerDataEditor::ImportCsv(const QString& path, int team) {
    FileContents file = ReadWholeFile(QFileInfo(path).absoluteFilePath().toStdString(), kMaxFileBytes);
    if (file.Status != FileReadStatus::Read) {
        Tell(tr("The file %1 could not be read. Nothing has been changed.").arg(path));
        return false;
    }
    CsvPlayers csv = ReadPlayersCsv({file.Bytes.begin(), file.Bytes.end()});
    if (!csv.Errors.empty()) {
        Tell(tr("%1 cannot be read as players. Nothing has been changed.").arg(QFileInfo(path).fileName()),
             Listed(csv.Errors));
        return false;
    }
    if (team >= 0) {
        if (csv.Rows.size() > static_cast<size_t>(kMaxPlayers)) {
            Tell(tr("%1 holds %2 players; a team holds 25 at most. Nothing has been changed.")
                     .arg(QFileInfo(path).fileName())
                     .arg(csv.Rows.size()));
            return false;
        }
        std::vector<PlayerDraft> players;
        for (const CsvPlayer& row : csv.Rows) players.push_back(row.Player);
        return Edit(DraftEdit{edit::SetPlayers{team, players}}, tr("Read Team from CSV"));
    }
    if (!csv.HasTeams) {
        Tell(tr("%1 does not name the team of each player (a \"Team\" column), so it cannot give the teams. "
                "Read it into one team instead. Nothing has been changed.")
                 .arg(QFileInfo(path).fileName()));
        return false;
    }
    std::vector<std::string> errors;
    std::vector<TeamDraft> teams = TeamsOfCsv(csv, draft_, errors);
    if (!errors.empty()) {
        Tell(tr("%1 cannot be read as teams. Nothing has been changed.").arg(QFileInfo(path).fileName()),
             Listed(errors));
        return false;
    }
    for (TeamDraft& t : teams) {
        if (t.Origin < 0) t.Origin = nextOrigin_++;
    }
    return Edit(DraftEdit{edit::SetTeams{teams}}, tr("Read All Teams from CSV"));
}

void PlayerDataEditor::ChooseAndOpen() {
    QString path = QFileDialog::getOpenFileName(this, tr("Open Player Data"), QFileInfo(path_).path(),
                                                tr("Text Files (*.txt)"));
    if (!path.isEmpty()) OpenFile(path);
}

void PlayerDataEditor::ChooseAndSaveAs() {
    QFileDialog dialog(this, tr("Save Player Data"), path_.isEmpty() ? QString() : path_,
                       tr("Text Files (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        SaveAs(dialog.selectedFiles().first());
    }
}

void PlayerDataEditor::ChooseCsvExport(int team) {
    QFileDialog dialog(this, team < 0 ? tr("Export All Players as CSV") : tr("Export Team as CSV"),
                       QFileInfo(path_).path(), tr("CSV Files (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("csv");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        ExportCsv(dialog.selectedFiles().first(), team);
    }
}

void PlayerDataEditor::ChooseCsvImport(int team) {
    QString path = QFileDialog::getOpenFileName(
        this, team < 0 ? tr("Read All Teams from CSV") : tr("Read Team from CSV"), QFileInfo(path_).path(),
        tr("CSV Files (*.csv *.txt)"));
    if (!path.isEmpty()) ImportCsv(path, team);
}

}  // namespace creaseby
