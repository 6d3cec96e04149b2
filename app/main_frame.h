// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menus, toolbar and status bar built from the command table around the scrolling view,
// the exit confirmation, files dropped on the window and the recent-file list.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "app/dialogs/qt_dialog_runner.h"
#include "app/qt_clipboard.h"
#include "app/qt_file_chooser.h"
#include "app/qt_file_trouble.h"
#include "app/qt_prompter.h"
#include "app/recent_files.h"
#include "app/state_baseline.h"
#include "app/unsaved_work.h"
#include "view/command_result.h"

class QAction;
class QDateTime;
class QLabel;
class QMenu;
class QPrinter;
class QToolBar;

namespace creaseby {

class CCreaseby4Doc;
class CCreaseby4View;
class HelpWindow;
class PageView;
class PlayerDataEditor;
class RecoveryFile;
class WatchPanel;
struct CommandRow;

// How long the status bar says that the state of play was recovered.
inline constexpr int kRecoveredShownMs = 15000;

// Ports that stand in for the Qt ones (tests and the benchmark answer boxes and dialogs from a script).
struct PortOverrides {
    Prompter* Prompts = nullptr;
    FileChooser* Files = nullptr;
    Clipboard* Clip = nullptr;
    DialogRunner* Dialogs = nullptr;
    UnsavedWorkAsker* Unsaved = nullptr;
    FileTrouble* Trouble = nullptr;
};

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CCreaseby4Doc& doc, const PortOverrides& overrides = {}, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CCreaseby4View& View() { return *view_; }
    PageView& Page() { return *page_; }
    QAction* Action(int id) const;
    QToolBar* ToolBar() const { return toolBar_; }
    const RecentFiles& Recent() const { return recent_; }

    // Commands the frame carries out itself or finishes after the view.
    void ImportTeamData();
    void OpenState();
    void SaveState();
    void NewDocument();
    // Play Match and Rematch, then the watch of the match just played when Watch Matches is on.
    CommandResult PlayMatch();
    CommandResult Rematch();
    void ToggleWatch();
    WatchPanel& Watch() { return *watch_; }
    void Print();
    void PrintPreview();
    void PrintSetup();
    void ToggleToolBar();
    void ToggleStatusBar();
    void ShowHelp();
    void ShowAbout();
    void EnterContextHelp();

    // The player data editor: on the file last imported (a new file when there is none), or on a named file
    // (a new one, to be saved there, when it does not exist; the file the editor shows is read again when
    // it has no unsaved edits). One editor serves the window; its Import imports through the window, asking
    // as Import does.
    void EditPlayerData();
    PlayerDataEditor& EditPlayerDataFile(const QString& path);
    PlayerDataEditor* Editor() const;
    // Imports a player data file by its path, whatever its name ends with.
    void ImportPath(const QString& path);

    // A file named on the command line, dropped on the window or picked from the recent-file list: a .txt
    // file is imported, any other is opened as a state of play.
    void OpenPath(const QString& path);

    // The window's size, place, toolbar and Watch panel as the last run left them (or a first window that
    // fits the screen), and kept for the next run when the window closes.
    void RestoreLayout();
    void SaveLayout() const;

    // The current page on the given printer, as Print does after its dialog.
    bool PrintTo(QPrinter& printer);

    // Before a command that would leave play never saved: false when the user cancelled, or chose Save
    // and did not save.
    bool SettleUnsavedWork();
    // From now on the state of play is kept in recovery after every command that changes it.
    void KeepRecoveryIn(RecoveryFile* recovery);
    // Opens the recovery file as Open would, without making it a saved file of the user's: no recent
    // entry, no new baseline. False when it could not be opened.
    bool RecoverFrom(const QString& path);
    // Whether the session now shown was recovered from a recovery file (its last match and page included).
    bool Recovered() const { return recovered_; }
    // Whether the state of play differs from the one last saved, opened, imported or cleared by New: what
    // Exit, Open, Import and New ask about, and what the title marks.
    bool PlayUnsaved() const { return baseline_.Changed(doc_); }
    // The session is being ended from outside: the recovery file written now, no question asked.
    void EndSession();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateView(const PortOverrides& overrides);
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    QAction* BuildAction(const CommandRow& row);
    // Runs a command; one that could not act says why in the status bar.
    void RunCommand(const CommandRow& row);
    // The status bar's field for the series or championship in progress.
    void RefreshCompetition();
    // A message that says what happened (why a command did nothing, a recovery), kept in the status bar
    // for its time over the fly-by texts.
    void ShowKeptMessage(const QString& text, int shownMs);
    // After a recovery: the page to look at next, the title and the status bar say what happened.
    void ShowRecovered(const QDateTime& kept);
    void ShowFileInTitle(const QString& path);
    void ShowNameInTitle(const QString& name);
    // The title marks play that differs from the state last saved, opened or started with, as the
    // question before Exit, Open and Import finds it.
    void ShowUnsavedInTitle();
    void RefreshRecentMenu();
    // After Open or Save: a file that now holds the state of play is the new baseline and a recent file.
    void NoteStateFile(const std::string& path);
    // After a successful import: the state it leaves is the new baseline, and the file a recent file.
    void NoteImportedFile(const std::string& path);
    // A file imported, opened or saved names the window and heads the recent-file list.
    void NoteFile(const QString& path);
    // After a command that may have played a match: watch it when asked to.
    void WatchIfPlayed(bool navigationWasFree);
    // After every command: the recovery file brought up to date.
    void AfterCommand();
    // Import of a file known by its path, once unsaved play has been dealt with.
    void ImportKnownFile(const std::string& path);
    QPrinter& Printer();

    CCreaseby4Doc& doc_;
    QtPrompter qtPrompter_;
    QtFileChooser qtFiles_;
    QtClipboard qtClipboard_;
    QtDialogRunner qtDialogs_;
    QtUnsavedWorkAsker qtUnsaved_;
    QtFileTrouble qtTrouble_;
    UnsavedWorkAsker* unsaved_ = nullptr;
    RecoveryFile* recovery_ = nullptr;
    bool recoveryTroubleTold_ = false;
    bool recovered_ = false;
    bool endingSession_ = false;
    Prompter* prompts_ = nullptr;
    PageView* page_ = nullptr;
    std::unique_ptr<CCreaseby4View> view_;
    std::map<int, QAction*> actions_;
    QMenu* fileMenu_ = nullptr;
    QAction* recentAnchor_ = nullptr;  // "Recent File", shown grey while the list is empty
    QList<QAction*> recentEntries_;
    QToolBar* toolBar_ = nullptr;
    RecentFiles recent_;
    StateBaseline baseline_;
    std::unique_ptr<QPrinter> printer_;  // made at the first print: finding printers takes time
    HelpWindow* help_ = nullptr;
    WatchPanel* watch_ = nullptr;
    QLabel* competition_ = nullptr;
    // The status-bar message kept over the fly-by texts, and since when.
    QString keptMessage_;
    int keptMessageMs_ = 0;
    QElapsedTimer keptMessageShown_;
    QPointer<PlayerDataEditor> editor_;  // while one is open
};

}  // namespace creaseby
