// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/season_updates.h"

#include "engine/engine.h"
#include "stats/stats.h"

namespace creaseby {

void SeasonUpdates::MatchStarting(int home, int touring) {
    CountMatchStart(doc_, home, touring);
}

void SeasonUpdates::MatchUnderWay() {
    CountMatchPlayed(doc_);
}

void SeasonUpdates::InningsFinished() {
    UpdateAveragesAfterInnings(doc_);
    UpdateRecordsAfterInnings(doc_);
}

void SeasonUpdates::MatchFinished(MatchOutcome outcome) {
    RecordMatchResult(doc_, outcome);
}

void PlayMatch(CCreaseby4Doc& doc, int home, int away, const int32_t (&homeEleven)[11],
               const int32_t (&awayEleven)[11], int homeMode, int awayMode, int oversPerInnings) {
    SeasonUpdates updates(doc);
    StartMatch(doc, updates, home, away, homeEleven, awayEleven, homeMode, awayMode, oversPerInnings);
}

}  // namespace creaseby
