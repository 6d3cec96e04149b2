// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a records book read from its file can be that of the player data loaded: a book of another data set
// (more teams, other players) would show blank opponents and strangers' names.
#pragma once

#include "tables/player_data.h"
#include "tables/records_book.h"

namespace creaseby {

// The empty book, as a data set starts with.
void EmptyRecordsBook(RecordsBook& book);

// False when the book cannot belong to the data: a record held by a team or against an opponent beyond its
// team count; an opponent index beyond it, or, away from a team's own overall row, other than the column's
// team; or holders' names of whom fewer than half are players of the team they are filed under (a player
// who has since left a team still counts as one of the half that may not match).
bool RecordsFitData(const RecordsBook& book, const PlayerData& data);

}  // namespace creaseby
