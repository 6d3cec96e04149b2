// SPDX-License-Identifier: GPL-3.0-or-later
// Continue and the four Innings commands: revealing the innings of the match just played.
#include "view/command_refusals.h"
#include "view/view.h"

namespace creaseby {

CommandResult CCreaseby4View::OnContinue() {
    if (!m_bScorecardsAvailable) return NoScorecards(*this);
    if (m_nInningsShown >= m_nInningsPlayed) return MatchOver();
    m_nInningsShown += 1;
    // From the story's pages too, so that Continue always shows the innings it reveals.
    if (m_nPage == TeamSheets || m_nPage == Commentary || m_nPage == WormChart || m_nPage == ManhattanChart)
        m_nPage = Scorecard;
    Repaint();
    return kDone;
}

CommandResult CCreaseby4View::OnInnings(int innings) {
    if (!m_bScorecardsAvailable) return NoScorecards(*this);
    if (innings < 1 || innings > 4) return InningsNotPlayed(innings);
    // The first innings is always there; the second and third need that many played, the fourth all four.
    bool played = innings == 1 || (innings == 4 ? m_nInningsPlayed == 4 : m_nInningsPlayed >= innings);
    if (!played) return InningsNotPlayed(innings);
    m_nPage = Scorecard;
    m_nInningsShown = innings;
    Repaint();
    return kDone;
}

}  // namespace creaseby
