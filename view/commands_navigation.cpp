// Next and Previous Page, Next and Previous Opposition. The cases test the modes the last page command,
// Play Match or Rematch left, not the page shown.
#include "document/document.h"
#include "view/page_text.h"
#include "view/view.h"
#include "view/view_queries.h"

namespace creaseby {

void CCreaseby4View::OnNextPage() {
    if (!m_bNavigationFree) return;
    CCreaseby4Doc& doc = GetDocument();
    m_bScorecardsAvailable = 0;
    if (m_bAveragesMode && !m_bCurrentAverages && m_nAveragesTeam < 24) {
        for (int32_t t = m_nAveragesTeam + 1; t < kMaxTeams; ++t) {
            if (!TeamHasPlayed(doc, t)) continue;
            m_nAveragesTeam = t;
            doc.SortTeamAverages(t, false);
            Repaint();
            return;
        }
    } else if (m_bAveragesMode && m_bCurrentAverages && m_nCurrentSide == 0) {
        m_nCurrentSide = 1;
        m_nAveragesTeam = m_nSecondTeam;
        if (IsTeamIndex(m_nSecondTeam)) doc.SortTeamAverages(m_nSecondTeam, true);
        Repaint();
    } else if (m_bTeamRecords && m_nRecordsTeam < 24) {
        for (int32_t t = m_nRecordsTeam + 1; t < kMaxTeams; ++t) {
            if (!TeamHasRecords(doc, t)) continue;
            m_nRecordsTeam = m_nRecordsOpponent = t;
            m_bVersusOpponent = 0;
            Repaint();
            return;
        }
    } else if (m_nLeadingPage == 1) {
        m_nLeadingPage = 2;
        m_nPage = LeadingAverages;
        Repaint();
    }
}

void CCreaseby4View::OnPreviousPage() {
    if (!m_bNavigationFree) return;
    CCreaseby4Doc& doc = GetDocument();
    m_bScorecardsAvailable = 0;
    if (m_bAveragesMode && !m_bCurrentAverages && m_nAveragesTeam >= 1) {
        for (int32_t t = m_nAveragesTeam - 1; t >= 0; --t) {
            if (!TeamHasPlayed(doc, t)) continue;
            m_nAveragesTeam = t;
            doc.SortTeamAverages(t, false);
            Repaint();
            return;
        }
    } else if (m_bAveragesMode && m_bCurrentAverages && m_nCurrentSide == 1) {
        m_nCurrentSide = 0;
        m_nAveragesTeam = m_nFirstTeam;
        if (IsTeamIndex(m_nFirstTeam)) doc.SortTeamAverages(m_nFirstTeam, true);
        Repaint();
    } else if (m_bTeamRecords && m_nRecordsTeam >= 1) {
        for (int32_t t = m_nRecordsTeam - 1; t >= 0; --t) {
            if (!TeamHasRecords(doc, t)) continue;
            m_nRecordsTeam = m_nRecordsOpponent = t;
            m_bVersusOpponent = 0;
            Repaint();
            return;
        }
    } else if (m_nLeadingPage == 2) {
        m_nLeadingPage = 1;
        m_nPage = LeadingAverages;
        Repaint();
    }
}

void CCreaseby4View::OnNextOpposition() {
    if (!m_bNavigationFree || !m_bTeamRecords) return;
    m_bScorecardsAvailable = 0;
    if (m_nRecordsTeam == 24) return;
    // From the team's records against all teams the search starts at the first opposition.
    int32_t from = m_nRecordsOpponent == m_nRecordsTeam ? 0 : m_nRecordsOpponent + 1;
    for (int32_t o = from; o < kMaxTeams; ++o) {
        if (o == m_nRecordsTeam || !TeamHasRecordsAgainst(GetDocument(), m_nRecordsTeam, o)) continue;
        m_nRecordsOpponent = o;
        m_bVersusOpponent = 1;
        Repaint();
        return;
    }
}

void CCreaseby4View::OnPreviousOpposition() {
    if (!m_bNavigationFree || !m_bTeamRecords) return;
    m_bScorecardsAvailable = 0;
    if (m_nRecordsOpponent == 0) return;
    // From the team's records against all teams the search starts at the last opposition.
    int32_t from = m_nRecordsOpponent == m_nRecordsTeam ? 24 : m_nRecordsOpponent - 1;
    for (int32_t o = from; o >= 0; --o) {
        if (o == m_nRecordsTeam || !TeamHasRecordsAgainst(GetDocument(), m_nRecordsTeam, o)) continue;
        m_nRecordsOpponent = o;
        m_bVersusOpponent = 1;
        Repaint();
        return;
    }
}

}  // namespace creaseby
