// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/page_table.h"

#include <algorithm>
#include <map>

namespace creaseby {
namespace {

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int32_t FloorDiv(int32_t a, int32_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

struct Run {
    int32_t X;    // the start of its grid column, or the column the page named
    int32_t End;  // where the text ends, for joining the next one
    const SheetText* Placed;
    std::string Text;
};

struct Line {
    bool NamedColumns = false;
    std::vector<Run> Runs;
};

// The line's texts from the left, touching ones of one colour joined, blanks cut, empty ones left out.
Line ReadLine(std::vector<const SheetText*> texts, int32_t columnWidth) {
    Line line;
    line.NamedColumns =
        std::all_of(texts.begin(), texts.end(), [](const SheetText* t) { return t->Column >= 0; });
    std::vector<Run> runs;
    for (const SheetText* t : texts) {
        const int32_t x = line.NamedColumns ? t->Column : FloorDiv(t->Left(), columnWidth) * columnWidth;
        runs.push_back({x, x + t->Width, t, t->Text});
    }
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.X < b.X; });
    std::vector<Run> merged;
    for (const Run& r : runs) {
        if (!line.NamedColumns && !merged.empty()) {
            Run& last = merged.back();
            if (r.X == last.End && r.Placed->TextColour == last.Placed->TextColour) {
                last.Text += r.Text;
                last.End += r.Placed->Width;
                continue;
            }
        }
        merged.push_back(r);
    }
    for (Run& r : merged) {
        r.Text = Trim(r.Text);
        if (!r.Text.empty()) line.Runs.push_back(r);
    }
    return line;
}

bool IsTableLine(const Line& line) {
    return line.NamedColumns || line.Runs.size() > 1;
}

}  // namespace

std::vector<PageBlock> ReadPageTables(const PageSheet& sheet, int32_t columnWidth) {
    // The lines of the page from the top, each with its texts in the order they were laid out.
    std::map<int32_t, std::vector<const SheetText*>> byY;
    for (const SheetText& t : sheet.Texts()) byY[t.Y].push_back(&t);
    std::vector<Line> lines;
    for (auto& [y, texts] : byY) {
        Line line = ReadLine(texts, columnWidth);
        if (!line.Runs.empty()) lines.push_back(std::move(line));
    }

    std::vector<PageBlock> blocks;
    for (size_t i = 0; i < lines.size();) {
        if (!IsTableLine(lines[i])) {
            const Run& r = lines[i].Runs[0];
            blocks.push_back({false, {{r.Placed->Font, {{r.Text, r.Placed->TextColour}}}}});
            ++i;
            continue;
        }
        // A table goes on while its lines are tables of the same kind.
        const bool named = lines[i].NamedColumns;
        size_t end = i;
        while (end < lines.size() && IsTableLine(lines[end]) && lines[end].NamedColumns == named) ++end;
        std::vector<int32_t> columns;
        for (size_t k = i; k < end; ++k) {
            for (const Run& r : lines[k].Runs) columns.push_back(r.X);
        }
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        PageBlock table{true, {}};
        for (size_t k = i; k < end; ++k) {
            PageRow row{lines[k].Runs[0].Placed->Font, std::vector<PageCell>(columns.size())};
            for (const Run& r : lines[k].Runs) {
                const size_t c = std::lower_bound(columns.begin(), columns.end(), r.X) - columns.begin();
                PageCell& cell = row.Cells[c];
                cell.Text += cell.Text.empty() ? r.Text : " " + r.Text;
                cell.TextColour = r.Placed->TextColour;
            }
            table.Rows.push_back(std::move(row));
        }
        blocks.push_back(std::move(table));
        i = end;
    }
    return blocks;
}

}  // namespace creaseby
