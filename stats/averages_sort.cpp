// The sort orders of the averages pages: players ranked by batting and by bowling average.
#include <algorithm>

#include "document/document.h"

namespace creaseby {
namespace {

// The average in hundredths, truncated; -1 for a batsman who has never been out.
int32_t BattingKey(const PlayerAverages& a) {
    if (a.Innings > a.NotOuts) return static_cast<int32_t>(int64_t{a.Runs} * 100 / (a.Innings - a.NotOuts));
    return -1;
}

// Runs per wicket in hundredths; 80000 for a player without a wicket, so he sorts after every wicket-taker.
int32_t BowlingKey(const PlayerAverages& a) {
    if (a.Wickets != 0) return static_cast<int32_t>(int64_t{a.RunsConceded} * 100 / a.Wickets);
    return 80000;
}

// Fills both orders with 0..n-1 ranked ascending by batting and by bowling key; equal keys keep the lower
// index first.
template <typename PlayerAt>
void RankPlayers(int n, int32_t* batting, int32_t* bowling, PlayerAt player) {
    // Keys computed once: the sort compares each player many times.
    int32_t battingKey[kMaxTeams * kMaxPlayers];
    int32_t bowlingKey[kMaxTeams * kMaxPlayers];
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

void CCreaseby4Doc::SortTeamAverages(int team, bool current) {
    if (!IsTeamIndex(team)) return;
    const PlayerAverages* players = current ? SeriesAverages[team] : OverallAverages[team];
    RankPlayers(kMaxPlayers, Orders.TeamBatting, Orders.TeamBowling,
                [&](int p) -> const PlayerAverages& { return players[p]; });
}

void CCreaseby4Doc::SortLeadingAverages() {
    constexpr int kSlots = kMaxTeams * kMaxPlayers;
    static_assert(kSlots == 625);
    RankPlayers(kSlots, Orders.LeadingBatting, Orders.LeadingBowling, [&](int i) -> const PlayerAverages& {
        return OverallAverages[i / kMaxPlayers][i % kMaxPlayers];
    });
}

}  // namespace creaseby
