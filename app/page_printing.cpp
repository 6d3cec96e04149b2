// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_printing.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <vector>

#include "app/qt_canvas.h"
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

    // Laid out once for the printer. Every page is one sheet, except the story's and the forecast, which run
    // as long as the match or the championship: they go on over as many sheets as they need, each cut
    // between two lines.
    Page page;
    {
        QtCanvas device(painter, frame);
        page = view.BuildPage(device, view.ShownPage());
    }
    const int32_t kind = view.m_nPage;
    const bool runsOn =
        kind == Commentary || kind == WormChart || kind == ManhattanChart || kind == ForecastPage;
    std::vector<int32_t> tops = runsOn ? page.SheetTops(printable.height()) : std::vector<int32_t>{0};
    tops.push_back(tops.back() + printable.height());
    for (size_t s = 0; s + 1 < tops.size(); ++s) {
        if (s > 0 && !printer.newPage()) break;
        painter.save();
        painter.setClipRect(
            QRect(0, 0, printable.width(), std::min(tops[s + 1], tops[s] + printable.height()) - tops[s]));
        painter.translate(0, -tops[s]);
        QtCanvas canvas(painter, frame);
        page.Draw(canvas);
        painter.restore();
    }
    return painter.end();
}

}  // namespace creaseby
