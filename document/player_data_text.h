// The player data file read as the import reads it, value by value, with where each value stands and every
// problem found: the one reading of the format, shared by the import, the editor and `creaseby-cli check`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/capacities.h"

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
    std::string Preamble;  // every character up to and including the "$"
    ValueText Form;
    ValueText TeamCount;
    std::vector<TeamText> Teams;  // as many as were read (the import stops at its first refusal)
    ImportVerdict Verdict = ImportVerdict::Accepted;
    std::vector<DataProblem> Problems;  // in the order of the file; refusals first where they stop the reading
};

// Reads the whole file's bytes as the import does. The import commits from this reading and nothing else.
PlayerDataText ReadPlayerDataText(const std::vector<uint8_t>& bytes);

// The numbers the import makes of the values (the standard library's atoi and atof rules).
int32_t CountOf(const ValueText& value);
double FigureOf(const ValueText& value);

}  // namespace creaseby
