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

// The ids of the commands of this table, as the desktop's menus, its toolbar and the tests know them; the
// desktop's commands of its own have theirs in app/command_table.h.
inline constexpr int kImportTeamDataId = 32787;
inline constexpr int kOpenId = 57601;
inline constexpr int kSaveId = 57603;
inline constexpr int kExportId = 32840;
inline constexpr int kExportMatchId = 32841;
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
inline constexpr int kNextPageId = 32807;
inline constexpr int kPreviousPageId = 32808;
inline constexpr int kOverallRecordsId = 32775;
inline constexpr int kTeamRecordsId = 32776;
inline constexpr int kNextOppositionId = 32812;
inline constexpr int kPreviousOppositionId = 32813;
inline constexpr int kShowResultsTableId = 32781;
inline constexpr int kPreferencesId = 32786;
inline constexpr int kNewId = 57600;
inline constexpr int kForecastCommandId = 32830;  // a command of our own, after the ids of the menus
inline constexpr int kCarryCareersId = 32851;     // the next season's player data, careers carried forward

// Where a command is given: a line of a script, the first argument of creaseby-cli, or only the desktop's
// menus (the desktop's own forms of commands a script gives with arguments).
enum class CommandPlace { Script, Subcommand, DesktopOnly };

struct CommandSpec {
    int Id = 0;  // the desktop's command; 0 for a command of creaseby-cli alone
    CommandPlace Place = CommandPlace::Script;
    const char* Word = "";  // creaseby-cli's word; "" for a command of the desktop alone
    // The arguments and options, as --help shows them after the word; after a line break they go on under
    // the first argument.
    const char* Arguments = "";
    // --help's description, its lines as printed.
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
