// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that lays pages out on a character grid: one column per column unit, one row per line height.
// The command-line shell prints it; the page tests ask it what landed where, in which colour and font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace creaseby {

// Fixed metrics of the grid. The defaults are a landscape screen 1024 x 768 with a 16-unit default font, so
// the view's column unit is 8: column = x / 8 and row = y / 16. Every font measures ColumnWidth per
// character, so a text extent is its number of characters times ColumnWidth.
struct TextCanvasMetrics {
    int32_t DeviceWidth = 1024;
    int32_t DeviceHeight = 768;
    int32_t ColumnWidth = 8;
    int32_t RowHeight = 16;  // also the default font's line height
    Rect Client{0, 0, 1024, 768};
};

struct PlacedText {
    int32_t X = 0, Y = 0;         // as given to TextOut
    int32_t Column = 0, Row = 0;  // grid cell of the first character (after alignment)
    std::string Text;
    Colour TextColour;
    FontSpec Font;  // empty face: the device's default font
    TextAlign Align = TextAlign::LeftTop;
};

// A line or a filled rectangle, as drawn; the grid shows neither, so charts are checked through these.
struct PlacedShape {
    enum class Kind { Line, FilledRect } ShapeKind = Kind::Line;
    Rect Area;  // a line runs from (Left, Top) to (Right, Bottom)
    Colour ShapeColour;
    int32_t Width = 0;  // lines only
    friend bool operator==(const PlacedShape&, const PlacedShape&) = default;
};

class TextCanvas : public Canvas {
public:
    TextCanvas() = default;
    explicit TextCanvas(const TextCanvasMetrics& metrics) : metrics_(metrics) {}

    int32_t DeviceWidth() const override { return metrics_.DeviceWidth; }
    int32_t DeviceHeight() const override { return metrics_.DeviceHeight; }
    Rect ClientRect() const override { return metrics_.Client; }
    int32_t DefaultLineHeight() const override { return metrics_.RowHeight; }
    void SelectFont(const FontSpec& font) override { font_ = font; }
    void SelectDefaultFont() override { font_ = FontSpec{}; }
    void SetTextColour(Colour colour) override { colour_ = colour; }
    void SetTextAlign(TextAlign align) override { align_ = align; }
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    TextSize TextExtent(const std::string& text) const override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) override {
        shapes_.push_back({PlacedShape::Kind::Line, {x1, y1, x2, y2}, colour, width});
    }
    void FillRect(const Rect& area, Colour colour) override {
        shapes_.push_back({PlacedShape::Kind::FilledRect, area, colour, 0});
    }

    // Forgets everything drawn and goes back to the default font, black, left-top alignment.
    void Clear();

    // The page, one line per grid row down to the last row written, trailing blanks cut. With colour,
    // text other than black is wrapped in ANSI colour sequences.
    std::string Render(bool colour) const;

    // What each TextOut call put down, in drawing order.
    const std::vector<PlacedText>& Placed() const { return placed_; }
    // What each DrawLine and FillRect call put down, in drawing order.
    const std::vector<PlacedShape>& Shapes() const { return shapes_; }
    // The first TextOut of exactly this text, or null.
    const PlacedText* Find(const std::string& text) const;
    // One grid row as plain text (trailing blanks cut); "" beyond the last row.
    std::string Line(int32_t row) const;
    // The colour of the character in a cell (black when empty).
    Colour ColourAt(int32_t column, int32_t row) const;
    int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }

    const TextCanvasMetrics& Metrics() const { return metrics_; }

private:
    struct Cell {
        std::string Char;  // empty: nothing written
        Colour CellColour;
    };
    const Cell* CellAt(int32_t column, int32_t row) const;
    std::string RenderRow(const std::vector<Cell>& row, bool colour) const;

    TextCanvasMetrics metrics_;
    FontSpec font_;
    Colour colour_;
    TextAlign align_ = TextAlign::LeftTop;
    std::vector<std::vector<Cell>> rows_;
    std::vector<PlacedText> placed_;
    std::vector<PlacedShape> shapes_;
};

}  // namespace creaseby
