// SPDX-License-Identifier: GPL-3.0-or-later
// The toss, and starting a match once the sides and their elevens are known.
#include <algorithm>
#include <cstdio>

#include "engine/engine.h"

namespace creaseby {
namespace {

bool ValidEleven(const int32_t (&eleven)[11]) {
    return std::all_of(eleven, eleven + 11, IsPlayerIndex);
}

}  // namespace

void Toss(CCreaseby4Doc& doc, MatchReports& reports) {
    MatchState& m = doc.Match;
    // The form of each side is drawn before the coin, so the coin is the third draw of a match.
    m.TeamForm[m.HomeTeam] = doc.Random(5) - 1;
    m.TeamForm[m.AwayTeam] = doc.Random(5) - 1;

    reports.MatchStarting(m.HomeTeam, m.AwayTeam);
    m.LastHomeTeam = m.HomeTeam;
    m.LastAwayTeam = m.AwayTeam;

    int first = doc.Random(10) < 5 ? m.AwayTeam : m.HomeTeam;
    int second = first == m.HomeTeam ? m.AwayTeam : m.HomeTeam;
    m.BattingSide = m.BattingTeamOf[1] = first;
    m.FieldingSide = m.FieldingTeamOf[1] = second;

    if (doc.Random(10) < 8) {
        std::snprintf(m.TossText, sizeof m.TossText, "%s won the toss and chose to bat", doc.TeamName[first]);
    } else {
        std::snprintf(m.TossText, sizeof m.TossText, "%s won the toss and put %s in to bat first",
                      doc.TeamName[second], doc.TeamName[first]);
    }
}

void StartMatch(CCreaseby4Doc& doc, MatchReports& reports, int home, int away,
                const int32_t (&homeEleven)[11], const int32_t (&awayEleven)[11], int homeMode, int awayMode,
                int oversPerInnings) {
    if (!IsTeamIndex(home) || !IsTeamIndex(away) || home == away || !ValidEleven(homeEleven) ||
        !ValidEleven(awayEleven))
        return;

    MatchState& m = doc.Match;
    m.HomeTeam = home;
    m.AwayTeam = away;
    m.SelectionMode[0] = homeMode;
    m.SelectionMode[1] = awayMode;
    std::copy(homeEleven, homeEleven + 11, m.Elevens[home]);
    std::copy(awayEleven, awayEleven + 11, m.Elevens[away]);
    m.CurrentInnings = 0;
    Toss(doc, reports);
    if (doc.MatchType == OneDay) {
        // The bowling plan holds two innings of at most 60 overs.
        m.OversPerInnings = std::clamp(oversPerInnings, 10, 60);
        PlayOneDayMatch(doc, reports);
    } else {
        PlayMultiInningsMatch(doc, reports);
    }
}

}  // namespace creaseby
