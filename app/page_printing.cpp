#include "app/page_printing.h"

#include <QPainter>
#include <QPrinter>

#include "app/qt_canvas.h"
#include "view/view.h"

namespace creaseby {

bool PrintCurrentPage(CCreaseby4View& view, QPrinter& printer, const Rect& client) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The painter's origin is the top left of the printable area, whose size is the device's.
    QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    QtCanvas canvas(painter, {printable.width(), printable.height(), client});
    view.OnDraw(canvas);
    return painter.end();
}

}  // namespace creaseby
