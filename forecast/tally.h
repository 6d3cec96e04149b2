// SPDX-License-Identifier: GPL-3.0-or-later
// The counts a forecast adds up over its runs: plain integers and histograms, so that tallies of any set
// of runs, on any thread or machine, add up exactly in any order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace creaseby {

// Teams level on first place (or on any place) share it: a share is counted in units of 1/kShareUnit,
// which every tie of up to 25 teams divides exactly (the least common multiple of 1..25).
inline constexpr int64_t kShareUnit = 26771144400;

using Histogram = std::map<int64_t, int64_t>;  // value -> runs

struct TeamTally {
    std::vector<int64_t> Places;  // shares of each finishing place, place 1 first
    Histogram Points;
    Histogram Wins;
    friend bool operator==(const TeamTally&, const TeamTally&) = default;
};

// Next-match results, from the home side's point of view.
enum MatchResultIndex { HomeWin = 0, AwayWin = 1, Drawn = 2, Tied = 3, kResultKinds = 4 };

struct ForecastTally {
    int64_t Runs = 0;
    std::vector<TeamTally> Teams;                                 // one per team of the plan, in its order
    std::map<std::pair<int32_t, int32_t>, int64_t> SeriesScores;  // (first side's wins, second's) -> runs
    int64_t Results[kResultKinds] = {};
    Histogram FirstInnings;  // first-innings totals of the next match

    explicit ForecastTally(size_t teams = 0) : Teams(teams) {
        for (TeamTally& t : Teams) t.Places.assign(teams, 0);
    }
    void Add(const ForecastTally& other);
    friend bool operator==(const ForecastTally&, const ForecastTally&) = default;
};

// What one run ended with, for the teams of the plan in its order.
struct RunOutcome {
    std::vector<int64_t> Key;  // the results table's ranking key
    std::vector<int64_t> Points, Wins;
    int32_t Result = HomeWin;  // next match only
    int32_t FirstInningsTotal = 0;
};

// Adds one run: places shared among teams level on the key, each team's points and wins, and the series
// score (two teams) or the match result and first-innings total.
void AddRun(ForecastTally& tally, const RunOutcome& run, bool seriesScore, bool nextMatch);

}  // namespace creaseby
