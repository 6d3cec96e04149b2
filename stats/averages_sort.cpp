// The sort orders of the averages pages: players ranked by batting and by bowling average.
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

// Repeated passes over adjacent pairs, swapping only when the later key is strictly smaller: a stable
// ascending sort in which equal keys keep the lower index first.
template <typename KeyOf>
void BubbleSort(int32_t* order, int n, KeyOf key) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < n; ++i) {
            if (key(order[i + 1]) < key(order[i])) {
                int32_t t = order[i];
                order[i] = order[i + 1];
                order[i + 1] = t;
                swapped = true;
            }
        }
    }
}

}  // namespace

void CCreaseby4Doc::SortTeamAverages(int team, bool current) {
    if (!IsTeamIndex(team)) return;
    const PlayerAverages* players = current ? SeriesAverages[team] : OverallAverages[team];
    int32_t batting[kMaxPlayers];
    int32_t bowling[kMaxPlayers];
    for (int p = 0; p < kMaxPlayers; ++p) {
        Orders.TeamBatting[p] = p;
        Orders.TeamBowling[p] = p;
        batting[p] = BattingKey(players[p]);
        bowling[p] = BowlingKey(players[p]);
    }
    BubbleSort(Orders.TeamBatting, kMaxPlayers, [&](int32_t p) { return batting[p]; });
    BubbleSort(Orders.TeamBowling, kMaxPlayers, [&](int32_t p) { return bowling[p]; });
}

void CCreaseby4Doc::SortLeadingAverages() {
    constexpr int kSlots = kMaxTeams * kMaxPlayers;
    static_assert(kSlots == 625);
    // Keys computed once: the passes compare each pair many times.
    int32_t batting[kSlots];
    int32_t bowling[kSlots];
    for (int i = 0; i < kSlots; ++i) {
        const PlayerAverages& a = OverallAverages[i / kMaxPlayers][i % kMaxPlayers];
        Orders.LeadingBatting[i] = i;
        Orders.LeadingBowling[i] = i;
        batting[i] = BattingKey(a);
        bowling[i] = BowlingKey(a);
    }
    BubbleSort(Orders.LeadingBatting, kSlots, [&](int32_t i) { return batting[i]; });
    BubbleSort(Orders.LeadingBowling, kSlots, [&](int32_t i) { return bowling[i]; });
}

}  // namespace creaseby
