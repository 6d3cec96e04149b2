#include "view/render_page.h"

#include "view/view.h"

namespace creaseby {

std::string RenderPage(CCreaseby4View& view, bool colour, const TextCanvasMetrics& metrics) {
    TextCanvas canvas(metrics);
    view.OnDraw(canvas);
    return canvas.Render(colour);
}

}  // namespace creaseby
