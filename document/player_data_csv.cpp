// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/player_data_csv.h"

#include <algorithm>
#include <cctype>

namespace creaseby {

const char* const kCsvHeadings[2 + kFigureCount] = {
    "Team",        "Player",           "Matches",          "Batting position", "Batting average",
    "Reserved",    "Career overs",     "Balls per wicket", "Runs per over",    "Bowling order",
    "Bowler type", "Selection weight",
};

namespace {

// Quoted when it holds the separator, a quote or a line break, or begins or ends with a space that a
// spreadsheet might drop.
std::string Field(const std::string& text) {
    bool plain = text.find_first_of(",\"\r\n\t") == std::string::npos &&
                 (text.empty() || (text.front() != ' ' && text.back() != ' '));
    if (plain) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void AddRow(std::string& out, const std::string& team, const PlayerDraft& player) {
    out += Field(team) + ',' + Field(player.Name);
    for (const std::string& figure : player.Figures) out += ',' + Field(figure);
    out += "\r\n";
}

struct CellRow {
    std::vector<std::string> Cells;
    int Line = 0;
};

// RFC 4180 fields; the separator is a tab when the first line holds one outside quotes, else a comma.
std::vector<CellRow> Rows(const std::string& input) {
    std::string text = input;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // the mark some spreadsheets begin with
    char separator = ',';
    for (bool quoted = false; char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) break;
        if (!quoted && c == '\t') {
            separator = '\t';
            break;
        }
    }
    std::vector<CellRow> rows;
    CellRow row{{}, 1};
    std::string cell;
    bool quoted = false, any = false;
    int line = 1;
    auto endRow = [&] {
        if (any || !cell.empty() || !row.Cells.empty()) {
            row.Cells.push_back(cell);
            rows.push_back(row);
        }
        row = CellRow{{}, line};
        cell.clear();
        any = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++line;
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == separator) {
            row.Cells.push_back(cell);
            cell.clear();
            any = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            endRow();
        } else {
            cell += c;
        }
    }
    endRow();
    return rows;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

bool IsHeading(const std::vector<std::string>& cells) {
    return std::any_of(cells.begin(), cells.end(), [](const std::string& c) {
        std::string l = Lower(c);
        return l == "player" || l == "name" || l == "team";
    });
}

std::string LineError(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

std::string PlayerRowsCsv(const std::string& team, const std::vector<PlayerDraft>& players) {
    std::string out;
    for (const PlayerDraft& p : players) AddRow(out, team, p);
    return out;
}

std::string PlayersCsv(const PlayerDataDraft& draft, int team) {
    std::string out;
    // The separator and the field are appended in turn: GCC 12 at -O3 takes a "," + temporary for an
    // overlapping copy (-Wrestrict).
    for (size_t c = 0; c < std::size(kCsvHeadings); ++c) {
        if (c > 0) out += ',';
        out += Field(kCsvHeadings[c]);
    }
    out += "\r\n";
    for (int t = 0; t < static_cast<int>(draft.Teams.size()); ++t) {
        if (team >= 0 && t != team) continue;
        out += PlayerRowsCsv(draft.Teams[t].Name, draft.Teams[t].Players);
    }
    return out;
}

std::vector<std::vector<std::string>> CsvCells(const std::string& text) {
    std::vector<std::vector<std::string>> cells;
    for (CellRow& row : Rows(text)) cells.push_back(std::move(row.Cells));
    return cells;
}

CsvPlayers ReadPlayersCsv(const std::string& text) {
    CsvPlayers result;
    std::vector<CellRow> rows = Rows(text);
    // Where each column of the file goes: -2 the team, -1 the name, 0..9 a figure, anything else unused.
    std::vector<int> columns;
    size_t first = 0;
    if (!rows.empty() && IsHeading(rows[0].Cells)) {
        first = 1;
        for (const std::string& heading : rows[0].Cells) {
            std::string l = Lower(heading);
            int to = -3;
            if (l == "team") to = -2;
            if (l == "player" || l == "name") to = -1;
            for (int f = 0; f < kFigureCount; ++f) {
                if (l == Lower(kCsvHeadings[2 + f])) to = f;
            }
            columns.push_back(to);
        }
        for (int need = -1; need < kFigureCount; ++need) {
            if (std::find(columns.begin(), columns.end(), need) == columns.end()) {
                result.Errors.push_back(LineError(
                    rows[0].Line,
                    std::string("the heading row has no column \"") + kCsvHeadings[need + 2] + "\""));
            }
        }
        result.HasTeams = std::find(columns.begin(), columns.end(), -2) != columns.end();
        if (!result.Errors.empty()) return result;
    } else if (!rows.empty()) {
        size_t width = rows[0].Cells.size();
        result.HasTeams = width == 2 + kFigureCount;
        for (size_t c = 0; c < width; ++c) columns.push_back(static_cast<int>(c) - (result.HasTeams ? 2 : 1));
    }
    for (size_t r = first; r < rows.size(); ++r) {
        const CellRow& row = rows[r];
        if (row.Cells.size() != columns.size() ||
            (first == 0 && columns.size() != 1 + kFigureCount && columns.size() != 2 + kFigureCount)) {
            result.Errors.push_back(LineError(
                row.Line, "expected " + std::to_string(first ? columns.size() : 1 + kFigureCount) +
                              " values (the name and the ten figures, the team first if given), found " +
                              std::to_string(row.Cells.size())));
            continue;
        }
        CsvPlayer player;
        player.Line = row.Line;
        player.Player.Figures.fill("");
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string& cell = row.Cells[c];
            if (columns[c] < -2 || columns[c] >= kFigureCount) continue;
            if (!FitsAsValue(cell)) {
                result.Errors.push_back(LineError(row.Line, "\"" + cell +
                                                                "\" holds a comma, which would end the value "
                                                                "in the player data file"));
            }
            if (columns[c] == -2)
                player.Team = cell;
            else if (columns[c] == -1)
                player.Player.Name = cell;
            else
                player.Player.Figures[columns[c]] = cell;
        }
        result.Rows.push_back(std::move(player));
    }
    return result;
}

std::vector<TeamDraft> TeamsOfCsv(const CsvPlayers& csv, const PlayerDataDraft& draft,
                                  std::vector<std::string>& errors) {
    std::vector<TeamDraft> teams;
    for (const CsvPlayer& row : csv.Rows) {
        auto found =
            std::find_if(teams.begin(), teams.end(), [&](const TeamDraft& t) { return t.Name == row.Team; });
        if (found == teams.end()) {
            if (teams.size() == static_cast<size_t>(kMaxTeams)) {
                errors.push_back(LineError(row.Line, "a 26th team; a file holds 25 at most"));
                continue;
            }
            TeamDraft team;
            team.Name = row.Team;
            for (const TeamDraft& old : draft.Teams) {
                if (old.Name == row.Team) {
                    team.Origin = old.Origin;
                    break;
                }
            }
            teams.push_back(team);
            found = teams.end() - 1;
        }
        if (found->Players.size() == static_cast<size_t>(kMaxPlayers)) {
            errors.push_back(
                LineError(row.Line, "a 26th player of " + row.Team + "; a team holds 25 at most"));
            continue;
        }
        found->Players.push_back(row.Player);
    }
    return teams;
}

}  // namespace creaseby
