// SPDX-License-Identifier: GPL-3.0-or-later
// A page as data: the page's one layout routine writes it, the screen, the printer and the text canvas draw
// it, and the exports read their tables from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace creaseby {

// One text of the page: where it stands, in which font, colour and alignment, how wide it measured, and the
// column of its table when the page names one (-1: a line of its own, or a table whose columns are where
// its texts stand).
struct SheetText {
    int32_t X = 0, Y = 0;
    std::string Text;
    FontSpec Font;  // empty face: the device's default font
    Colour TextColour;
    TextAlign Align = TextAlign::LeftTop;
    int32_t Width = 0, Height = 0;
    int32_t Column = -1;
    // Where the text starts, after its alignment.
    int32_t Left() const { return Align == TextAlign::CentreTop ? X - Width / 2 : X; }
};

// Lays a page out on the measures of a canvas, keeps every step, and draws them again on request. Fonts
// are selected on the measuring canvas as the page goes, so that text widths are those of the device.
class PageSheet : public Canvas {
public:
    explicit PageSheet(Canvas& measure) : measure_(measure) {}

    int32_t DeviceWidth() const override { return measure_.DeviceWidth(); }
    int32_t DeviceHeight() const override { return measure_.DeviceHeight(); }
    Rect ClientRect() const override { return measure_.ClientRect(); }
    int32_t DefaultLineHeight() const override { return measure_.DefaultLineHeight(); }
    TextSize TextExtent(const std::string& text) const override { return measure_.TextExtent(text); }

    void SelectFont(const FontSpec& font) override;
    void SelectDefaultFont() override;
    void SetTextColour(Colour colour) override;
    void SetTextAlign(TextAlign align) override;
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) override;
    void FillRect(const Rect& area, Colour colour) override;

    // A text that is the cell of a table in the given column, whatever its x.
    void TableCell(int32_t column, int32_t x, int32_t y, const std::string& text);

    // Every step again, in order, on another canvas.
    void Draw(Canvas& canvas) const;

    const std::vector<SheetText>& Texts() const { return texts_; }
    bool HasShapes() const { return shapes_ > 0; }
    // How far down the page its texts and shapes reach.
    int32_t Bottom() const;

private:
    struct Step {
        enum class Kind { Font, DefaultFont, Colour, Align, Text, Line, Fill } What;
        FontSpec Font;
        Colour Ink;
        TextAlign Align = TextAlign::LeftTop;
        Rect Area;
        int32_t Width = 0;
        size_t TextIndex = 0;
    };

    Canvas& measure_;
    std::vector<Step> steps_;
    std::vector<SheetText> texts_;
    size_t shapes_ = 0;
    FontSpec font_;
    Colour colour_;
    TextAlign align_ = TextAlign::LeftTop;
};

}  // namespace creaseby
