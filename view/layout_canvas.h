// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that only measures: laying out a page on it runs everything the layout decides without drawing.
#pragma once

#include "platform/canvas.h"

namespace creaseby {

// Measures as the text canvas does (a character per column of 8, a line of 16, a 1024 x 768 landscape
// screen); what a page keeps from its layout does not depend on the device it is drawn on.
class LayoutCanvas : public Canvas {
public:
    int32_t DeviceWidth() const override { return 1024; }
    int32_t DeviceHeight() const override { return 768; }
    Rect ClientRect() const override { return {0, 0, 1024, 768}; }
    int32_t DefaultLineHeight() const override { return 16; }
    void SelectFont(const FontSpec&) override {}
    void SelectDefaultFont() override {}
    void SetTextColour(Colour) override {}
    void SetTextAlign(TextAlign) override {}
    void TextOut(int32_t, int32_t, const std::string&) override {}
    TextSize TextExtent(const std::string& text) const override {
        return {static_cast<int32_t>(text.size()) * 8, 16};
    }
    void DrawLine(int32_t, int32_t, int32_t, int32_t, Colour, int32_t) override {}
    void FillRect(const Rect&, Colour) override {}
};

}  // namespace creaseby
