// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_canvas.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "app/dialogs/shown_text.h"
#include "app/page_fonts.h"

namespace creaseby {
namespace {

QColor ToQColor(Colour c) {
    return QColor(c.R, c.G, c.B);
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, const DeviceFrame& frame)
    : painter_(painter), frame_(frame), defaultFont_(DefaultDeviceFont(painter.device())) {
    painter_.setFont(defaultFont_);
    painter_.setPen(Qt::black);
}

int32_t QtCanvas::DefaultLineHeight() const {
    return QFontMetrics(defaultFont_, painter_.device()).lineSpacing();
}

void QtCanvas::SelectFont(const FontSpec& font) {
    painter_.setFont(PageFont(font, painter_.device()));
}

void QtCanvas::SelectDefaultFont() {
    painter_.setFont(defaultFont_);
}

void QtCanvas::SetTextColour(Colour colour) {
    painter_.setPen(ToQColor(colour));
}

void QtCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    QString shown = ShownText(text);
    QFontMetrics metrics(painter_.font(), painter_.device());
    int left = align_ == TextAlign::CentreTop ? x - metrics.horizontalAdvance(shown) / 2 : x;
    // The point is the text's top edge; QPainter places text on its baseline.
    painter_.drawText(left, y + metrics.ascent(), shown);
}

TextSize QtCanvas::TextExtent(const std::string& text) const {
    QFontMetrics metrics(painter_.font(), painter_.device());
    return {metrics.horizontalAdvance(ShownText(text)), metrics.height()};
}

void QtCanvas::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) {
    painter_.save();
    painter_.setPen(QPen(ToQColor(colour), width));
    painter_.drawLine(x1, y1, x2, y2);
    painter_.restore();
}

void QtCanvas::FillRect(const Rect& area, Colour colour) {
    painter_.fillRect(QRect(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top),
                      ToQColor(colour));
}

}  // namespace creaseby
