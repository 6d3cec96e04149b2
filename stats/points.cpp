// SPDX-License-Identifier: GPL-3.0-or-later
// Points, the one-day net run rate and the order of the results table.
#include "stats/points.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "stats/stats.h"

namespace creaseby {

const PointsRules& PointsRules::For(int32_t matchType) {
    if (matchType == OneDay) return kOneDayPoints;
    if (matchType == FirstClass) return kFirstClassPoints;
    return kTestPoints;
}

void SortResultsTable(CCreaseby4Doc& doc) {
    Standings& s = doc.Results;
    const PointsRules& rules = PointsRules::For(doc.MatchType);
    int64_t key[kMaxTeams];
    for (int t = 0; t < kMaxTeams; ++t) {
        // In 64 bits and then held within 32, so no count a file can hold overflows the sum.
        int64_t total =
            int64_t{rules.Win} * s.Won[t] + int64_t{rules.Draw} * s.Drawn[t] + int64_t{rules.Tie} * s.Tied[t];
        if (rules.BonusPoints) total += int64_t{s.BonusPoints[t].Batting} + s.BonusPoints[t].Bowling;
        const int32_t points = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
        s.Points[t] = points;
        key[t] = points;
        if (rules.NetRunRate) {
            // Points first; the net run rate decides among equal points to two decimals.
            double k = static_cast<double>(points) * 10000 + s.RunRate[t].NetRunRate * 100;
            key[t] = std::isfinite(k) ? static_cast<int64_t>(std::clamp(k, -4.0e18, 4.0e18))
                                      : int64_t{points} * 10000;
        }
    }
    for (int t = 0; t < kMaxTeams; ++t) s.ResultsOrder[t] = t;
    std::stable_sort(std::begin(s.ResultsOrder), std::end(s.ResultsOrder),
                     [&](int32_t a, int32_t b) { return key[a] < key[b]; });
}

// A side with no overs in a column has no rate there yet; that column counts as 0 rather than dividing by 0.
void ComputeNetRunRate(CCreaseby4Doc& doc, int team) {
    if (!IsTeamIndex(team)) return;
    RunRateRecord& r = doc.Results.RunRate[team];
    double scored = r.OversFor > 0 ? r.RunsFor / r.OversFor : 0.0;
    double conceded = r.OversAgainst > 0 ? r.RunsAgainst / r.OversAgainst : 0.0;
    r.NetRunRate = scored - conceded;
}

}  // namespace creaseby
