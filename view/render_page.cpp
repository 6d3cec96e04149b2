// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/render_page.h"

#include "view/view.h"

namespace creaseby {

// Draws the view on a new text canvas each call, so nothing carries over from an earlier drawing;
// PrepareAndRenderPage runs PreparePage first, hence its non-const view.
std::string RenderPage(const CCreaseby4View& view, bool colour, const TextCanvasMetrics& metrics) {
    TextCanvas canvas(metrics);
    view.OnDraw(canvas);
    return canvas.Render(colour);
}

std::string PrepareAndRenderPage(CCreaseby4View& view, bool colour, const TextCanvasMetrics& metrics) {
    view.PreparePage();
    return RenderPage(view, colour, metrics);
}

}  // namespace creaseby
