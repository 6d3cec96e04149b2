// SPDX-License-Identifier: GPL-3.0-or-later
// Continue and the four Innings commands: revealing the innings of the match just played.
#include "view/view.h"

namespace creaseby {

void CCreaseby4View::OnContinue() {
    if (!m_bScorecardsAvailable || m_nInningsShown >= m_nInningsPlayed) return;
    m_nInningsShown += 1;
    // From the story's pages too, so that Continue always shows the innings it reveals.
    if (m_nPage == TeamSheets || m_nPage == Commentary || m_nPage == WormChart || m_nPage == ManhattanChart)
        m_nPage = Scorecard;
    Repaint();
}

void CCreaseby4View::OnInnings(int innings) {
    if (!m_bScorecardsAvailable || innings < 1 || innings > 4) return;
    // The first innings is always there; the second and third need that many played, the fourth all four.
    bool played = innings == 1 || (innings == 4 ? m_nInningsPlayed == 4 : m_nInningsPlayed >= innings);
    if (!played) return;
    m_nPage = Scorecard;
    m_nInningsShown = innings;
    Repaint();
}

}  // namespace creaseby
