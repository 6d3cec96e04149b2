// SPDX-License-Identifier: GPL-3.0-or-later
// Played, won, drawn and tied counts, bonus points, run rates and the championship's progress.
#pragma once

#include <cstdint>

#include "tables/capacities.h"

namespace creaseby {

struct BonusPointsRecord {
    int32_t Batting, Bowling;
};

struct RunRateRecord {
    double NetRunRate, RunsFor, OversFor, RunsAgainst, OversAgainst;
};

struct Standings {
    int32_t Played[kMaxTeams];
    int32_t PlayedSeries[kMaxTeams];
    int32_t Won[kMaxTeams];
    int32_t WonSeries[kMaxTeams];
    int32_t Drawn[kMaxTeams];
    int32_t DrawnSeries[kMaxTeams];
    int32_t Tied[kMaxTeams];
    int32_t TiedSeries[kMaxTeams];
    BonusPointsRecord BonusPoints[kMaxTeams];
    int32_t Points[kMaxTeams];
    int32_t SeriesPoints[kMaxTeams];
    RunRateRecord RunRate[kMaxTeams];

    // Competition state.
    int32_t ChampionshipInProgress;
    int32_t FixtureOrderFixed;
    int32_t FixtureOffset;
    int32_t FixtureIndex;
    int32_t OffsetStep;
    int32_t StepSign;
    int32_t FixtureOrder[kMaxTeams];
    int32_t ChampionshipMatches;
    int32_t FixtureCountCopy;  // a second copy of FixtureCount, written at import and never read

    // Results order, rebuilt each time the results table is shown; never saved.
    int32_t ResultsOrder[kMaxTeams];

    // Back to the first fixture of the rotation, its offsets zig-zagging again from the middle.
    void RewindFixtures(int32_t teamCount) {
        FixtureIndex = 0;
        OffsetStep = 0;
        StepSign = -1;
        FixtureOffset = teamCount / 2;
    }
};

}  // namespace creaseby
