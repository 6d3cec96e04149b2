// SPDX-License-Identifier: GPL-3.0-or-later
// The season's tables kept on the document: averages, records, standings and competitions, and what each
// match adds to them.
#pragma once

#include <cstdint>

#include "document/document.h"

namespace creaseby {

// What the team-selection dialog hands back for the competition bookkeeping.
struct CompetitionChoices {
    int32_t SeriesFlag = 0;
    int32_t ChampionshipFlag = 0;
    int32_t FixtureOffset = 0;
    int32_t FixtureIndex = 0;
    int32_t StartTournament = 0;
    int32_t SecondLeg = 0;
};

void UpdateAveragesAfterInnings(CCreaseby4Doc& doc);
void CountMatchPlayed(CCreaseby4Doc& doc);
void ResetOverallAverages(CCreaseby4Doc& doc);
void ResetSeriesAverages(CCreaseby4Doc& doc);
void SortTeamAverages(CCreaseby4Doc& doc, int team, bool current);
void SortLeadingAverages(CCreaseby4Doc& doc);

void UpdateRecordsAfterInnings(CCreaseby4Doc& doc);

void ResetResults(CCreaseby4Doc& doc);
void ResetSeries(CCreaseby4Doc& doc);
void CountMatchStart(CCreaseby4Doc& doc, int home, int touring);
void AddInningsRunRate(CCreaseby4Doc& doc);
void RecordMatchResult(CCreaseby4Doc& doc, MatchOutcome outcome);
// seriesInProgress is the view's m_bSeriesInProgress, which the competition rules move.
void AdvanceCompetition(CCreaseby4Doc& doc, const CompetitionChoices& choices, int32_t& seriesInProgress);
void AdvanceFixture(CCreaseby4Doc& doc);
void SortResultsTable(CCreaseby4Doc& doc);
void ComputeNetRunRate(CCreaseby4Doc& doc, int team);

// Rematch: the championship set aside for the series (the elevens: SelectRematchElevens, stats/rematch.h).
void ContinueSeriesForRematch(CCreaseby4Doc& doc);

}  // namespace creaseby
