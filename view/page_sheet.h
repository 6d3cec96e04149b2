// SPDX-License-Identifier: GPL-3.0-or-later
// A page as data: the page's one layout routine writes it once for a device's measures, and the screen, the
// printer, the scroll height and the exports all read the value it leaves.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace creaseby {

// What a page's layout takes from its device: the printable size, the client rectangle, the default font's
// line height, and the width of a sample text in the default font, which tells devices of one size apart
// by their fonts. A page kept for one device is drawn as it stands on any device of equal measures.
struct PageMeasures {
    int32_t Width = 0, Height = 0;
    Rect Client;
    int32_t LineHeight = 0;
    int32_t SampleWidth = 0;
    // The device's measures; selects its default font.
    static PageMeasures Of(Canvas& device);
    friend bool operator==(const PageMeasures&, const PageMeasures&) = default;
};

// One cell of a page's line: the column of its table (-1: a line of its own, not a table's), its text, font
// and colour.
struct PageCell {
    int32_t Column = -1;
    std::string Text;
    FontSpec Font;  // empty face: the device's default font
    Colour TextColour;
};

// The texts that stand at one y, from the left. A line whose every text names its column is a row of a
// table, a cell per named column; any other line is one cell, its texts joined.
struct PageLine {
    int32_t Y = 0;
    bool Table = false;
    int32_t TableNumber = 0;  // lines of one table share it
    std::vector<PageCell> Cells;
    std::string Copy;  // the line's part of the page's Copy text
};

// One text of the page as drawn: where it stands, in which font, colour and alignment, how wide it measured,
// and the cells it holds (a table's cells may be drawn as one text, so that the picture stays as it is).
struct SheetText {
    int32_t X = 0, Y = 0;
    std::string Text;
    FontSpec Font;
    Colour TextColour;
    TextAlign Align = TextAlign::LeftTop;
    int32_t Width = 0, Height = 0;
    // Column and text of each cell; one cell of column -1 for a text that names none.
    std::vector<std::pair<int32_t, std::string>> Cells;
    int32_t TableNumber = 0;
    // Where the text starts, after its alignment.
    int32_t Left() const { return Align == TextAlign::CentreTop ? X - Width / 2 : X; }
};

// The Copy command's text of a page, written beside its lines: each piece belongs to the line of the text
// drawn last. A page that never writes it leaves the text of the page before as the Copy text.
class PageCopy {
public:
    PageCopy& operator=(const std::string& text);  // the page's Copy text starts afresh with this
    PageCopy& operator+=(const std::string& text);
    PageCopy& operator+=(char c) { return *this += std::string(1, c); }
    void clear() { *this = ""; }
    bool empty() const;
    char& back();
    bool Written() const { return written_; }
    std::string Text() const;
    // What belongs to the line at y.
    std::string TextOfLine(int32_t y) const;

private:
    friend class PageSheet;
    struct Piece {
        int32_t Y;
        std::string Text;
    };
    std::vector<Piece> pieces_;
    bool written_ = false;
    int32_t y_ = 0;  // the line of the text drawn last
};

// A page laid out for a device: every drawing step in order, its texts, its shapes and its Copy text.
class Page {
public:
    const PageMeasures& Measures() const { return measures_; }
    const std::vector<SheetText>& Texts() const { return texts_; }
    const PageCopy& Copy() const { return copy_; }
    // The page's lines from the top.
    std::vector<PageLine> Lines() const;
    bool HasShapes() const { return !shapes_.empty(); }
    // How far down the page its texts and shapes reach.
    int32_t Bottom() const;
    // Every step again, in order, on a device.
    void Draw(Canvas& canvas) const;
    // Where the sheets of a page printed on sheets of the given height begin: the first at 0, each next one
    // at the top of the last line that starts on the sheet before and would not end there, unless a shape
    // stands across that y (then the line before it), and at the sheet's end when no line allows a cut.
    std::vector<int32_t> SheetTops(int32_t sheetHeight) const;

private:
    friend class PageSheet;
    struct Step {
        enum class Kind { Font, DefaultFont, Colour, Align, Text, Line, Fill } What;
        FontSpec Font;
        Colour Ink;
        TextAlign Align = TextAlign::LeftTop;
        Rect Area;
        int32_t Width = 0;
        size_t TextIndex = 0;
    };
    // The area a line or filled rectangle covers, top to bottom.
    struct Extent {
        int32_t Top, Bottom;
    };

    PageMeasures measures_;
    std::vector<Step> steps_;
    std::vector<SheetText> texts_;
    std::vector<Extent> shapes_;
    PageCopy copy_;
};

// Lays a page out on the measures of a device, keeping every step. Fonts are selected on the measuring
// device as the page goes, so that text widths are those of the device.
class PageSheet : public Canvas {
public:
    explicit PageSheet(Canvas& measure);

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
    // Cells of a table drawn as one text, their texts joined: each cell keeps its column.
    void TableCells(int32_t x, int32_t y, const std::vector<std::pair<int32_t, std::string>>& cells);
    // The cells that follow are another table's, even on the next line.
    void StartTable() { ++table_; }
    // The page's Copy text, written as the page goes.
    PageCopy& Copy() { return page_.copy_; }

    const Page& Laid() const { return page_; }
    Page Take() { return std::move(page_); }

private:
    void Put(int32_t x, int32_t y, std::string text, std::vector<std::pair<int32_t, std::string>> cells);

    Canvas& measure_;
    Page page_;
    FontSpec font_;
    Colour colour_;
    TextAlign align_ = TextAlign::LeftTop;
    int32_t table_ = 0;
};

}  // namespace creaseby
