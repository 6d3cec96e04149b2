// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/competition_status.h"

#include <QCoreApplication>
#include <algorithm>

#include "tables/capacities.h"
#include "document/document.h"
#include "view/markup_text.h"
#include "view/page_text.h"
#include "view/view.h"

namespace creaseby {
namespace {

// Builds one line of text about the competition in progress from the view and document, changing
// neither. A championship is looked for first, so it hides a series that is also marked as going
// on; with no data loaded, or neither running, the text is empty.
QString TeamName(const CCreaseby4Doc& doc, int32_t team) {
    return QString::fromStdString(ToUtf8(TeamNameOf(doc, team)));
}

}  // namespace

QString CompetitionStatus(const CCreaseby4View& view, const CCreaseby4Doc& doc) {
    if (doc.DataLoaded != 1) return {};
    const Standings& results = doc.Results;
    if (results.ChampionshipInProgress == 1) {
        const int legs = doc.HomeAndAway == 1 ? 2 : 1;
        const int fixtures = std::max(1, doc.FixtureCount * legs);
        // With 45 fixtures over two legs, 90 in all, a count of 0 reads as 1 and 93 as 90.
        // std::clamp needs an upper bound no lower than 1, hence the floor on fixtures.
        const int fixture = std::clamp(static_cast<int>(results.ChampionshipMatches), 1, fixtures);
        return QCoreApplication::translate("creaseby::CompetitionStatus", "Championship: fixture %1 of %2")
            .arg(fixture)
            .arg(fixtures);
    }
    const int32_t first = view.m_nFirstTeam, second = view.m_nSecondTeam;
    // Both indices must pass here before they are used on the series tables below.
    if (!view.m_bSeriesInProgress || !IsTeamIndex(first) || !IsTeamIndex(second)) return {};
    const int match = results.PlayedSeries[first];
    if (match <= 0) return {};
    int wonFirst = results.WonSeries[first], wonSecond = results.WonSeries[second];
    // While the match is still being revealed its result is not given away.
    if (!view.m_bNavigationFree && view.m_bMatchPlayed) {
        // Only the score is held back, not the match number: a stored 2-1 in match 3, won by the
        // second team, shows as match 3 and 2-0.
        if (doc.Match.Winner == first) wonFirst = std::max(0, wonFirst - 1);
        if (doc.Match.Winner == second) wonSecond = std::max(0, wonSecond - 1);
    }
    return QCoreApplication::translate("creaseby::CompetitionStatus",
                                       "Series: %1 v %2, match %3 of %4 (%5-%6)")
        .arg(TeamName(doc, first), TeamName(doc, second))
        .arg(match)
        .arg(view.m_nMatchesPerSeries)
        .arg(wonFirst)
        .arg(wonSecond);
}

}  // namespace creaseby
