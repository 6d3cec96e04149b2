// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/page_sheet.h"

#include <algorithm>

namespace creaseby {

void PageSheet::SelectFont(const FontSpec& font) {
    measure_.SelectFont(font);
    font_ = font;
    steps_.push_back({Step::Kind::Font, font, {}, {}, {}, 0, 0});
}

void PageSheet::SelectDefaultFont() {
    measure_.SelectDefaultFont();
    font_ = FontSpec{};
    steps_.push_back({Step::Kind::DefaultFont, {}, {}, {}, {}, 0, 0});
}

void PageSheet::SetTextColour(Colour colour) {
    colour_ = colour;
    steps_.push_back({Step::Kind::Colour, {}, colour, {}, {}, 0, 0});
}

void PageSheet::SetTextAlign(TextAlign align) {
    align_ = align;
    steps_.push_back({Step::Kind::Align, {}, {}, align, {}, 0, 0});
}

void PageSheet::TextOut(int32_t x, int32_t y, const std::string& text) {
    TableCell(-1, x, y, text);
}

void PageSheet::TableCell(int32_t column, int32_t x, int32_t y, const std::string& text) {
    const TextSize size = measure_.TextExtent(text);
    texts_.push_back({x, y, text, font_, colour_, align_, size.Width, size.Height, column});
    steps_.push_back({Step::Kind::Text, {}, {}, {}, {}, 0, texts_.size() - 1});
}

void PageSheet::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) {
    ++shapes_;
    steps_.push_back({Step::Kind::Line, {}, colour, {}, {x1, y1, x2, y2}, width, 0});
}

void PageSheet::FillRect(const Rect& area, Colour colour) {
    ++shapes_;
    steps_.push_back({Step::Kind::Fill, {}, colour, {}, area, 0, 0});
}

int32_t PageSheet::Bottom() const {
    int32_t bottom = 0;
    for (const SheetText& t : texts_) bottom = std::max(bottom, t.Y + t.Height);
    for (const Step& s : steps_) {
        if (s.What == Step::Kind::Line) bottom = std::max({bottom, s.Area.Top + s.Width, s.Area.Bottom + s.Width});
        if (s.What == Step::Kind::Fill) bottom = std::max(bottom, s.Area.Bottom);
    }
    return bottom;
}

void PageSheet::Draw(Canvas& canvas) const {
    for (const Step& s : steps_) {
        switch (s.What) {
            case Step::Kind::Font:
                canvas.SelectFont(s.Font);
                break;
            case Step::Kind::DefaultFont:
                canvas.SelectDefaultFont();
                break;
            case Step::Kind::Colour:
                canvas.SetTextColour(s.Ink);
                break;
            case Step::Kind::Align:
                canvas.SetTextAlign(s.Align);
                break;
            case Step::Kind::Text: {
                const SheetText& t = texts_[s.TextIndex];
                canvas.TextOut(t.X, t.Y, t.Text);
                break;
            }
            case Step::Kind::Line:
                canvas.DrawLine(s.Area.Left, s.Area.Top, s.Area.Right, s.Area.Bottom, s.Ink, s.Width);
                break;
            case Step::Kind::Fill:
                canvas.FillRect(s.Area, s.Ink);
                break;
        }
    }
}

}  // namespace creaseby
