// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/svg_canvas.h"

#include <algorithm>

#include "document/characters.h"
#include "view/markup_text.h"

namespace creaseby {
namespace {

std::string Hex(Colour c) {
    return HexColour(c.R, c.G, c.B);
}

std::string Number(int32_t n) {
    return std::to_string(n);
}

}  // namespace

int32_t SvgCanvas::FontPixels() const {
    // A font's height is its cell height. The Courier the pages ask for is laid out one column a character,
    // and a monospace face that size is about that wide; the others' type is four fifths of the cell.
    if (font_.Face.empty()) return std::max(1, metrics_.LineHeight * 4 / 5);
    return std::max(1, font_.Face == "Courier" ? font_.Height : font_.Height * 4 / 5);
}

std::string SvgCanvas::FontFamily() const {
    if (font_.Face == "Courier") return "'Courier New', Courier, monospace";
    if (font_.Face.empty()) return "sans-serif";
    std::string family = "'";
    family += EscapeMarkup(font_.Face);
    family += "', serif";
    return family;
}

void SvgCanvas::Extend(int32_t x, int32_t y) {
    right_ = std::max(right_, x);
    bottom_ = std::max(bottom_, y);
}

TextSize SvgCanvas::TextExtent(const std::string& text) const {
    // Monospace type is six tenths of its size wide; the others a little narrower on average.
    const int32_t size = FontPixels();
    const int32_t per = font_.Face == "Courier" ? size * 6 : size * 5;
    const auto count = static_cast<int32_t>(SplitCharacters(text).size());
    return {count * per / 10, font_.Face.empty() ? metrics_.LineHeight : font_.Height};
}

void SvgCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    const int32_t size = FontPixels();
    const TextSize extent = TextExtent(text);
    const bool centred = align_ == TextAlign::CentreTop;
    // TextOut's point is the top of the text; SVG places its baseline.
    body_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y + size) + "\" font-family=\"" + FontFamily() +
             "\" font-size=\"" + Number(size) + "\"";
    if (font_.Italic) body_ += " font-style=\"italic\"";
    if (font_.Weight >= 700) body_ += " font-weight=\"bold\"";
    if (centred) body_ += " text-anchor=\"middle\"";
    body_ += " fill=\"" + Hex(colour_) + "\" xml:space=\"preserve\">" + EscapeMarkup(text) + "</text>\n";
    Extend(centred ? x + extent.Width / 2 : x + extent.Width, y + extent.Height);
}

void SvgCanvas::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) {
    body_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" +
             Number(y2) + "\" stroke=\"" + Hex(colour) + "\" stroke-width=\"" + Number(std::max(1, width)) +
             "\" stroke-linecap=\"round\"/>\n";
    Extend(std::max(x1, x2) + width, std::max(y1, y2) + width);
}

void SvgCanvas::FillRect(const Rect& area, Colour colour) {
    const int32_t left = std::min(area.Left, area.Right), right = std::max(area.Left, area.Right);
    const int32_t top = std::min(area.Top, area.Bottom), bottom = std::max(area.Top, area.Bottom);
    body_ += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(right - left) +
             "\" height=\"" + Number(bottom - top) + "\" fill=\"" + Hex(colour) + "\"/>\n";
    Extend(right, bottom);
}

std::string SvgCanvas::Element() const {
    const std::string w = Number(right_ + metrics_.Margin), h = Number(bottom_ + metrics_.Margin);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\">\n<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" +
           h + "\" fill=\"#ffffff\"/>\n" + body_ + "</svg>\n";
}

std::string SvgCanvas::Document() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Element();
}

}  // namespace creaseby
