// SPDX-License-Identifier: GPL-3.0-or-later
// Every command both front ends know, as one row of data: the desktop's id, creaseby-cli's word, its
// arguments and help, and the view's handler. creaseby-cli's parser and --help, the manual page's test and
// the desktop's menus (which add their own texts, keys and icons by id) all read this table.
#pragma once

#include <span>
#include <string_view>

#include "view/command_result.h"

namespace creaseby {

class CCreaseby4View;

// The commands' ids, as the desktop's menus, its toolbar and the tests know them.
inline constexpr int kImportTeamDataId = 32787;
inline constexpr int kOpenId = 57601;
inline constexpr int kSaveId = 57603;
inline constexpr int kExportId = 32840;
inline constexpr int kExportMatchId = 32841;
inline constexpr int kViewPlayerDataId = 32782;
inline constexpr int kPrintId = 57607;
inline constexpr int kPrintPreviewId = 57609;
inline constexpr int kPrintSetupId = 57606;
inline constexpr int kExitId = 57665;
inline constexpr int kCopyId = 57634;
inline constexpr int kPlayMatchId = 32783;
inline constexpr int kContinueId = 32792;
inline constexpr int kRematchId = 32806;
inline constexpr int kCommentaryId = 32842;
inline constexpr int kWormChartId = 32843;
inline constexpr int kManhattanChartId = 32844;
inline constexpr int kFirstInningsId = 32777;
inline constexpr int kSecondInningsId = 32778;
inline constexpr int kThirdInningsId = 32779;
inline constexpr int kFourthInningsId = 32780;
inline constexpr int kLeadingAveragesId = 32772;
inline constexpr int kTeamAveragesId = 32773;
inline constexpr int kCurrentAveragesId = 32774;
inline constexpr int kResetAveragesId = 32790;
inline constexpr int kResetAveragesAndResultsId = 32791;
inline constexpr int kNextPageId = 32807;
inline constexpr int kPreviousPageId = 32808;
inline constexpr int kOverallRecordsId = 32775;
inline constexpr int kTeamRecordsId = 32776;
inline constexpr int kNextTeamId = 32809;
inline constexpr int kPreviousTeamId = 32810;
inline constexpr int kNextOppositionId = 32812;
inline constexpr int kPreviousOppositionId = 32813;
inline constexpr int kShowResultsTableId = 32781;
inline constexpr int kResetResultsTableId = 32788;
inline constexpr int kResetResultsAndAveragesId = 32789;
inline constexpr int kPreferencesId = 32786;
inline constexpr int kToggleToolbarId = 59392;
inline constexpr int kToggleStatusBarId = 59393;
inline constexpr int kHelpTopicsId = 57667;
inline constexpr int kAboutId = 57664;
inline constexpr int kNewId = 57600;
inline constexpr int kHelpId = 57666;
inline constexpr int kContextHelpId = 57668;
inline constexpr int kUndoId = 57643;
inline constexpr int kCutId = 57635;
inline constexpr int kPasteId = 57637;
inline constexpr int kNextPaneId = 57650;
inline constexpr int kPreviousPaneId = 57651;
inline constexpr int kCloseId = 61536;
inline constexpr int kRecentFileListId = 57616;   // stands for the recent-file entries in the File menu
inline constexpr int kForecastCommandId = 32830;  // a command of our own, after the ids of the menus
inline constexpr int kWatchCommandId = 32845;     // Watch Matches, ticked to watch each match unfold
inline constexpr int kEditPlayerDataId = 32850;   // the player data editor

// Where creaseby-cli takes a command: a line of a script, or the first argument of the program.
enum class CommandPlace { Script, Subcommand, DesktopOnly };

struct CommandSpec {
    int Id = 0;  // the desktop's command; 0 for a command of creaseby-cli alone
    CommandPlace Place = CommandPlace::Script;
    const char* Word = "";  // creaseby-cli's word; "" for a command of the desktop alone
    // As --help shows them after the word; a line break goes on under the first argument.
    const char* Arguments = "";
    // --help's description, its lines as printed; a subcommand's words are its options.
    const char* Help = "";
    // The view's handler of a command without arguments; nullptr where each front end runs the command
    // its own way (a file dialog, a scripted dialog, a report printed). A front end's own handler wins.
    CommandResult (*Run)(CCreaseby4View&) = nullptr;
};

// In the order --help lists them.
std::span<const CommandSpec> CommandTable();
// The row of a desktop id, or of creaseby-cli's word (the first such row): nullptr when there is none.
const CommandSpec* CommandById(int id);
const CommandSpec* CommandByWord(std::string_view word, CommandPlace place = CommandPlace::Script);

}  // namespace creaseby
