// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-made match states for the statistics tests: two fixture squads, their elevens in squad order,
// and an innings card that a test fills in directly.
#pragma once

#include <cstring>
#include <memory>

#include "stats/stats.h"
#include "tests/fixtures.h"

namespace creaseby::testing {

// Teams 0 and 1, each eleven being squad slots 0..10 in batting order; averages and records empty.
inline std::unique_ptr<CCreaseby4Doc> MatchDoc(int matchType) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    LoadFixtureTeams(*doc, matchType, 2);
    std::snprintf(doc->RecordDate, kRecordDateSize, "%s", "5/3/01");
    ResetOverallAverages(*doc);
    ResetSeriesAverages(*doc);
    doc->ResetRecordsBook();
    MatchState& m = doc->Match;
    m.HomeTeam = 0;
    m.AwayTeam = 1;
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < kElevenSize; ++s) m.Elevens[t][s] = s;
    m.Target = kNoTarget;
    return doc;
}

// Starts innings i with bat batting: every how-out text not out, nothing scored, no marks.
inline InningsCard& StartInnings(CCreaseby4Doc& doc, int i, int bat) {
    MatchState& m = doc.Match;
    m.CurrentInnings = i;
    m.BattingSide = bat;
    m.FieldingSide = 1 - bat;
    m.BattingTeamOf[i] = bat;
    m.FieldingTeamOf[i] = 1 - bat;
    std::memset(m.BallsToHundred, 0, sizeof m.BallsToHundred);
    std::memset(m.PartnershipPair, 0, sizeof m.PartnershipPair);
    InningsCard& c = m.Innings[i];
    std::memset(&c, 0, sizeof c);
    for (auto& text : c.HowOut) std::snprintf(text, kHowOutSize, "%s", kNotOutText);
    return c;
}

inline void SetOut(InningsCard& c, int player) {
    std::snprintf(c.HowOut[player], kHowOutSize, "%s", "                    b Somebody          ");
}

// Puts a bowler in the innings' attack with these figures.
inline void Bowl(InningsCard& c, int player, int overs, int maidens, int runs, int wickets) {
    c.Attack[c.AttackSize++] = player;
    c.Figures[player] = {overs, maidens, runs, wickets, 0};
}

}  // namespace creaseby::testing
