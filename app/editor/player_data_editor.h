// SPDX-License-Identifier: GPL-3.0-or-later
// The player data editor: the form of cricket, the teams, each team's players and their ten figures,
// checked at every edit by the reading the import uses, saved in the player data format and imported.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "document/player_data_draft.h"
#include "document/player_data_text.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QTableView;
class QUndoStack;

namespace creaseby {

class PlayersTableModel;

class PlayerDataEditor : public QMainWindow {
    Q_OBJECT
public:
    // Imports a saved player data file into the program, asking first when a season is loaded.
    using Importer = std::function<void(const QString& path)>;

    explicit PlayerDataEditor(QWidget* parent = nullptr);
    ~PlayerDataEditor() override;

    // Without an importer the editor's Import command is unavailable.
    void SetImporter(Importer importer);

    // Opens a player data file, asking first about unsaved edits; false when it was not opened (the
    // question cancelled, or the file could not be read, which is said).
    bool OpenFile(const QString& path);
    // Starts a new file, asking first about unsaved edits; it is saved to path when one is given.
    bool NewFile(const QString& path = {});
    // Save writes to the file's path (Save As when it has none); false when nothing was written.
    bool Save();
    bool SaveAs(const QString& path);
    // Saves, then imports the file into the program.
    bool ImportIntoProgram();

    // The players of one team (or of all, team -1) to a CSV file, and read back from one: a team's rows
    // replace its players, the whole file's rows replace the teams. False (and said) on any fault.
    bool ExportCsv(const QString& path, int team);
    bool ImportCsv(const QString& path, int team);
    // The selected players as CSV rows, and text pasted from CSV or a spreadsheet: whole players are
    // added after the current one, other cells fill the table from the current cell.
    QString CopySelectedPlayers() const;
    bool PasteText(const QString& text);

    // Makes an edit through the undo stack; false when it does not fit (and nothing changes).
    bool Edit(const DraftEdit& edit, const QString& description);

    const PlayerDataDraft& Draft() const { return draft_; }
    const PlayerDataText& Check() const { return check_; }
    QString FilePath() const { return path_; }
    QUndoStack& UndoStack() const { return *undo_; }
    int CurrentTeam() const;
    // Shows a team and puts the cursor on a cell of its table (a table column of PlayersTableModel).
    void GoToCell(int team, int player, int tableColumn);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DraftCommand;
    void CreateActions();
    void CreateMenus();
    void CreateWidgets();
    void ConnectWidgets();

    // Applies an edit straight to the draft (the undo stack's commands call this) and shows the result.
    std::optional<DraftEdit> ApplyNow(const DraftEdit& edit);
    void Refresh();
    void RefreshTeams();
    void RefreshProblems();
    void RefreshActions();
    void RefreshTitle();
    void ShowFocusOf(const DraftEdit& edit);
    QStringList ProblemsIfTyped(int player, int tableColumn, const QString& text) const;
    void GoToProblem(QListWidgetItem* item);

    void AddTeam();
    void RenameTeam();
    void RemoveTeam();
    void MoveTeam(int by);
    void AddPlayer();
    void DuplicatePlayers();
    void RemovePlayers();
    void MovePlayer(int by);
    std::vector<int> SelectedPlayers() const;

    // Asks about unsaved edits; true when the caller may go on (saved or discarded).
    bool MayDiscard(const QString& question);
    // Before a save: a file the import refuses, a file not read whole, a records book that will not fit.
    bool MaySave(const QString& path);
    void TakeDraft(PlayerDataDraft draft, const QString& path);
    void Tell(const QString& text, const QString& details = {});
    void ChooseAndOpen();
    void ChooseAndSaveAs();
    void ChooseCsvExport(int team);
    void ChooseCsvImport(int team);

    PlayerDataDraft draft_;
    PlayerDataText check_;
    QString path_;
    bool readWhole_ = true;          // the file opened was read to its end
    std::vector<int> recordsOrder_;  // the teams' places when the records book last fitted them
    int nextOrigin_ = 1000;          // places given to teams made in the editor: never a file's
    Importer importer_;
    QUndoStack* undo_ = nullptr;
    PlayersTableModel* players_ = nullptr;
    bool refreshing_ = false;
    bool lastApplied_ = false;  // whether the last edit applied fitted

    QComboBox* form_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QListWidget* teams_ = nullptr;
    QLabel* playersLabel_ = nullptr;
    QTableView* table_ = nullptr;
    QListWidget* problems_ = nullptr;
    QLabel* verdict_ = nullptr;

    struct Actions {
        QAction *New, *Open, *Save, *SaveAs, *Import, *ExportTeam, *ExportAll, *ImportTeam, *ImportAll,
            *Close;
        QAction *Undo, *Redo, *Copy, *Paste;
        QAction *AddTeam, *RenameTeam, *RemoveTeam, *TeamUp, *TeamDown;
        QAction *AddPlayer, *DuplicatePlayer, *RemovePlayer, *PlayerUp, *PlayerDown;
    } act_{};
};

}  // namespace creaseby
