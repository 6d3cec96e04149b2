// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/story_page.h"

#include "document/document.h"
#include "platform/canvas.h"
#include "view/page_geometry.h"
#include "view/page_sheet.h"
#include "view/page_text.h"

namespace creaseby {

int32_t DrawStoryHeading(Canvas& canvas, const PageGeometry& g, const CCreaseby4Doc& doc, PageCopy& text) {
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

}  // namespace creaseby
