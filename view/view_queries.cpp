// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/view_queries.h"

#include "document/document.h"
#include "view/page_text.h"

namespace creaseby {

// Answers yes-or-no questions from the document's results, records and averages without changing
// it. The two searches put a single-team check to each index from 0 up and stop at the first that
// passes.
bool TeamHasPlayed(const CCreaseby4Doc& doc, int32_t team) {
    return IsTeamIndex(team) && doc.Results.Played[team] > 0;
}

bool TeamHasRecordsAgainst(const CCreaseby4Doc& doc, int32_t team, int32_t opposition) {
    // && stops at the first false, so an index that IsTeamIndex rejects gives false before the
    // table is read.
    return IsTeamIndex(team) && IsTeamIndex(opposition) &&
           doc.Records.HighestTotal[team][opposition].Runs > 0;
}

bool TeamHasRecords(const CCreaseby4Doc& doc, int32_t team) {
    // Team 3's own entry is HighestTotal[3][3].
    return TeamHasRecordsAgainst(doc, team, team);
}

int32_t FirstTeamThatHasPlayed(const CCreaseby4Doc& doc) {
    for (int32_t t = 0; t < kMaxTeams; ++t) {
        if (TeamHasPlayed(doc, t)) return t;
    }
    return -1;
}

int32_t FirstTeamWithRecords(const CCreaseby4Doc& doc) {
    for (int32_t t = 0; t < kMaxTeams; ++t) {
        if (TeamHasRecords(doc, t)) return t;
    }
    return -1;
}

bool AnyPlayerHasPlayed(const CCreaseby4Doc& doc) {
    for (const auto& team : doc.OverallAverages) {
        for (const auto& player : team) {
            if (player.MatchCount > 0) return true;
        }
    }
    return false;
}

}  // namespace creaseby
