// SPDX-License-Identifier: GPL-3.0-or-later
// Adding each finished innings to the overall and series averages, and the match count.
#include <cstring>

#include "document/record_texts.h"
#include "stats/stats.h"

namespace creaseby {
namespace {

void AddBatting(PlayerAverages& a, int32_t runs, bool notOut) {
    a.Innings += 1;
    a.Runs += runs;
    if (notOut) a.NotOuts += 1;
    // An equal score changes nothing, so a not-out mark is neither added nor removed by it.
    if (runs > Magnitude(a.HighScore)) a.HighScore = notOut ? -runs : runs;
    if (runs >= 200) a.DoubleHundreds += 1;
    if (runs >= 100) {
        a.Hundreds += 1;
    } else if (runs >= 50) {
        a.Fifties += 1;
    }
}

void AddBowling(PlayerAverages& a, const BowlingFigures& f, int32_t haulThreshold) {
    a.OversBowled += f.Overs;
    a.Maidens += f.Maidens;
    a.RunsConceded += f.Runs;
    a.Wickets += f.Wickets;
    // A bowler who finished no over never improves an equal-wicket best.
    if (f.Wickets > a.BestWickets) {
        a.BestWickets = f.Wickets;
        a.BestRuns = f.Runs;
    } else if (f.Wickets == a.BestWickets && f.Runs < a.BestRuns && f.Overs > 0) {
        a.BestRuns = f.Runs;
    }
    if (f.Wickets >= haulThreshold) a.Hauls += 1;
}

void ResetTable(AveragesTable& table) {
    std::memset(table, 0, sizeof table);
    for (auto& team : table)
        for (auto& player : team) player.BestRuns = 1000;
}

}  // namespace

void UpdateAveragesAfterInnings(CCreaseby4Doc& doc) {
    MatchState& m = doc.Match;
    const int32_t innings = m.CurrentInnings;
    const int32_t bat = m.BattingSide;
    const int32_t field = m.FieldingSide;
    if (innings < 1 || innings > 4 || !IsTeamIndex(bat) || !IsTeamIndex(field)) return;
    const InningsCard& card = m.Innings[innings];

    // Those who batted: the openers and one more for each wicket, or the whole eleven once ten fell.
    int32_t batted = card.Wickets >= 10 ? kElevenSize : card.Wickets + 2;
    if (batted > kElevenSize) batted = kElevenSize;
    for (int slot = 0; slot < batted; ++slot) {
        int32_t p = m.Elevens[bat][slot];
        if (!IsPlayerIndex(p)) continue;
        int32_t runs = card.BatsmanRuns[p];
        bool notOut = std::strcmp(card.HowOut[p], kNotOutText) == 0;
        AddBatting(doc.OverallAverages[bat][p], runs, notOut);
        AddBatting(doc.SeriesAverages[bat][p], runs, notOut);
        m.MomScore[bat][p] += runs;
    }

    const int32_t haulThreshold = doc.MatchType == OneDay ? 4 : 5;
    int32_t attackSize = card.AttackSize;
    if (attackSize > kElevenSize) attackSize = kElevenSize;
    for (int k = 0; k < attackSize; ++k) {
        int32_t p = card.Attack[k];
        if (!IsPlayerIndex(p)) continue;
        const BowlingFigures& f = card.Figures[p];
        AddBowling(doc.OverallAverages[field][p], f, haulThreshold);
        AddBowling(doc.SeriesAverages[field][p], f, haulThreshold);
        m.MomScore[field][p] += 20 * f.Wickets;
        // Each side bowls in only one of innings 3 and 4, so ten wickets count once per match.
        m.MatchWickets[field][p] += f.Wickets;
        if (innings >= 3 && m.MatchWickets[field][p] >= 10) {
            doc.OverallAverages[field][p].TenWicketMatches += 1;
            doc.SeriesAverages[field][p].TenWicketMatches += 1;
        }
    }

    AddInningsRunRate(doc);
}

void CountMatchPlayed(CCreaseby4Doc& doc) {
    for (int32_t team : {doc.Match.HomeTeam, doc.Match.AwayTeam}) {
        if (!IsTeamIndex(team)) continue;
        for (int slot = 0; slot < kElevenSize; ++slot) {
            int32_t p = doc.Match.Elevens[team][slot];
            if (!IsPlayerIndex(p)) continue;
            doc.OverallAverages[team][p].MatchCount += 1;
            doc.SeriesAverages[team][p].MatchCount += 1;
        }
    }
}

void ResetOverallAverages(CCreaseby4Doc& doc) {
    ResetTable(doc.OverallAverages);
}

void ResetSeriesAverages(CCreaseby4Doc& doc) {
    ResetTable(doc.SeriesAverages);
}

}  // namespace creaseby
