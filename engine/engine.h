// SPDX-License-Identifier: GPL-3.0-or-later
// The match engine: a match on the document ball by ball. What the rest of the season makes of the match
// (averages, records, standings) it reports through MatchReports; a whole match with those updates is
// PlayMatch (season/).
#pragma once

#include <cstdint>

#include "document/document.h"
#include "engine/match_reports.h"

namespace creaseby {

void ResetMatchState(CCreaseby4Doc& doc);
void Toss(CCreaseby4Doc& doc, MatchReports& reports);
void PlayOneDayMatch(CCreaseby4Doc& doc, MatchReports& reports);
void PlayOneDayInnings(CCreaseby4Doc& doc);
void PlayMultiInningsMatch(CCreaseby4Doc& doc, MatchReports& reports);
void PlayMultiInningsInnings(CCreaseby4Doc& doc);
void ChangeOver(CCreaseby4Doc& doc);
void BowlOver(CCreaseby4Doc& doc);
int DismissalTest(CCreaseby4Doc& doc);
int ScoringTest(CCreaseby4Doc& doc);
void ChooseAttack(CCreaseby4Doc& doc);
void FindKeeper(CCreaseby4Doc& doc);
void PrepareBowlers(CCreaseby4Doc& doc);
void PlanOneDayBowling(CCreaseby4Doc& doc, int innings);
void ChooseNextBowler(CCreaseby4Doc& doc);
void DecideResult(CCreaseby4Doc& doc, MatchReports& reports);

// The sides, how they were chosen and their elevens, then the toss and the whole match. Team or player
// indexes outside the tables leave everything untouched. oversPerInnings is used by one-day matches only
// and is held within 10..60.
void StartMatch(CCreaseby4Doc& doc, MatchReports& reports, int home, int away,
                const int32_t (&homeEleven)[11], const int32_t (&awayEleven)[11], int homeMode, int awayMode,
                int oversPerInnings);

// Pieces of the innings flow, also used on hand-made states by the tests.
bool FollowOnDue(const CCreaseby4Doc& doc);              // innings 1 leads by more than 150 (test: 200)
int FourthInningsTarget(const CCreaseby4Doc& doc);       // from InningsTotal and FollowOn
void StartInningsCard(CCreaseby4Doc& doc, int innings);  // not-out texts, openers, zero counters
void AwardBonusPoints(CCreaseby4Doc& doc, int innings, int runs, int wickets);
// The manner of a dismissal already decided: 1 a wicket to the bowler, 2 any other.
int DismissBatsman(CCreaseby4Doc& doc, bool spinner);

}  // namespace creaseby
