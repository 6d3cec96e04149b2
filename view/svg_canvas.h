// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that writes what is drawn on it as SVG: the charts on their own, or inline in an HTML page.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"

namespace creaseby {

// A landscape device, so the pages lay out with their screen column unit of 8, wide enough that the table
// font (width / 128) comes out at 13 pixels, about one column per character.
struct SvgCanvasMetrics {
    int32_t DeviceWidth = 1664;
    int32_t DeviceHeight = 1200;
    int32_t LineHeight = 16;  // the default font's line height
    int32_t Margin = 16;      // left beyond what was drawn, on the right and at the bottom
};

class SvgCanvas : public Canvas {
public:
    SvgCanvas() = default;
    explicit SvgCanvas(const SvgCanvasMetrics& metrics) : metrics_(metrics) {}

    int32_t DeviceWidth() const override { return metrics_.DeviceWidth; }
    int32_t DeviceHeight() const override { return metrics_.DeviceHeight; }
    Rect ClientRect() const override { return {0, 0, metrics_.DeviceWidth, metrics_.DeviceHeight}; }
    int32_t DefaultLineHeight() const override { return metrics_.LineHeight; }
    void SelectFont(const FontSpec& font) override { font_ = font; }
    void SelectDefaultFont() override { font_ = FontSpec{}; }
    void SetTextColour(Colour colour) override { colour_ = colour; }
    void SetTextAlign(TextAlign align) override { align_ = align; }
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    TextSize TextExtent(const std::string& text) const override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) override;
    void FillRect(const Rect& area, Colour colour) override;

    // The <svg> element, sized to what was drawn.
    std::string Element() const;
    // A whole SVG file: the XML declaration and the element.
    std::string Document() const;

private:
    void Extend(int32_t x, int32_t y);
    // Font size in pixels and family of the selected font.
    int32_t FontPixels() const;
    std::string FontFamily() const;

    SvgCanvasMetrics metrics_;
    FontSpec font_;
    Colour colour_;
    TextAlign align_ = TextAlign::LeftTop;
    std::string body_;
    int32_t right_ = 0, bottom_ = 0;
};

}  // namespace creaseby
