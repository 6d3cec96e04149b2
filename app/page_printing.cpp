// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_printing.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "app/qt_canvas.h"
#include "view/story_page.h"
#include "view/view.h"

namespace creaseby {

bool PrintCurrentPage(CCreaseby4View& view, QPrinter& printer, const Rect& client) {
    // Printing keeps what the page's layout decides, as a repaint does.
    view.PreparePage();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The painter's origin is the top left of the printable area, whose size is the device's.
    QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    const DeviceFrame frame{printable.width(), printable.height(), client};

    // Every page is one sheet, except the story's, which run as long as the match: they go on over as many
    // sheets as they need, each cut between two lines of the commentary's body.
    const int lines = StoryPageLines(view);
    int h = 1;
    {
        QtCanvas probe(painter, frame);
        h = std::max(1, static_cast<int>(probe.DefaultLineHeight()));
    }
    const int top = 2 * h + static_cast<int>(1.25 * h);  // where the body's lines start
    const int height = lines * h;
    const int sheet = printable.height();
    int from = 0;
    do {
        int to = from + sheet;
        if (to < height) {
            const int cut = top + (to - top) / h * h;
            if (cut > from) to = cut;
        }
        if (from > 0 && !printer.newPage()) break;
        painter.save();
        painter.setClipRect(QRect(0, 0, printable.width(), to - from));
        painter.translate(0, -from);
        QtCanvas canvas(painter, frame);
        view.OnDraw(canvas);
        painter.restore();
        from = to;
    } while (from < height);
    return painter.end();
}

}  // namespace creaseby
