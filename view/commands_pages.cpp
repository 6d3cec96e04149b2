// SPDX-License-Identifier: GPL-3.0-or-later
// The page commands: averages, records and results. Each acts only while navigation is free and player data
// is loaded; the members each one sets before its test stay set when it then finds nothing to show.
#include "document/document.h"
#include "stats/stats.h"
#include "view/command_refusals.h"
#include "view/page_text.h"
#include "view/view.h"
#include "view/view_queries.h"

namespace creaseby {
namespace {

// The test every page command makes first.
CommandResult PagesMayChange(const CCreaseby4View& view) {
    if (!view.m_bNavigationFree) return NavigationHeld(view);
    if (view.GetDocument().DataLoaded != 1) return NoPlayerData();
    return kDone;
}

}  // namespace

CommandResult CCreaseby4View::OnTeamAverages() {
    if (CommandResult held = PagesMayChange(*this); !held.Done()) return held;
    CCreaseby4Doc& doc = GetDocument();
    m_bScorecardsAvailable = 0;
    m_nLeadingPage = 0;
    m_bTeamRecords = 0;
    int32_t team = FirstTeamThatHasPlayed(doc);
    if (team < 0) return NoMatchPlayed();
    m_bAveragesMode = 1;
    m_nPage = TeamAverages;
    m_nAveragesTeam = team;
    SortTeamAverages(doc, team, false);
    m_bCurrentAverages = 0;
    Repaint();
    return kDone;
}

CommandResult CCreaseby4View::OnCurrentAverages() {
    if (CommandResult held = PagesMayChange(*this); !held.Done()) return held;
    CCreaseby4Doc& doc = GetDocument();
    m_bScorecardsAvailable = 0;
    m_nLeadingPage = 0;
    if (!IsTeamIndex(m_nFirstTeam) || doc.Results.PlayedSeries[m_nFirstTeam] <= 0) return NoCurrentSeries();
    m_bAveragesMode = 1;
    m_nPage = TeamAverages;
    m_nCurrentSide = 0;
    m_nAveragesTeam = m_nFirstTeam;
    SortTeamAverages(doc, m_nFirstTeam, true);
    m_bCurrentAverages = 1;
    Repaint();
    return kDone;
}

CommandResult CCreaseby4View::OnLeadingAverages() {
    if (CommandResult held = PagesMayChange(*this); !held.Done()) return held;
    CCreaseby4Doc& doc = GetDocument();
    m_bScorecardsAvailable = 0;
    m_bTeamRecords = 0;
    m_bAveragesMode = 0;
    if (!AnyPlayerHasPlayed(doc)) return NoMatchPlayed();
    m_nLeadingPage = 1;
    m_nPage = LeadingAverages;
    SortLeadingAverages(doc);
    Repaint();
    return kDone;
}

CommandResult CCreaseby4View::OnShowResultsTable() {
    if (CommandResult held = PagesMayChange(*this); !held.Done()) return held;
    CCreaseby4Doc& doc = GetDocument();
    m_bAveragesMode = m_bTeamRecords = m_nLeadingPage = m_bCurrentAverages = 0;
    if (FirstTeamThatHasPlayed(doc) < 0) return NoMatchPlayed();
    m_bScorecardsAvailable = 0;
    SortResultsTable(doc);
    m_nPage = ResultsTable;
    Repaint();
    return kDone;
}

CommandResult CCreaseby4View::OnTeamRecords() {
    if (CommandResult held = PagesMayChange(*this); !held.Done()) return held;
    CCreaseby4Doc& doc = GetDocument();
    m_bScorecardsAvailable = 0;
    m_nLeadingPage = 0;
    // The page changes even when no team has records; it shows empty at the next repaint.
    m_nPage = Records;
    int32_t team = FirstTeamWithRecords(doc);
    if (team < 0) return NoRecordsYet();
    m_nRecordsTeam = m_nRecordsOpponent = team;
    m_bCurrentAverages = 0;
    m_bTeamRecords = 1;
    m_bAveragesMode = 0;
    m_bVersusOpponent = 0;
    Repaint();
    return kDone;
}

CommandResult CCreaseby4View::OnOverallRecords() {
    if (CommandResult held = PagesMayChange(*this); !held.Done()) return held;
    CCreaseby4Doc& doc = GetDocument();
    if (FirstTeamWithRecords(doc) < 0) return NoRecordsYet();
    m_bAveragesMode = m_bTeamRecords = m_bVersusOpponent = m_nLeadingPage = m_bCurrentAverages =
        m_bScorecardsAvailable = 0;
    m_nPage = Records;
    Repaint();
    return kDone;
}

}  // namespace creaseby
