// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, and the repaint every command ends with.
#include "document/document.h"
#include "platform/clipboard.h"
#include "platform/repainter.h"
#include "view/match_text.h"
#include "view/view.h"

namespace creaseby {

void CCreaseby4View::OnEditCopy() {
    // While the match's pages can still be shown the whole match is copied, built afresh, and it stays the
    // page text until another records, results or averages page is drawn.
    // The story's pages copy what they show.
    const bool storyPage = m_nPage == Commentary || m_nPage == WormChart || m_nPage == ManhattanChart;
    if (m_bScorecardsAvailable && !storyPage) m_strPageText = BuildMatchText(GetDocument(), *this);
    if (Ports().Clip) Ports().Clip->SetText(m_strPageText);
}

void CCreaseby4View::Repaint() {
    if (!Ports().Repaint) return;
    // What the page's layout decides is kept first, so the paint that follows only draws.
    PreparePage();
    Ports().Repaint->RepaintNow(*this);
}

}  // namespace creaseby
