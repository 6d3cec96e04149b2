// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas of the desktop program: QPainter on the screen, a printer or print preview.
#pragma once

#include <QFont>

#include "platform/canvas.h"

class QPainter;

namespace creaseby {

// What the device tells the page: its printable size in device units and the view's client rectangle.
struct DeviceFrame {
    int32_t Width = 0;
    int32_t Height = 0;
    Rect Client;
};

class QtCanvas : public Canvas {
public:
    QtCanvas(QPainter& painter, const DeviceFrame& frame);

    int32_t DeviceWidth() const override { return frame_.Width; }
    int32_t DeviceHeight() const override { return frame_.Height; }
    Rect ClientRect() const override { return frame_.Client; }
    int32_t DefaultLineHeight() const override;
    void SelectFont(const FontSpec& font) override;
    void SelectDefaultFont() override;
    void SetTextColour(Colour colour) override;
    void SetTextAlign(TextAlign align) override { align_ = align; }
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    TextSize TextExtent(const std::string& text) const override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) override;
    void FillRect(const Rect& area, Colour colour) override;

private:
    QPainter& painter_;
    DeviceFrame frame_;
    QFont defaultFont_;
    TextAlign align_ = TextAlign::LeftTop;
};

}  // namespace creaseby
