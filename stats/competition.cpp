// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the series and championship on when a match is confirmed, and the championship's fixture rotation.
#include <algorithm>
#include <cstdint>

#include "stats/stats.h"

namespace creaseby {

void AdvanceCompetition(CCreaseby4Doc& doc, const CompetitionChoices& choices, int32_t& seriesInProgress) {
    Standings& s = doc.Results;
    seriesInProgress = choices.SeriesFlag;
    s.ChampionshipInProgress = choices.ChampionshipFlag;
    ++s.ChampionshipMatches;
    s.FixtureOffset = choices.FixtureOffset;
    s.FixtureIndex = choices.FixtureIndex;
    if (choices.ChampionshipFlag == 0) return;

    s.FixtureOrderFixed = 1;
    // After a series match, or when asked to, the championship starts afresh; the second leg of a
    // home-and-away championship goes back to the first fixture but keeps every result so far.
    if (seriesInProgress == 1 || choices.StartTournament != 0) {
        seriesInProgress = 0;
        if (choices.SecondLeg == 0) {
            ResetResults(doc);
            s.ChampionshipMatches = 1;
            s.ChampionshipInProgress = 1;
        } else {
            s.RewindFixtures(doc.TeamCount);
        }
    }
    AdvanceFixture(doc);
}

// Each offset d pairs order positions (i, i + d); the offsets zig-zag out from the middle
// (6 teams: 3, 4, 2, 5, 1) so that every pair meets once in FixtureCount fixtures.
void AdvanceFixture(CCreaseby4Doc& doc) {
    Standings& s = doc.Results;
    // Worked in 64 bits and held within 32: an opened file keeps the step within the matches played, but
    // nothing here may overflow whatever the fields hold.
    auto held = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    s.FixtureIndex = held(int64_t{s.FixtureIndex} + 1);
    if (int64_t{s.FixtureOffset} + s.FixtureIndex >= doc.TeamCount) {
        s.StepSign = held(-int64_t{s.StepSign});
        const int64_t size = s.OffsetStep < 0 ? -int64_t{s.OffsetStep} : int64_t{s.OffsetStep};
        s.OffsetStep = held((size + 1) * s.StepSign);
        s.FixtureOffset = held(int64_t{s.FixtureOffset} + s.OffsetStep);
        s.FixtureIndex = 0;
        if (s.FixtureOffset == doc.TeamCount) s.FixtureOffset = 1;
    }
}

}  // namespace creaseby
