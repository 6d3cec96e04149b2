// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/story_page.h"

#include "document/document.h"
#include "platform/canvas.h"
#include "view/chart.h"
#include "view/commentary.h"
#include "view/page_geometry.h"
#include "view/page_text.h"
#include "view/view.h"

namespace creaseby {

int32_t DrawStoryHeading(Canvas& canvas, const PageGeometry& g, const CCreaseby4Doc& doc, std::string& text) {
    const MatchState& m = doc.Match;
    const std::string heading = TeamNameOf(doc, m.HomeTeam) + " v " + TeamNameOf(doc, m.AwayTeam);
    canvas.TextOut(2 * g.u, g.h, heading);
    text = heading + "\n\n";
    canvas.SelectFont(g.TableFont);
    if (m.Story.Status != StoryStatus::Kept) {
        canvas.TextOut(2 * g.u, 2 * g.h + g.Lines(1.25), kStoryNotKept);
        text += std::string(kStoryNotKept) + "\n";
        return -1;
    }
    return 2 * g.h;
}

int32_t StoryPageLines(CCreaseby4View& view) {
    const CCreaseby4Doc& doc = view.GetDocument();
    const int32_t innings = static_cast<int32_t>(ChartFigures(doc).size());
    switch (view.m_nPage) {
        case Commentary:
            return static_cast<int32_t>(BuildCommentary(doc, view.m_nCommentaryInnings).size()) + 6;
        case WormChart:
            return innings + 36;
        case ManhattanChart:
            return 14 * innings + 10;
        case ForecastPage:
            return ForecastPageLines(view);
        default:
            return 0;
    }
}

}  // namespace creaseby
