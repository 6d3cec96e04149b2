// SPDX-License-Identifier: GPL-3.0-or-later
// Next and Previous Page, Next and Previous Opposition. The cases test the modes the last page command,
// Play Match or Rematch left, not the page shown.
#include "document/document.h"
#include "stats/stats.h"
#include "view/command_refusals.h"
#include "view/page_text.h"
#include "view/view.h"
#include "view/view_queries.h"

namespace creaseby {
namespace {

// Whether a search stepping forward or back has not yet run off the end of the tables.
bool BeforeEnd(int32_t t, bool forward) {
    return forward ? t < kMaxTeams : t >= 0;
}

}  // namespace

CommandResult CCreaseby4View::OnNextPage() {
    return TurnPage(1);
}

CommandResult CCreaseby4View::OnPreviousPage() {
    return TurnPage(-1);
}

CommandResult CCreaseby4View::TurnPage(int32_t step) {
    if (!m_bNavigationFree) return NavigationHeld(*this);
    CCreaseby4Doc& doc = GetDocument();
    m_bScorecardsAvailable = 0;
    const bool forward = step > 0;
    // A search runs from the team beside the one shown to the end of the tables in the step's direction, and
    // only when there is a team beyond the one shown.
    auto hasNext = [&](int32_t shown) { return forward ? shown < kMaxTeams - 1 : shown >= 1; };
    if (m_bAveragesMode && !m_bCurrentAverages && hasNext(m_nAveragesTeam)) {
        for (int32_t t = m_nAveragesTeam + step; BeforeEnd(t, forward); t += step) {
            if (!TeamHasPlayed(doc, t)) continue;
            m_nAveragesTeam = t;
            SortTeamAverages(doc, t, false);
            Repaint();
            return kDone;
        }
    } else if (m_bAveragesMode && m_bCurrentAverages && m_nCurrentSide == (forward ? 0 : 1)) {
        // The two sides of the current series.
        m_nCurrentSide = forward ? 1 : 0;
        m_nAveragesTeam = forward ? m_nSecondTeam : m_nFirstTeam;
        if (IsTeamIndex(m_nAveragesTeam)) SortTeamAverages(doc, m_nAveragesTeam, true);
        Repaint();
        return kDone;
    } else if (m_bTeamRecords && hasNext(m_nRecordsTeam)) {
        for (int32_t t = m_nRecordsTeam + step; BeforeEnd(t, forward); t += step) {
            if (!TeamHasRecords(doc, t)) continue;
            m_nRecordsTeam = m_nRecordsOpponent = t;
            m_bVersusOpponent = 0;
            Repaint();
            return kDone;
        }
    } else if (m_nLeadingPage == (forward ? 1 : 2)) {
        m_nLeadingPage = forward ? 2 : 1;
        m_nPage = LeadingAverages;
        Repaint();
        return kDone;
    }
    return forward ? NoNextPage() : NoPreviousPage();
}

CommandResult CCreaseby4View::OnNextOpposition() {
    return TurnOpposition(1);
}

CommandResult CCreaseby4View::OnPreviousOpposition() {
    return TurnOpposition(-1);
}

CommandResult CCreaseby4View::TurnOpposition(int32_t step) {
    if (!m_bNavigationFree) return NavigationHeld(*this);
    if (!m_bTeamRecords) return NotOnTeamRecords();
    m_bScorecardsAvailable = 0;
    const bool forward = step > 0;
    const CommandResult none = forward ? NoFurtherOpposition() : NoEarlierOpposition();
    if (forward ? m_nRecordsTeam == 24 : m_nRecordsOpponent == 0) return none;
    // From the team's records against all teams the search starts at the first or last opposition.
    int32_t from = m_nRecordsOpponent == m_nRecordsTeam ? (forward ? 0 : 24) : m_nRecordsOpponent + step;
    for (int32_t o = from; BeforeEnd(o, forward); o += step) {
        if (o == m_nRecordsTeam || !TeamHasRecordsAgainst(GetDocument(), m_nRecordsTeam, o)) continue;
        m_nRecordsOpponent = o;
        m_bVersusOpponent = 1;
        Repaint();
        return kDone;
    }
    return none;
}

}  // namespace creaseby
