// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed capacities of every table: the document never allocates per team, player, match or record.
#pragma once

#include <cstdint>

namespace creaseby {

inline constexpr int kMaxTeams = 25;
inline constexpr int kMaxPlayers = 25;
inline constexpr int kElevenSize = 11;
inline constexpr int kFigureCount = 10;
inline constexpr int kInningsSlots = 5;  // innings 1..4, entry 0 never used
inline constexpr int kTeamNameSize = 25;
inline constexpr int kTeamNameRows = 26;  // the state-of-play file carries an empty 26th row
inline constexpr int kPlayerNameSize = 20;
inline constexpr int kPlayerNameWidth = 18;
inline constexpr int kDataPathSize = 250;
inline constexpr int kRecordDateSize = 12;
inline constexpr int kHowOutSize = 48;  // longest text: "c " + 18-character name + "b " + 18-character name

// Positions of the ten career figures of a player (position 1 of the file is index 0).
enum Figure : int {
    Matches = 0,
    BattingPosition = 1,
    BattingAverage = 2,
    Reserved = 3,
    Overs = 4,
    StrikeRate = 5,
    Economy = 6,
    BowlingOrder = 7,
    BowlingType = 8,
    SelectionWeight = 9,
};

// Whether an index names a slot of the team or player tables; indexes read from a file or left by a damaged
// state are checked with these before they index anything.
constexpr bool IsTeamIndex(int32_t team) {
    return team >= 0 && team < kMaxTeams;
}
constexpr bool IsPlayerIndex(int32_t player) {
    return player >= 0 && player < kMaxPlayers;
}
// The teams of a team count that the tables hold: a count read from a file may say fewer than none or more
// than fit.
constexpr int32_t TeamsInTables(int32_t teamCount) {
    return teamCount < 0 ? 0 : (teamCount > kMaxTeams ? kMaxTeams : teamCount);
}

enum MatchTypeValue : int32_t { OneDay = 1, FirstClass = 2, TestMatch = 3 };

}  // namespace creaseby
