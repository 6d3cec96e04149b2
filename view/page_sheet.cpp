// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/page_sheet.h"

#include <algorithm>
#include <map>

namespace creaseby {
namespace {

// Long enough to tell a proportional font from a fixed one, and one size of font from another.
constexpr char kSampleText[] = "Creaseby 0123456789 WMil";

}  // namespace

PageMeasures PageMeasures::Of(Canvas& device) {
    device.SelectDefaultFont();
    return {device.DeviceWidth(), device.DeviceHeight(), device.ClientRect(), device.DefaultLineHeight(),
            device.TextExtent(kSampleText).Width};
}

PageCopy& PageCopy::operator=(const std::string& text) {
    written_ = true;
    pieces_.clear();
    pieces_.push_back({y_, text});
    return *this;
}

PageCopy& PageCopy::operator+=(const std::string& text) {
    written_ = true;
    if (!pieces_.empty() && pieces_.back().Y == y_) {
        pieces_.back().Text += text;
    } else {
        pieces_.push_back({y_, text});
    }
    return *this;
}

bool PageCopy::empty() const {
    return std::all_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.Text.empty(); });
}

char& PageCopy::back() {
    auto last =
        std::find_if(pieces_.rbegin(), pieces_.rend(), [](const Piece& p) { return !p.Text.empty(); });
    return last->Text.back();
}

std::string PageCopy::Text() const {
    std::string text;
    for (const Piece& p : pieces_) text += p.Text;
    return text;
}

std::string PageCopy::TextOfLine(int32_t y) const {
    std::string text;
    for (const Piece& p : pieces_) {
        if (p.Y == y) text += p.Text;
    }
    return text;
}

std::vector<PageLine> Page::Lines() const {
    std::map<int32_t, std::vector<const SheetText*>> byY;
    for (const SheetText& t : texts_) byY[t.Y].push_back(&t);
    std::vector<PageLine> lines;
    for (auto& [y, texts] : byY) {
        PageLine line{y, true, texts[0]->TableNumber, {}, copy_.TextOfLine(y)};
        for (const SheetText* t : texts) {
            for (const auto& cell : t->Cells) line.Table = line.Table && cell.first >= 0;
        }
        if (line.Table) {
            for (const SheetText* t : texts) {
                for (const auto& [column, text] : t->Cells)
                    line.Cells.push_back({column, text, t->Font, t->TextColour});
            }
            std::stable_sort(line.Cells.begin(), line.Cells.end(),
                             [](const PageCell& a, const PageCell& b) { return a.Column < b.Column; });
        } else {
            std::stable_sort(texts.begin(), texts.end(),
                             [](const SheetText* a, const SheetText* b) { return a->Left() < b->Left(); });
            PageCell joined{-1, "", texts[0]->Font, texts[0]->TextColour};
            for (const SheetText* t : texts) joined.Text += t->Text;
            line.Cells.push_back(std::move(joined));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int32_t Page::Bottom() const {
    int32_t bottom = 0;
    for (const SheetText& t : texts_) bottom = std::max(bottom, t.Y + t.Height);
    for (const Extent& s : shapes_) bottom = std::max(bottom, s.Bottom);
    return bottom;
}

std::vector<int32_t> Page::SheetTops(int32_t sheetHeight) const {
    std::vector<int32_t> lineTops;
    for (const SheetText& t : texts_) lineTops.push_back(t.Y);
    std::sort(lineTops.begin(), lineTops.end());
    lineTops.erase(std::unique(lineTops.begin(), lineTops.end()), lineTops.end());
    auto crossed = [&](int32_t y) {
        return std::any_of(shapes_.begin(), shapes_.end(),
                           [y](const Extent& s) { return s.Top < y && y < s.Bottom; });
    };
    std::vector<int32_t> tops{0};
    const int32_t bottom = Bottom();
    const int32_t height = std::max(1, sheetHeight);
    while (tops.back() + height < bottom) {
        const int32_t from = tops.back(), to = from + height;
        int32_t cut = to;
        for (auto y = std::upper_bound(lineTops.begin(), lineTops.end(), to); y != lineTops.begin();) {
            --y;
            if (*y <= from) break;
            if (!crossed(*y)) {
                cut = *y;
                break;
            }
        }
        tops.push_back(cut);
    }
    return tops;
}

void Page::Draw(Canvas& canvas) const {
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

PageSheet::PageSheet(Canvas& measure) : measure_(measure) {
    page_.measures_ = PageMeasures::Of(measure);
}

void PageSheet::SelectFont(const FontSpec& font) {
    measure_.SelectFont(font);
    font_ = font;
    page_.steps_.push_back({Page::Step::Kind::Font, font, {}, {}, {}, 0, 0});
}

void PageSheet::SelectDefaultFont() {
    measure_.SelectDefaultFont();
    font_ = FontSpec{};
    page_.steps_.push_back({Page::Step::Kind::DefaultFont, {}, {}, {}, {}, 0, 0});
}

void PageSheet::SetTextColour(Colour colour) {
    colour_ = colour;
    page_.steps_.push_back({Page::Step::Kind::Colour, {}, colour, {}, {}, 0, 0});
}

void PageSheet::SetTextAlign(TextAlign align) {
    align_ = align;
    page_.steps_.push_back({Page::Step::Kind::Align, {}, {}, align, {}, 0, 0});
}

void PageSheet::TextOut(int32_t x, int32_t y, const std::string& text) {
    Put(x, y, text, {{-1, text}});
}

void PageSheet::TableCell(int32_t column, int32_t x, int32_t y, const std::string& text) {
    Put(x, y, text, {{column, text}});
}

void PageSheet::TableCells(int32_t x, int32_t y, const std::vector<std::pair<int32_t, std::string>>& cells) {
    std::string text;
    for (const auto& cell : cells) text += cell.second;
    Put(x, y, std::move(text), cells);
}

void PageSheet::Put(int32_t x, int32_t y, std::string text,
                    std::vector<std::pair<int32_t, std::string>> cells) {
    const TextSize size = measure_.TextExtent(text);
    page_.copy_.y_ = y;
    page_.texts_.push_back(
        {x, y, std::move(text), font_, colour_, align_, size.Width, size.Height, std::move(cells)});
    page_.steps_.push_back({Page::Step::Kind::Text, {}, {}, {}, {}, 0, page_.texts_.size() - 1});
}

void PageSheet::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) {
    page_.shapes_.push_back({std::min(y1, y2), std::max(y1, y2) + width});
    page_.steps_.push_back({Page::Step::Kind::Line, {}, colour, {}, {x1, y1, x2, y2}, width, 0});
}

void PageSheet::FillRect(const Rect& area, Colour colour) {
    page_.shapes_.push_back({area.Top, area.Bottom});
    page_.steps_.push_back({Page::Step::Kind::Fill, {}, colour, {}, area, 0, 0});
}

}  // namespace creaseby
