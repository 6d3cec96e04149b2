// SPDX-License-Identifier: GPL-3.0-or-later
// The worm and Manhattan pages of the last match.
#include "document/document.h"
#include "view/chart.h"
#include "view/page_geometry.h"
#include "view/story_page.h"
#include "view/view.h"

namespace creaseby {

void CCreaseby4View::DrawWormChart(PageSheet& canvas, const PageGeometry& g) const {
    const int32_t y = DrawStoryHeading(canvas, g, GetDocument(), canvas.Copy());
    if (y >= 0) DrawWorm(canvas, g, GetDocument(), y, canvas.Copy());
}

void CCreaseby4View::DrawManhattanChart(PageSheet& canvas, const PageGeometry& g) const {
    const int32_t y = DrawStoryHeading(canvas, g, GetDocument(), canvas.Copy());
    if (y >= 0) DrawManhattan(canvas, g, GetDocument(), y, canvas.Copy());
}

}  // namespace creaseby
