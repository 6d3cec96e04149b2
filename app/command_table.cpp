// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_table.h"

#include <QtGlobal>

#include "app/cricsheet_import.h"
#include "app/forecast_command.h"
#include "app/main_frame.h"
#include "forecast/forecast_run.h"
#include "view/view.h"

namespace creaseby {
namespace {

template <void (CCreaseby4View::*Command)()>
void ViewCommand(CMainFrame& frame) {
    (frame.View().*Command)();
}

template <int Innings>
void ShowInnings(CMainFrame& frame) {
    frame.View().OnInnings(Innings);
}

// A key the framework binds to a command this program does not have: it is taken, and does nothing.
void Nothing(CMainFrame&) {}

// The texts of the table are marked for the translation catalogue; the main window translates them as it
// builds each command's action.
using V = CCreaseby4View;
using F = CMainFrame;

// clang-format off
constexpr CommandRow kCommands[] = {
    {32787, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Import Team Data\tCtrl+L"), "Ctrl+L", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Import player data from text file\nImport Player Data Text"), "import", [](F& f) { f.ImportTeamData(); }},
    {kCricsheetImportCommandId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Import from &Cricsheet..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Make player data from Cricsheet's ball-by-ball match files and import it\nImport from Cricsheet"), "", [](F& f) { CricsheetImport::Run(f); }},
    {57601, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Open...\tCtrl+O"), "Ctrl+O", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Open an existing document\nOpen"), "open", [](F& f) { f.OpenState(); }},
    {57603, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Save\tCtrl+S"), "Ctrl+S", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Save the active document\nSave"), "save", [](F& f) { f.SaveState(); }},
    {32840, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Export..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Write the page shown as a CSV or HTML file\nExport"), "", ViewCommand<&V::OnFileExport>},
    {32841, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Export &Match..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Write the whole last match as one HTML file\nExport Match"), "", ViewCommand<&V::OnFileExportMatch>},
    {0, Menu::File},
    {32782, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "View Player Data")},
    {kEditPlayerDataId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "E&dit Player Data..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Make or mend the teams and players of a player data file\nEdit Player Data"), "", [](F& f) { f.EditPlayerData(); }},
    {0, Menu::File},
    {57607, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Print...\tCtrl+P"), "Ctrl+P", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Print the active document\nPrint"), "print", [](F& f) { f.Print(); }},
    {57609, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Print Pre&view"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display full pages\nPrint Preview"), "", [](F& f) { f.PrintPreview(); }},
    {57606, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "P&rint Setup..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Change the printer and printing options\nPrint Setup"), "", [](F& f) { f.PrintSetup(); }},
    {0, Menu::File},
    {kRecentFileListId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Recent File"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Open this document")},
    {0, Menu::File},
    {57665, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "E&xit"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Quit the application; prompts to save documents\nExit"), "", [](F& f) { f.close(); }},
    {57634, Menu::Edit, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Copy\tCtrl+C"), "Ctrl+C; Ctrl+Ins", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Copy the selection and put it on the Clipboard\nCopy"), "copy", ViewCommand<&V::OnEditCopy>},
    {32783, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Play Match"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Start match, championship or series\nMatch"), "play_match", [](F& f) { f.PlayMatch(); }},
    {32792, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Continue"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next innings\nContinue"), "continue", ViewCommand<&V::OnContinue>},
    {32806, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Rematch"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Play next match in series\nRematch"), "rematch", [](F& f) { f.Rematch(); }},
    {kForecastCommandId, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Forecast"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Forecast the series or championship from many simulated runs\nForecast"), "forecast", [](F& f) { RunForecastCommand(f, kDefaultForecastRuns); }},
    {0, Menu::Match},
    {32842, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Commentary"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display the last match ball by ball\nCommentary"), "", [](F& f) { f.View().OnCommentary(); }},
    {32843, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Worm Chart"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display the runs of each innings over by over\nWorm"), "", ViewCommand<&V::OnWormChart>},
    {32844, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Manhattan Chart"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display the runs of each over as bars\nManhattan"), "", ViewCommand<&V::OnManhattanChart>},
    {0, Menu::Match},
    {kWatchCommandId, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Watch Matches"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Show each match unfold ball by ball as it is played\nWatch"), "", [](F& f) { f.ToggleWatch(); }, true},
    {32777, Menu::Innings, QT_TRANSLATE_NOOP("creaseby::CommandTable", "First Innings"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display first innings\nFirst Innings"), "first_innings", ShowInnings<1>},
    {32778, Menu::Innings, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Second Innings"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display second innings\nSecond Innings"), "second_innings", ShowInnings<2>},
    {32779, Menu::Innings, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Third Innings"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display third innings\nThird Innings"), "third_innings", ShowInnings<3>},
    {32780, Menu::Innings, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Fourth Innings"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display fourth innings\nFourth Innings"), "fourth_innings", ShowInnings<4>},
    {32772, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Leading Averages"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display leading averages\nLeading Averages"), "leading_averages", ViewCommand<&V::OnLeadingAverages>},
    {32773, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Averages For Each Team"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display averages for each team\nTeam Averages"), "team_averages", ViewCommand<&V::OnTeamAverages>},
    {32774, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Current Averages"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display current averages\nCurrent Averages"), "current_averages", ViewCommand<&V::OnCurrentAverages>},
    {32790, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Reset Averages")},
    {32791, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Reset Averages and Results")},
    {0, Menu::Averages},
    {32807, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next Page"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display next page\nNext"), "next_page", ViewCommand<&V::OnNextPage>},
    {32808, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Previous Page"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display previous page\nPrevious"), "previous_page", ViewCommand<&V::OnPreviousPage>},
    {32775, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Overall Records"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display overall records\nRecords"), "overall_records", ViewCommand<&V::OnOverallRecords>},
    {32776, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Records For Each Team"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display records for each team\nTeam Records"), "team_records", ViewCommand<&V::OnTeamRecords>},
    {0, Menu::Records},
    {32809, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next Team")},
    {32810, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Previous Team")},
    {0, Menu::Records},
    {32812, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next Opposition"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display records against next team\nNext Opponents"), "next_opposition", ViewCommand<&V::OnNextOpposition>},
    {32813, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Previous Opposition"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display records against previous team\nPrevious Opponents"), "previous_opposition", ViewCommand<&V::OnPreviousOpposition>},
    {32781, Menu::Results, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Show Results Table"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display results table\nResults"), "results", ViewCommand<&V::OnShowResultsTable>},
    {32788, Menu::Results, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Reset Results Table")},
    {32789, Menu::Results, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Reset Results and Averages")},
    {32786, Menu::Options, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Preferences"), "", "", "", ViewCommand<&V::OnPreferences>},
    {59392, Menu::View, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Toolbar"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Show or hide the toolbar\nToggle ToolBar"), "", [](F& f) { f.ToggleToolBar(); }, true},
    {59393, Menu::View, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Status Bar"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Show or hide the status bar\nToggle StatusBar"), "", [](F& f) { f.ToggleStatusBar(); }, true},
    {57667, Menu::Help, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Help Topics"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "List Help topics\nHelp Topics"), "", [](F& f) { f.ShowHelp(); }},
    {57664, Menu::Help, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&About creaseby4..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display program information, version number and copyright\nAbout"), "", [](F& f) { f.ShowAbout(); }},
    // Keys without a menu item.
    {57600, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "New"), "Ctrl+N", "", "", [](F& f) { f.NewDocument(); }},
    {57666, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Help"), "F1", "", "", [](F& f) { f.ShowHelp(); }},
    {57668, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Context Help"), "Shift+F1", "", "", [](F& f) { f.EnterContextHelp(); }},
    {57643, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Undo"), "Ctrl+Z; Alt+Backspace", "", "", Nothing},
    {57635, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Cut"), "Ctrl+X; Shift+Del", "", "", Nothing},
    {57637, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Paste"), "Ctrl+V; Shift+Ins", "", "", Nothing},
    {57650, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next Pane"), "F6", "", "", Nothing},
    {57651, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Previous Pane"), "Shift+F6", "", "", Nothing},
    // Alt+F4 reaches the exit confirmation also where no window manager closes the window for it.
    {61536, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Close"), "Alt+F4", "", "", [](F& f) { f.close(); }},
};

constexpr int kToolbar[] = {
    32787, 57601, 57603, 57634, 0,
    32783, 32792, 32806, kForecastCommandId, 0,
    32777, 32778, 32779, 32780, 0,
    32781, 0,
    32772, 32773, 32774, 0,
    32775, 32776, 0,
    32808, 32807, 32813, 32812, 0,
    57607,
};
// clang-format on

}  // namespace

std::span<const CommandRow> Commands() {
    return kCommands;
}

std::span<const int> ToolbarLayout() {
    return kToolbar;
}

}  // namespace creaseby
