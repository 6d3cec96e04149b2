// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the main window as one row of data: its menu, text, keys, status text, toolbar image and
// what it runs. The main window builds one QAction per row in one loop; menus and toolbar share them.
#pragma once

#include <QtGlobal>
#include <span>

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

struct CommandRow {
    int Id = 0;  // 0: a separator in Menu
    Menu InMenu = Menu::None;
    const char* Text = "";
    const char* Keys = "";               // QKeySequence's portable text; several keys separated by "; "
    const char* Status = "";             // status-bar prompt, a line break, the tool tip
    const char* Icon = "";               // the toolbar image :/toolbar/<Icon>.png
    void (*Run)(CMainFrame&) = nullptr;  // nothing to run: always unavailable (grey)
    bool Checkable = false;
};

inline constexpr int kRecentFileListId = 57616;   // stands for the recent-file entries in the File menu
inline constexpr int kForecastCommandId = 32830;  // a command of our own, after the ids of the menus
inline constexpr int kWatchCommandId = 32845;     // Watch Matches, ticked to watch each match unfold
inline constexpr int kEditPlayerDataId = 32850;   // the player data editor

std::span<const CommandRow> Commands();
// The toolbar buttons by command id, 0 for a separator.
std::span<const int> ToolbarLayout();

}  // namespace creaseby
