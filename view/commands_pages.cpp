// SPDX-License-Identifier: GPL-3.0-or-later
// The page commands: averages, records and results. Each acts only while navigation is free and player data
// is loaded; the members each one sets before its test stay set when it then finds nothing to show.
#include "document/document.h"
#include "stats/stats.h"
#include "view/page_text.h"
#include "view/view.h"
#include "view/view_queries.h"

namespace creaseby {

void CCreaseby4View::OnTeamAverages() {
    CCreaseby4Doc& doc = GetDocument();
    if (!m_bNavigationFree || doc.DataLoaded != 1) return;
    m_bScorecardsAvailable = 0;
    m_nLeadingPage = 0;
    m_bTeamRecords = 0;
    int32_t team = FirstTeamThatHasPlayed(doc);
    if (team < 0) return;
    m_bAveragesMode = 1;
    m_nPage = TeamAverages;
    m_nAveragesTeam = team;
    SortTeamAverages(doc, team, false);
    m_bCurrentAverages = 0;
    Repaint();
}

void CCreaseby4View::OnCurrentAverages() {
    CCreaseby4Doc& doc = GetDocument();
    if (!m_bNavigationFree || doc.DataLoaded != 1) return;
    m_bScorecardsAvailable = 0;
    m_nLeadingPage = 0;
    if (!IsTeamIndex(m_nFirstTeam) || doc.Results.PlayedSeries[m_nFirstTeam] <= 0) return;
    m_bAveragesMode = 1;
    m_nPage = TeamAverages;
    m_nCurrentSide = 0;
    m_nAveragesTeam = m_nFirstTeam;
    SortTeamAverages(doc, m_nFirstTeam, true);
    m_bCurrentAverages = 1;
    Repaint();
}

void CCreaseby4View::OnLeadingAverages() {
    CCreaseby4Doc& doc = GetDocument();
    if (!m_bNavigationFree || doc.DataLoaded != 1) return;
    m_bScorecardsAvailable = 0;
    m_bTeamRecords = 0;
    m_bAveragesMode = 0;
    if (!AnyPlayerHasPlayed(doc)) return;
    m_nLeadingPage = 1;
    m_nPage = LeadingAverages;
    SortLeadingAverages(doc);
    Repaint();
}

void CCreaseby4View::OnShowResultsTable() {
    CCreaseby4Doc& doc = GetDocument();
    if (!m_bNavigationFree || doc.DataLoaded != 1) return;
    m_bAveragesMode = m_bTeamRecords = m_nLeadingPage = m_bCurrentAverages = 0;
    if (FirstTeamThatHasPlayed(doc) < 0) return;
    m_bScorecardsAvailable = 0;
    SortResultsTable(doc);
    m_nPage = ResultsTable;
    Repaint();
}

void CCreaseby4View::OnTeamRecords() {
    CCreaseby4Doc& doc = GetDocument();
    if (!m_bNavigationFree || doc.DataLoaded != 1) return;
    m_bScorecardsAvailable = 0;
    m_nLeadingPage = 0;
    // The page changes even when no team has records; it shows empty at the next repaint.
    m_nPage = Records;
    int32_t team = FirstTeamWithRecords(doc);
    if (team < 0) return;
    m_nRecordsTeam = m_nRecordsOpponent = team;
    m_bCurrentAverages = 0;
    m_bTeamRecords = 1;
    m_bAveragesMode = 0;
    m_bVersusOpponent = 0;
    Repaint();
}

void CCreaseby4View::OnOverallRecords() {
    CCreaseby4Doc& doc = GetDocument();
    if (!m_bNavigationFree || doc.DataLoaded != 1) return;
    if (FirstTeamWithRecords(doc) < 0) return;
    m_bAveragesMode = m_bTeamRecords = m_bVersusOpponent = m_nLeadingPage = m_bCurrentAverages =
        m_bScorecardsAvailable = 0;
    m_nPage = Records;
    Repaint();
}

}  // namespace creaseby
