// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/text_canvas.h"

#include "document/characters.h"

namespace creaseby {
namespace {

// Cells are found by rounding down, also left of the page, so a centred text keeps its shape.
int32_t FloorDiv(int32_t a, int32_t b) {
    int32_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::string AnsiColour(Colour c) {
    if (c == Colour{0, 0, 0}) return "\x1b[0m";
    if (c == Colour{0, 0, 255}) return "\x1b[34m";
    if (c == Colour{255, 0, 0}) return "\x1b[31m";
    if (c == Colour{0, 100, 0}) return "\x1b[32m";
    return "\x1b[38;2;" + std::to_string(c.R) + ";" + std::to_string(c.G) + ";" + std::to_string(c.B) + "m";
}

}  // namespace

void TextCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    std::vector<std::string> chars = SplitCharacters(text);
    int32_t width = metrics_.ColumnWidth > 0 ? metrics_.ColumnWidth : 1;
    int32_t height = metrics_.RowHeight > 0 ? metrics_.RowHeight : 1;
    int32_t startX = x;
    if (align_ == TextAlign::CentreTop) startX = x - TextExtent(text).Width / 2;
    int32_t column = FloorDiv(startX, width);
    int32_t row = FloorDiv(y, height);
    placed_.push_back({x, y, column, row, text, colour_, font_, align_});
    if (row < 0) return;
    if (rows_.size() <= static_cast<size_t>(row)) rows_.resize(static_cast<size_t>(row) + 1);
    std::vector<Cell>& cells = rows_[static_cast<size_t>(row)];
    for (size_t i = 0; i < chars.size(); ++i) {
        int32_t c = column + static_cast<int32_t>(i);
        if (c < 0) continue;
        if (cells.size() <= static_cast<size_t>(c)) cells.resize(static_cast<size_t>(c) + 1);
        cells[static_cast<size_t>(c)] = {chars[i], colour_};
    }
}

TextSize TextCanvas::TextExtent(const std::string& text) const {
    auto count = static_cast<int32_t>(SplitCharacters(text).size());
    return {count * metrics_.ColumnWidth, metrics_.RowHeight};
}

void TextCanvas::Clear() {
    font_ = FontSpec{};
    colour_ = Colour{};
    align_ = TextAlign::LeftTop;
    rows_.clear();
    placed_.clear();
    shapes_.clear();
}

std::string TextCanvas::RenderRow(const std::vector<Cell>& row, bool colour) const {
    size_t end = row.size();
    while (end > 0 && (row[end - 1].Char.empty() || row[end - 1].Char == " ")) --end;
    std::string line;
    Colour current{};
    for (size_t i = 0; i < end; ++i) {
        const Cell& cell = row[i];
        Colour wanted = cell.Char.empty() ? current : cell.CellColour;
        if (colour && !(wanted == current)) {
            line += AnsiColour(wanted);
            current = wanted;
        }
        line += cell.Char.empty() ? " " : cell.Char;
    }
    if (colour && !(current == Colour{})) line += AnsiColour(Colour{});
    return line;
}

std::string TextCanvas::Render(bool colour) const {
    std::string page;
    for (const auto& row : rows_) page += RenderRow(row, colour) + "\n";
    return page;
}

const PlacedText* TextCanvas::Find(const std::string& text) const {
    for (const auto& p : placed_) {
        if (p.Text == text) return &p;
    }
    return nullptr;
}

const TextCanvas::Cell* TextCanvas::CellAt(int32_t column, int32_t row) const {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size() || column < 0) return nullptr;
    const auto& cells = rows_[static_cast<size_t>(row)];
    if (static_cast<size_t>(column) >= cells.size() || cells[static_cast<size_t>(column)].Char.empty()) {
        return nullptr;
    }
    return &cells[static_cast<size_t>(column)];
}

std::string TextCanvas::Line(int32_t row) const {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return "";
    return RenderRow(rows_[static_cast<size_t>(row)], false);
}

Colour TextCanvas::ColourAt(int32_t column, int32_t row) const {
    const Cell* cell = CellAt(column, row);
    return cell ? cell->CellColour : Colour{};
}

}  // namespace creaseby
