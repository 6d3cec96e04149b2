// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_table.h"

#include <QtGlobal>
#include <algorithm>
#include <utility>

#include "app/careers_command.h"
#include "app/cricsheet_import.h"
#include "app/forecast_command.h"
#include "app/main_frame.h"
#include "forecast/forecast_run.h"
#include "view/view.h"

namespace creaseby {
namespace {

template <void (CMainFrame::*Command)()>
CommandResult Does(CMainFrame& frame) {
    (frame.*Command)();
    return kDone;
}

// A key the framework binds to a command this program does not have: it is taken, and does nothing.
CommandResult Nothing(CMainFrame&) {
    return kDone;
}

// The texts of the table are marked for the translation catalogue; the main window translates them as it
// builds each command's action.
using F = CMainFrame;

// clang-format off
constexpr CommandRow kCommands[] = {
    {kImportTeamDataId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Import Team Data"), "Ctrl+L", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Import player data from text file"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Import Player Data Text"), {"import", 1, 1}, Does<&F::ImportTeamData>},
    {kCricsheetImportCommandId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Import from &Cricsheet..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Make player data from Cricsheet's ball-by-ball match files and import it"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Import from Cricsheet"), {}, [](F& f) { CricsheetImport::Run(f); return kDone; }},
    {kOpenId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Open..."), QKeySequence::Open, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Open an existing document"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Open"), {"open", 1, 2}, Does<&F::OpenState>},
    {kSaveId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Save"), QKeySequence::Save, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Save the active document"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Save"), {"save", 1, 3}, Does<&F::SaveState>},
    {kExportId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Export..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Write the page shown as a CSV or HTML file"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Export"), {}},
    {kExportMatchId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Export &Match..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Write the whole last match as one HTML file"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Export Match"), {}},
    {0, Menu::File},
    {kViewPlayerDataId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "View Player Data")},
    {kEditPlayerDataId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "E&dit Player Data..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Make or mend the teams and players of a player data file"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Edit Player Data"), {}, Does<&F::EditPlayerData>},
    {kCarryCareersId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "C&arry Careers Forward..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Write the next season's player data: each career carried forward by the matches since the import, the state of play opened or the last championship began"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Carry Careers Forward"), {}, [](F& f) { CareersCommand::Run(f); return kDone; }},
    {0, Menu::File},
    {kPrintId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Print..."), QKeySequence::Print, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Print the active document"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Print"), {"print", 8, 1}, Does<&F::Print>},
    {kPrintPreviewId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Print Pre&view"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display full pages"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Print Preview"), {}, Does<&F::PrintPreview>},
    {kPrintSetupId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "P&rint Setup..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Change the printer and printing options"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Print Setup"), {}, Does<&F::PrintSetup>},
    {0, Menu::File},
    {kRecentFileListId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Recent File"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Open this document")},
    {0, Menu::File},
    {kExitId, Menu::File, QT_TRANSLATE_NOOP("creaseby::CommandTable", "E&xit"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Quit the application; prompts to save documents"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Exit"), {}, [](F& f) { f.close(); return kDone; }},
    {kCopyId, Menu::Edit, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Copy"), "Ctrl+C; Ctrl+Ins", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Copy the selection and put it on the Clipboard"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Copy"), {"copy", 1, 4}},
    {kPlayMatchId, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Play Match"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Start match, championship or series"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Match"), {"play_match", 2, 1}, [](F& f) { return f.PlayMatch(); }},
    {kContinueId, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Continue"), "F5", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next innings (F5)"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Continue"), {"continue", 2, 2}},
    {kRematchId, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Rematch"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Play next match in series"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Rematch"), {"rematch", 2, 3}, [](F& f) { return f.Rematch(); }},
    {kForecastCommandId, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Forecast"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Forecast the series or championship from many simulated runs"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Forecast"), {"forecast", 2, 4}, [](F& f) { return RunForecastCommand(f, kDefaultForecastRuns); }},
    {0, Menu::Match},
    {kCommentaryId, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Commentary"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display the last match ball by ball"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Commentary"), {}},
    {kWormChartId, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Worm Chart"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display the runs of each innings over by over"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Worm"), {}},
    {kManhattanChartId, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Manhattan Chart"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display the runs of each over as bars"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Manhattan"), {}},
    {0, Menu::Match},
    {kWatchCommandId, Menu::Match, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Watch Matches"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Show each match unfold ball by ball as it is played"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Watch"), {}, Does<&F::ToggleWatch>, true},
    {kFirstInningsId, Menu::Innings, QT_TRANSLATE_NOOP("creaseby::CommandTable", "First Innings"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display first innings"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "First Innings"), {"first_innings", 3, 1}},
    {kSecondInningsId, Menu::Innings, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Second Innings"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display second innings"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Second Innings"), {"second_innings", 3, 2}},
    {kThirdInningsId, Menu::Innings, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Third Innings"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display third innings"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Third Innings"), {"third_innings", 3, 3}},
    {kFourthInningsId, Menu::Innings, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Fourth Innings"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display fourth innings"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Fourth Innings"), {"fourth_innings", 3, 4}},
    {kLeadingAveragesId, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Leading Averages"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display leading averages"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Leading Averages"), {"leading_averages", 5, 1}},
    {kTeamAveragesId, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Averages For Each Team"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display averages for each team"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Team Averages"), {"team_averages", 5, 2}},
    {kCurrentAveragesId, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Current Averages"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display current averages"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Current Averages"), {"current_averages", 5, 3}},
    {kResetAveragesId, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Reset Averages")},
    {kResetAveragesAndResultsId, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Reset Averages and Results")},
    {0, Menu::Averages},
    {kNextPageId, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next Page"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display next page"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next"), {"next_page", 7, 2}},
    {kPreviousPageId, Menu::Averages, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Previous Page"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display previous page"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Previous"), {"previous_page", 7, 1}},
    {kOverallRecordsId, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Overall Records"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display overall records"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Records"), {"overall_records", 6, 1}},
    {kTeamRecordsId, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Records For Each Team"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display records for each team"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Team Records"), {"team_records", 6, 2}},
    {0, Menu::Records},
    {kNextTeamId, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next Team")},
    {kPreviousTeamId, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Previous Team")},
    {0, Menu::Records},
    {kNextOppositionId, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next Opposition"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display records against next team"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next Opponents"), {"next_opposition", 7, 4}},
    {kPreviousOppositionId, Menu::Records, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Previous Opposition"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display records against previous team"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Previous Opponents"), {"previous_opposition", 7, 3}},
    {kShowResultsTableId, Menu::Results, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Show Results Table"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display results table"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Results"), {"results", 4, 1}},
    {kResetResultsTableId, Menu::Results, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Reset Results Table")},
    {kResetResultsAndAveragesId, Menu::Results, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Reset Results and Averages")},
    {kPreferencesId, Menu::Options, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Preferences"), "", "", "", {}},
    {kToggleToolbarId, Menu::View, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Toolbar"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Show or hide the toolbar"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Toggle ToolBar"), {}, Does<&F::ToggleToolBar>, true},
    {kToggleStatusBarId, Menu::View, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Status Bar"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Show or hide the status bar"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Toggle StatusBar"), {}, Does<&F::ToggleStatusBar>, true},
    {kHelpTopicsId, Menu::Help, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Help Topics"), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "List Help topics"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "Help Topics"), {}, Does<&F::ShowHelp>},
    {kAboutId, Menu::Help, QT_TRANSLATE_NOOP("creaseby::CommandTable", "&About creaseby4..."), "", QT_TRANSLATE_NOOP("creaseby::CommandTable", "Display program information, version number and copyright"), QT_TRANSLATE_NOOP("creaseby::CommandTable", "About"), {}, Does<&F::ShowAbout>},
    // Keys without a menu item.
    {kNewId, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "New"), QKeySequence::New, "", "", {}, Does<&F::NewDocument>},
    {kHelpId, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Help"), QKeySequence::HelpContents, "", "", {}, Does<&F::ShowHelp>},
    {kContextHelpId, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Context Help"), QKeySequence::WhatsThis, "", "", {}, Does<&F::EnterContextHelp>},
    {kUndoId, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Undo"), "Ctrl+Z; Alt+Backspace", "", "", {}, Nothing},
    {kCutId, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Cut"), "Ctrl+X; Shift+Del", "", "", {}, Nothing},
    {kPasteId, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Paste"), "Ctrl+V; Shift+Ins", "", "", {}, Nothing},
    {kNextPaneId, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Next Pane"), "F6", "", "", {}, Nothing},
    {kPreviousPaneId, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Previous Pane"), "Shift+F6", "", "", {}, Nothing},
    // Alt+F4 reaches the exit confirmation also where no window manager closes the window for it.
    {kCloseId, Menu::None, QT_TRANSLATE_NOOP("creaseby::CommandTable", "Close"), "Alt+F4", "", "", {}, [](F& f) { f.close(); return kDone; }},
};

// clang-format on

}  // namespace

std::span<const CommandRow> Commands() {
    return kCommands;
}

bool Runs(const CommandRow& row) {
    const CommandSpec* core = CommandById(row.Id);
    return row.Run || (core && core->Run);
}

CommandResult RunCommandOf(const CommandRow& row, CMainFrame& frame) {
    if (row.Run) return row.Run(frame);
    const CommandSpec* core = CommandById(row.Id);
    return core && core->Run ? core->Run(frame.View()) : kDone;
}

std::vector<const CommandRow*> ToolbarCommands() {
    std::vector<const CommandRow*> buttons;
    for (const CommandRow& row : kCommands) {
        if (row.Button.Group > 0) buttons.push_back(&row);
    }
    std::sort(buttons.begin(), buttons.end(), [](const CommandRow* a, const CommandRow* b) {
        return std::pair(a->Button.Group, a->Button.Order) < std::pair(b->Button.Group, b->Button.Order);
    });
    return buttons;
}

}  // namespace creaseby
