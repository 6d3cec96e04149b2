// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own part of every command, keyed by the id of the core's command table
// (view/command_table.h): its menu, text, keys, status and tool tips, toolbar button, and what the desktop
// runs for a command the core's table has no handler for. The main window builds one QAction per row in one
// loop; menus and toolbar share them.
#pragma once

#include <QKeySequence>
#include <QtGlobal>
#include <span>
#include <vector>

#include "view/command_result.h"
#include "view/command_table.h"

namespace creaseby {

class CMainFrame;

// The ids of the desktop's commands of its own, beside those of the core's table.
inline constexpr int kViewPlayerDataId = 32782;
inline constexpr int kPrintId = 57607;
inline constexpr int kPrintPreviewId = 57609;
inline constexpr int kPrintSetupId = 57606;
inline constexpr int kExitId = 57665;
inline constexpr int kResetAveragesId = 32790;
inline constexpr int kResetAveragesAndResultsId = 32791;
inline constexpr int kNextTeamId = 32809;
inline constexpr int kPreviousTeamId = 32810;
inline constexpr int kResetResultsTableId = 32788;
inline constexpr int kResetResultsAndAveragesId = 32789;
inline constexpr int kToggleToolbarId = 59392;
inline constexpr int kToggleStatusBarId = 59393;
inline constexpr int kHelpTopicsId = 57667;
inline constexpr int kAboutId = 57664;
inline constexpr int kHelpId = 57666;
inline constexpr int kContextHelpId = 57668;
inline constexpr int kUndoId = 57643;
inline constexpr int kCutId = 57635;
inline constexpr int kPasteId = 57637;
inline constexpr int kNextPaneId = 57650;
inline constexpr int kPreviousPaneId = 57651;
inline constexpr int kCloseId = 61536;
inline constexpr int kRecentFileListId = 57616;  // stands for the recent-file entries in the File menu
inline constexpr int kWatchCommandId = 32845;    // Watch Matches, ticked to watch each match unfold
inline constexpr int kEditPlayerDataId = 32850;  // the player data editor

enum class Menu { None, File, Edit, Match, Innings, Averages, Records, Results, Options, View, Help };

// The top-level menu titles, in menu-bar order (Menu::File first).
// They and the texts of the rows are translated in the context kCommandTableContext.
inline constexpr char kCommandTableContext[] = "creaseby::CommandTable";
inline constexpr const char* kMenuTitles[] = {QT_TRANSLATE_NOOP("creaseby::CommandTable", "&File"),
                                              QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Edit"),
                                              QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Match"),
                                              QT_TRANSLATE_NOOP("creaseby::CommandTable", "Innings"),
                                              QT_TRANSLATE_NOOP("creaseby::CommandTable", "Averages"),
                                              QT_TRANSLATE_NOOP("creaseby::CommandTable", "Records"),
                                              QT_TRANSLATE_NOOP("creaseby::CommandTable", "Results"),
                                              QT_TRANSLATE_NOOP("creaseby::CommandTable", "Options"),
                                              QT_TRANSLATE_NOOP("creaseby::CommandTable", "&View"),
                                              QT_TRANSLATE_NOOP("creaseby::CommandTable", "&Help")};

// A command's toolbar button: its image :/toolbar/<Icon>.png, and its place on the toolbar, in groups set
// apart by separators (Group 0: not on the toolbar).
struct ToolbarButton {
    const char* Icon = "";
    int Group = 0;
    int Order = 0;  // within the group, from the left
};

// A command's keys: the platform's standard key where that is the key the command is given, otherwise
// QKeySequence's portable text, several keys separated by "; ".
struct CommandKeys {
    constexpr CommandKeys(const char* text = "") : Text(text) {}
    constexpr CommandKeys(QKeySequence::StandardKey standard) : Standard(standard) {}
    QKeySequence::StandardKey Standard = QKeySequence::UnknownKey;
    const char* Text = "";
};

struct CommandRow {
    int Id = 0;  // 0: a separator in Menu
    Menu InMenu = Menu::None;
    const char* Text = "";  // the menu text; the menu shows the first key beside it
    CommandKeys Keys = {};
    const char* StatusTip = "";  // the status-bar prompt
    const char* ToolTip = "";
    ToolbarButton Button = {};
    // The desktop's own handler, which wins over the core's (view/command_table.h); with neither, the
    // command is always unavailable (grey).
    CommandResult (*Run)(CMainFrame&) = nullptr;
    bool Checkable = false;
};

std::span<const CommandRow> Commands();
// Whether the command has a handler, the desktop's own or the core's; and runs it (the desktop's own first).
bool Runs(const CommandRow& row);
CommandResult RunCommandOf(const CommandRow& row, CMainFrame& frame);
// The commands on the toolbar, left to right; a separator stands before each group but the first.
std::vector<const CommandRow*> ToolbarCommands();

}  // namespace creaseby
