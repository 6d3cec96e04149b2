// SPDX-License-Identifier: GPL-3.0-or-later
// Questions the page commands ask of the document before they change page.
#pragma once

#include <cstdint>

namespace creaseby {

class CCreaseby4Doc;

// Its Played count is above 0.
bool TeamHasPlayed(const CCreaseby4Doc& doc, int32_t team);
// Its highest total against all teams (its own entry) is above 0 runs.
bool TeamHasRecords(const CCreaseby4Doc& doc, int32_t team);
// Its highest total against this opposition is above 0 runs.
bool TeamHasRecordsAgainst(const CCreaseby4Doc& doc, int32_t team, int32_t opposition);
// The lowest team index that has played, or -1.
int32_t FirstTeamThatHasPlayed(const CCreaseby4Doc& doc);
// The lowest team index that has records, or -1.
int32_t FirstTeamWithRecords(const CCreaseby4Doc& doc);
// Some player slot has a match in the overall averages.
bool AnyPlayerHasPlayed(const CCreaseby4Doc& doc);

}  // namespace creaseby
