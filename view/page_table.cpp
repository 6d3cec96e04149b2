// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/page_table.h"

#include <algorithm>

namespace creaseby {
namespace {

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The line's cells with their blanks cut, empty ones left out.
PageLine Trimmed(PageLine line) {
    std::vector<PageCell> cells;
    for (PageCell& c : line.Cells) {
        c.Text = Trim(c.Text);
        if (!c.Text.empty()) cells.push_back(std::move(c));
    }
    line.Cells = std::move(cells);
    return line;
}

}  // namespace

std::vector<PageBlock> PageTables(const Page& page) {
    std::vector<PageLine> lines;
    for (PageLine& line : page.Lines()) {
        PageLine kept = Trimmed(std::move(line));
        if (!kept.Cells.empty()) lines.push_back(std::move(kept));
    }

    std::vector<PageBlock> blocks;
    for (size_t i = 0; i < lines.size();) {
        if (!lines[i].Table) {
            const PageCell& c = lines[i].Cells[0];
            blocks.push_back({false, {{c.Font, {{c.Text, c.TextColour}}}}});
            ++i;
            continue;
        }
        size_t end = i;
        while (end < lines.size() && lines[end].Table && lines[end].TableNumber == lines[i].TableNumber)
            ++end;
        std::vector<int32_t> columns;
        for (size_t k = i; k < end; ++k) {
            for (const PageCell& c : lines[k].Cells) columns.push_back(c.Column);
        }
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        PageBlock table{true, {}};
        for (size_t k = i; k < end; ++k) {
            PageRow row{lines[k].Cells[0].Font, std::vector<PageTableCell>(columns.size())};
            for (const PageCell& c : lines[k].Cells) {
                const size_t at =
                    std::lower_bound(columns.begin(), columns.end(), c.Column) - columns.begin();
                PageTableCell& cell = row.Cells[at];
                cell.Text += cell.Text.empty() ? c.Text : " " + c.Text;
                cell.TextColour = c.TextColour;
            }
            table.Rows.push_back(std::move(row));
        }
        blocks.push_back(std::move(table));
        i = end;
    }
    return blocks;
}

}  // namespace creaseby
