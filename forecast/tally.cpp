// SPDX-License-Identifier: GPL-3.0-or-later
#include "forecast/tally.h"

#include <algorithm>
#include <numeric>

namespace creaseby {
namespace {

// Gathers simulated runs into integer counts. AddRun enters one finished run, and
// ForecastTally::Add sums a whole tally into another, so parts counted separately can be joined in
// any order. Teams are matched by index alone, so tallies being joined must list them in the same
// order.
void AddHistogram(Histogram& to, const Histogram& from) {
    for (const auto& [value, runs] : from) to[value] += runs;
}

}  // namespace

void ForecastTally::Add(const ForecastTally& other) {
    // A tally without runs takes its team count from the first larger one added; otherwise the
    // indexing below would run past the end of Teams.
    if (Runs == 0 && Teams.size() < other.Teams.size()) *this = ForecastTally(other.Teams.size());
    Runs += other.Runs;
    for (size_t t = 0; t < other.Teams.size(); ++t) {
        for (size_t p = 0; p < other.Teams[t].Places.size(); ++p)
            Teams[t].Places[p] += other.Teams[t].Places[p];
        AddHistogram(Teams[t].Points, other.Teams[t].Points);
        AddHistogram(Teams[t].Wins, other.Teams[t].Wins);
    }
    for (const auto& [score, runs] : other.SeriesScores) SeriesScores[score] += runs;
    for (int r = 0; r < kResultKinds; ++r) Results[r] += other.Results[r];
    AddHistogram(FirstInnings, other.FirstInnings);
}

void AddRun(ForecastTally& tally, const RunOutcome& run, bool seriesScore, bool nextMatch) {
    const size_t n = tally.Teams.size();
    tally.Runs += 1;
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Highest key first; order maps a place to a team index.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return run.Key[a] > run.Key[b]; });
    // A group of k teams level over places p .. p+k-1 takes 1/k of each of them.
    for (size_t start = 0; start < n;) {
        size_t end = start + 1;
        while (end < n && run.Key[order[end]] == run.Key[order[start]]) ++end;
        // Keys 10, 7, 7 give the last two teams start 1 and end 3, so each adds 13385572200 to
        // second and to third place. Each team's shares thus sum to kShareUnit per run.
        const int64_t share = kShareUnit / static_cast<int64_t>(end - start);
        for (size_t i = start; i < end; ++i)
            for (size_t place = start; place < end; ++place) tally.Teams[order[i]].Places[place] += share;
        start = end;
    }
    for (size_t t = 0; t < n; ++t) {
        tally.Teams[t].Points[run.Points[t]] += 1;
        tally.Teams[t].Wins[run.Wins[t]] += 1;
    }
    if (seriesScore && n == 2)
        tally.SeriesScores[{static_cast<int32_t>(run.Wins[0]), static_cast<int32_t>(run.Wins[1])}] += 1;
    // Result indexes a fixed array, so it must be below kResultKinds.
    if (nextMatch) {
        tally.Results[run.Result] += 1;
        tally.FirstInnings[run.FirstInningsTotal] += 1;
    }
}

}  // namespace creaseby
