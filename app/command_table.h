// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own part of every command, keyed by the id of the core's command table
// (view/command_table.h): its menu, text, keys, status and tool tips, toolbar button, and what the desktop
// runs for a command the core's table has no handler for. The main window builds one QAction per row in one
// loop; menus and toolbar share them.
#pragma once

#include <QtGlobal>
#include <span>
#include <vector>

#include "view/command_result.h"
#include "view/command_table.h"

namespace creaseby {

class CMainFrame;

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

struct CommandRow {
    int Id = 0;  // 0: a separator in Menu
    Menu InMenu = Menu::None;
    const char* Text = "";       // the menu text; the menu shows the first key beside it
    const char* Keys = "";       // QKeySequence's portable text; several keys separated by "; "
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
