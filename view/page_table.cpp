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

struct Run {
    int32_t X;
    const PlacedText* Placed;
    std::string Text;
};

}  // namespace

std::vector<PageBlock> ReadPageTables(const TextCanvas& drawn) {
    // The lines of the page from the top, each with its runs from the left.
    std::map<int32_t, std::vector<Run>> lines;
    for (const PlacedText& p : drawn.Placed()) {
        const int32_t x = p.Column * drawn.Metrics().ColumnWidth;
        lines[p.Y].push_back({x, &p, p.Text});
    }
    std::vector<std::vector<Run>> rows;
    for (auto& [y, runs] : lines) {
        std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.X < b.X; });
        std::vector<Run> merged;
        for (const Run& r : runs) {
            if (!merged.empty()) {
                Run& last = merged.back();
                const int32_t end = last.X + drawn.TextExtent(last.Text).Width;
                if (r.X == end && r.Placed->TextColour == last.Placed->TextColour) {
                    last.Text += r.Text;
                    continue;
                }
            }
            merged.push_back(r);
        }
        std::vector<Run> kept;
        for (Run& r : merged) {
            r.Text = Trim(r.Text);
            if (!r.Text.empty()) kept.push_back(r);
        }
        if (!kept.empty()) rows.push_back(std::move(kept));
    }

    std::vector<PageBlock> blocks;
    for (size_t i = 0; i < rows.size();) {
        if (rows[i].size() == 1) {
            const Run& r = rows[i][0];
            blocks.push_back({false, {{r.Placed->Font, {{r.Text, r.Placed->TextColour}}}}});
            ++i;
            continue;
        }
        size_t end = i;
        while (end < rows.size() && rows[end].size() > 1) ++end;
        std::vector<int32_t> columns;
        for (size_t k = i; k < end; ++k) {
            for (const Run& r : rows[k]) columns.push_back(r.X);
        }
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        PageBlock table{true, {}};
        for (size_t k = i; k < end; ++k) {
            PageRow row{rows[k][0].Placed->Font, std::vector<PageCell>(columns.size())};
            for (const Run& r : rows[k]) {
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
