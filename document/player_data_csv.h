// SPDX-License-Identifier: GPL-3.0-or-later
// Players as CSV for a spreadsheet: one row per player, the team, the name and the ten figures as columns,
// each figure the text the player data file holds. Read back from CSV, or from the tab-separated text a
// spreadsheet puts on the clipboard.
#pragma once

#include <string>
#include <vector>

#include "document/player_data_draft.h"

namespace creaseby {

// The heading row's names of the columns, "Team" and "Player" first and then the figures in file order.
extern const char* const kCsvHeadings[2 + kFigureCount];

// A heading row and the players of one team, or of every team when team is -1; lines end with CR LF.
std::string PlayersCsv(const PlayerDataDraft& draft, int team);
// Rows of the given players without a heading, as the clipboard takes them.
std::string PlayerRowsCsv(const std::string& team, const std::vector<PlayerDraft>& players);

struct CsvPlayer {
    std::string Team;  // empty when the text has no team column
    PlayerDraft Player;
    int Line = 0;  // 1-based line of the text the row began on
};

struct CsvPlayers {
    std::vector<CsvPlayer> Rows;
    bool HasTeams = false;            // the text names a team for each row
    std::vector<std::string> Errors;  // "line N: ..."; the rows are not to be used when there is any
};

// Reads players from CSV or tab-separated text, with or without the heading row. Without one a row holds
// the name and ten figures, or the team, the name and ten figures. Blank lines are skipped.
CsvPlayers ReadPlayersCsv(const std::string& text);

// The cells of CSV or tab-separated text, row by row (for a paste of cells rather than of players).
std::vector<std::vector<std::string>> CsvCells(const std::string& text);

// The teams the rows make, in the order their names first appear; a team of the draft with the same name
// keeps its place in the file as opened. Errors when a team would have more than 25 players or there
// would be more than 25 teams.
std::vector<TeamDraft> TeamsOfCsv(const CsvPlayers& csv, const PlayerDataDraft& draft,
                                  std::vector<std::string>& errors);

}  // namespace creaseby
