// SPDX-License-Identifier: GPL-3.0-or-later
// The player data file read as the import reads it, value by value, with where each value stands and every
// problem found: the one reading of the format, shared by the import, the editor and `creaseby-cli check`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/capacities.h"

namespace creaseby {

// A place in the file's text: 1-based line and column (in bytes) of a value's first character.
struct TextPlace {
    int Line = 1;
    int Column = 1;
};

// One comma-ended value as the import takes it (at most its width of characters, cut at a NUL byte).
struct ValueText {
    std::string Text;
    TextPlace Place;
    // The value ran past its width: the import reads the rest as the start of the next value.
    bool Overlong = false;
    // Where the first character that is not a line break or a blank stands (for a value of blanks only, where
    // the value ends): where a message about the value points, since a value often begins with the line
    // break before it.
    TextPlace Shown;
    bool AtEnd = false;   // the file ended before a comma closed the value (every later value reads as empty)
    bool NulCut = false;  // a NUL byte cut the text short: what followed it up to the comma is not in Text
    // Every character the value took, the NUL and what follows it included, when a NUL cut it short: the
    // import's table row holds these bytes, and the state-of-play file carries the rows whole.
    std::string Taken;
};

struct PlayerText {
    ValueText Name;
    ValueText Figures[kFigureCount];
};

struct TeamText {
    ValueText Name;
    ValueText Count;
    std::vector<PlayerText> Players;  // as many as were read
};

enum class ProblemKind {
    Refusal,  // the import refuses the file
    Warning,  // the import takes it, but it is not what the writer meant or leaves a team unplayable
};

// Which part of the data a problem belongs to, so that an editor can mark the cell.
enum class ProblemField {
    File,         // the preamble or the file as a whole
    Form,         // the form of cricket
    TeamCount,    // the number of teams
    TeamName,     // Team set
    PlayerCount,  // Team set
    PlayerName,   // Team and Player set
    Figure,       // Team, Player and Figure set
    Team,         // the team as a whole (no keeper, too few players, ...): Team set
};

struct DataProblem {
    ProblemKind Kind = ProblemKind::Refusal;
    ProblemField Field = ProblemField::File;
    TextPlace Place;
    int Team = -1;
    int Player = -1;
    int Figure = -1;      // 0..9
    std::string Message;  // one plain sentence, naming what is wrong and, for a shift, what it shifts
};

// Which of the import's two refusals the file earns, if any.
enum class ImportVerdict {
    Accepted,
    NotRecognised,     // "Selected file is not recognised by Creaseby"
    MayContainErrors,  // "This file may contain errors, please check data."
};

struct PlayerDataText {
    std::string Preamble;     // every character up to and including the "$" (a CR LF pair as one line feed)
    size_t ValuesOffset = 0;  // byte offset in the file of the character after the "$"
    ValueText Form;
    ValueText TeamCount;
    // Every team read, its values as the file holds them (names not trimmed, figures as text). The reading
    // goes on past a faulty figure (the values after it stand where they stand whatever that figure says),
    // so that every problem of the file is listed, but stops for good at a preamble without "$", a count
    // outside 0..25, or the end of the file inside a player.
    std::vector<TeamText> Teams;
    // How many values, in file order from the form of cricket on, the import takes into its tables before it
    // stops: all of them when the file is accepted; the two counts when it is not recognised at the start;
    // up to the refused count or figure (included) otherwise.
    int ValuesTaken = 0;
    ImportVerdict Verdict = ImportVerdict::Accepted;
    std::vector<DataProblem> Problems;  // in the order of the file: by line, then column
};

// Reads the whole file's bytes as the import does. The import commits from this reading and nothing else.
PlayerDataText ReadPlayerDataText(const std::vector<uint8_t>& bytes);

// The bytes of a player data file as the import takes them; false, with the reason, when it cannot be read.
// A file much longer than any player data file is read only as far as the import could ever look.
bool ReadPlayerDataFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason);

// What each figure (0..9) holds, in the file's units: "matches", ..., "selection weight".
const char* FigureLabel(int figure);

// A problem as one line of text, "LINE:COLUMN: error: message" or "LINE:COLUMN: warning: message".
std::string DescribeProblem(const DataProblem& problem);
// The refusals of a reading, one line each ("Line 3, column 12: message"), then its warnings: what a
// refusal's "Show Details" text says.
std::string ProblemDetails(const PlayerDataText& text);

// A team or player name as the import keeps it: no leading line breaks or spaces, no trailing spaces.
std::string ImportedName(const std::string& name);

// The numbers the import makes of the values (the standard library's atoi and atof rules).
int32_t CountOf(const ValueText& value);
double FigureOf(const ValueText& value);

}  // namespace creaseby
