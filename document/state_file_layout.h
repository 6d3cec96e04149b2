// SPDX-License-Identifier: GPL-3.0-or-later
// The state-of-play file: seven length-prefixed tables, 146,094 bytes, and the staging copy they pass
// through so that a file is checked whole before any table of the document changes.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/capacities.h"
#include "tables/player_data.h"
#include "tables/averages.h"
#include "tables/standings.h"

namespace creaseby {

class CCreaseby4Doc;

inline constexpr uint32_t kStateChunkSizes[7] = {40000, 40000, 2816, 650, 12500, 50000, 100};
inline constexpr uint32_t kStateFileBytes = 146094;

// Everything the file holds, in the document's types: the whole of the player data and the rest below.
struct StateImage : PlayerData {
    AveragesTable OverallAverages;
    AveragesTable SeriesAverages;
    Standings Results;  // the fields the file holds; the rest is carried from the document
    int32_t LastHomeTeam, LastAwayTeam;
    char DataFilePath[kDataPathSize];
    int32_t HomeAndAway, BowlersToPick, FixtureCount;
};

// Takes the document's tables. Values that no loaded data can hold (left by a refused import) are stored
// as empty ones, so that every file the program writes can be opened again.
void CaptureState(const CCreaseby4Doc& doc, StateImage& image);
// Puts the tables into the document.
void RestoreState(const StateImage& image, CCreaseby4Doc& doc);

void WriteStateImage(const StateImage& image, std::vector<uint8_t>& out);

// Refuses (false) a file of another size, a length field other than its table's size, a team or player
// count outside 0..25, a team index outside 0..24, a fixture order that does not name each team once, a
// flag other than 0 or 1, a form of the game outside 0..3, a number of bowlers to pick other than the 4 or
// 5 an import sets (or 0 before one), a count or total of play that is negative or beyond kMaxTally, a run
// rate that is not a number, a fixture rotation that no championship reaches, or a name or path without
// its terminating NUL.
bool ReadStateImage(const std::vector<uint8_t>& bytes, StateImage& image);

// Whether the bytes are those of a file the program writes on Save: the size, and each of the seven length
// fields where the tables put them. The values inside are not looked at; a damaged state of play may be
// replaced by a good one, a file of any other kind never.
bool HasStateFileShape(const std::vector<uint8_t>& bytes);

}  // namespace creaseby
