// SPDX-License-Identifier: GPL-3.0-or-later
// A match of the season: the engine's match with the averages, records and standings it updates.
#pragma once

#include <cstdint>

#include "document/document.h"
#include "engine/match_reports.h"

namespace creaseby {

// The season's answer to each report of a match, on the document's tables.
class SeasonUpdates final : public MatchReports {
public:
    explicit SeasonUpdates(CCreaseby4Doc& doc) : doc_(doc) {}

    void MatchStarting(int home, int touring) override;  // the match counted in the standings
    void MatchUnderWay() override;                       // a match for each of the two elevens' averages
    void InningsFinished() override;                     // the averages, then the records
    void MatchFinished(MatchOutcome outcome) override;   // the result in the standings

private:
    CCreaseby4Doc& doc_;
};

// Play Match and Rematch on the document: the sides, how they were chosen and their elevens, then the
// toss and the whole match, with every update of the season's tables. Team or player indexes outside the
// tables leave everything untouched. oversPerInnings is used by one-day matches only and is held within
// 10..60.
void PlayMatch(CCreaseby4Doc& doc, int home, int away, const int32_t (&homeEleven)[11],
               const int32_t (&awayEleven)[11], int homeMode, int awayMode, int oversPerInnings);

}  // namespace creaseby
