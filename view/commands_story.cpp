// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that show the story of the last match: its commentary and its two charts.
#include "document/document.h"
#include "platform/prompter.h"
#include "view/page_text.h"
#include "view/view.h"

namespace creaseby {

bool CCreaseby4View::StoryAvailable() {
    if (GetDocument().Match.Story.Status != StoryStatus::NoMatch) return true;
    if (Ports().Prompts) {
        Ports().Prompts->Ask("No match has been played yet. Play a match to see its commentary and charts.",
                             kAppTitle, Buttons::Ok, Icon::Information);
    }
    return false;
}

void CCreaseby4View::OnCommentary(int innings) {
    if (!StoryAvailable()) return;
    const int32_t played = GetDocument().Match.InningsCount;
    if (innings == 0) innings = m_nInningsShown >= 1 ? m_nInningsShown : 1;
    if (innings < 1 || innings > played || innings > 4) {
        if (Ports().Prompts) {
            Ports().Prompts->Ask(Printf("The last match had no innings %d.", innings), kAppTitle, Buttons::Ok,
                                 Icon::Information);
        }
        return;
    }
    m_nCommentaryInnings = innings;
    m_nPage = Commentary;
    Repaint();
}

void CCreaseby4View::OnWormChart() {
    if (!StoryAvailable()) return;
    m_nPage = WormChart;
    Repaint();
}

void CCreaseby4View::OnManhattanChart() {
    if (!StoryAvailable()) return;
    m_nPage = ManhattanChart;
    Repaint();
}

}  // namespace creaseby
