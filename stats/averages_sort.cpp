// SPDX-License-Identifier: GPL-3.0-or-later
// The sort orders of the averages pages: players ranked by batting and by bowling average.
#include <algorithm>

#include "stats/stats.h"

namespace creaseby {
namespace {

// The average in hundredths, truncated; -1 for a batsman who has never been out. Worked in 64 bits, so no
// count a record can hold overflows it.
int64_t BattingKey(const PlayerAverages& a) {
    const int64_t completed = int64_t{a.Innings} - a.NotOuts;
    if (completed > 0) return int64_t{a.Runs} * 100 / completed;
    return -1;
}

// Runs per wicket in hundredths; 80000 for a player without a wicket, so he sorts after every wicket-taker.
int64_t BowlingKey(const PlayerAverages& a) {
    if (a.Wickets != 0) return int64_t{a.RunsConceded} * 100 / a.Wickets;
    return 80000;
}

// Fills both orders with 0..n-1 ranked ascending by batting and by bowling key; equal keys keep the lower
// index first.
template <typename PlayerAt>
void RankPlayers(int n, int32_t* batting, int32_t* bowling, PlayerAt player) {
    // Keys computed once: the sort compares each player many times.
    int64_t battingKey[kMaxTeams * kMaxPlayers];
    int64_t bowlingKey[kMaxTeams * kMaxPlayers];
    for (int i = 0; i < n; ++i) {
        batting[i] = i;
        bowling[i] = i;
        battingKey[i] = BattingKey(player(i));
        bowlingKey[i] = BowlingKey(player(i));
    }
    std::stable_sort(batting, batting + n,
                     [&](int32_t a, int32_t b) { return battingKey[a] < battingKey[b]; });
    std::stable_sort(bowling, bowling + n,
                     [&](int32_t a, int32_t b) { return bowlingKey[a] < bowlingKey[b]; });
}

}  // namespace

void SortTeamAverages(CCreaseby4Doc& doc, int team, bool current) {
    if (!IsTeamIndex(team)) return;
    const PlayerAverages* players = current ? doc.SeriesAverages[team] : doc.OverallAverages[team];
    RankPlayers(kMaxPlayers, doc.Orders.TeamBatting, doc.Orders.TeamBowling,
                [&](int p) -> const PlayerAverages& { return players[p]; });
}

void SortLeadingAverages(CCreaseby4Doc& doc) {
    constexpr int kSlots = kMaxTeams * kMaxPlayers;
    static_assert(kSlots == 625);
    RankPlayers(kSlots, doc.Orders.LeadingBatting, doc.Orders.LeadingBowling,
                [&](int i) -> const PlayerAverages& {
                    return doc.OverallAverages[i / kMaxPlayers][i % kMaxPlayers];
                });
}

}  // namespace creaseby
