// SPDX-License-Identifier: GPL-3.0-or-later
// What a forecast plays out from the state of play: the series, the championship or the next match, the
// teams it reports on, how each side is picked, and a fingerprint of everything that decides the runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/capacities.h"

namespace creaseby {

class CCreaseby4Doc;

enum class ForecastKind : int32_t { Championship = 0, Series = 1, NextMatch = 2 };

// The view's part of the state of play: which series is running, between whom, and how long it is.
struct ForecastSetup {
    int32_t SeriesInProgress = 0;
    int32_t FirstTeam = 0;
    int32_t SecondTeam = 1;
    int32_t MatchesPerSeries = 5;
    int32_t MatchPlayed = 0;  // a match has been played since start: Play Match then offers its overs
};

struct ForecastPlan {
    ForecastKind Kind = ForecastKind::NextMatch;
    int32_t MatchType = 0;
    // The teams reported on, in team-index order for a championship, home side first otherwise.
    std::vector<int32_t> Teams;
    std::vector<std::string> Names;  // shown as UTF-8
    int32_t MatchesLeft = 0;
    int32_t MatchesTotal = 0;               // of the series or championship; 1 for the next match
    int32_t FirstTeam = 0, SecondTeam = 1;  // the series' or next match's home and touring side
    int32_t Overs = 50;                     // one-day overs per innings, as the last match had them
    // How each team is picked in every run: 0 computer, 1 first eleven, 2 the eleven in HandEleven.
    int32_t Mode[kMaxTeams] = {};
    int32_t HandEleven[kMaxTeams][kElevenSize] = {};
    uint64_t Fingerprint = 0;
};

// The plan for a forecast from this state, or nothing with the reason in refusal (no data, too few teams
// that can field an eleven, a side of the forecast that cannot field one).
std::optional<ForecastPlan> PlanForecast(const CCreaseby4Doc& doc, const ForecastSetup& setup,
                                         std::string& refusal);

// The forecast's kind as its files and reports name it, and back.
const char* ForecastKindName(ForecastKind kind);
std::optional<ForecastKind> ForecastKindFromName(const std::string& name);

}  // namespace creaseby
