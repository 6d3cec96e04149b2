// SPDX-License-Identifier: GPL-3.0-or-later
// The commentary page: one innings of the last match, ball by ball.
#include "document/document.h"
#include "platform/canvas.h"
#include "view/commentary.h"
#include "view/page_geometry.h"
#include "view/page_text.h"
#include "view/story_page.h"
#include "view/view.h"

namespace creaseby {

void CCreaseby4View::DrawCommentary(PageSheet& canvas, const PageGeometry& g, int32_t innings) const {
    const CCreaseby4Doc& doc = GetDocument();
    const MatchState& m = doc.Match;
    const int32_t i = innings;
    int32_t y = DrawStoryHeading(canvas, g, doc, canvas.Copy());
    if (y < 0 || i < 1 || i > 4) return;

    std::string title = TeamNameOf(doc, m.BattingTeamOf[i]) +
                        (i <= 2 ? " first innings" : " second innings") + ", ball by ball";
    canvas.SetTextColour(kBlue);
    // The innings' title and its balls are the one column of the page's table.
    canvas.TableCell(0, 2 * g.u, y, title);
    canvas.SetTextColour(kBlack);
    canvas.Copy() += title + "\n";
    y += g.Lines(1.25);

    const int32_t upTo = m_nWatchBalls >= 0 ? m_nWatchBalls : kMaxDeliveries;
    for (const CommentaryLine& line : BuildCommentary(doc, i, upTo)) {
        if (line.OverSummary) canvas.SetTextColour(kBlue);
        canvas.TableCell(0, 2 * g.u, y, line.Text);
        canvas.SetTextColour(kBlack);
        canvas.Copy() += line.Text + "\n";
        y += g.h;
    }
}

}  // namespace creaseby
