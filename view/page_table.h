// SPDX-License-Identifier: GPL-3.0-or-later
// A page's sheet as the tables it shows: the texts of each line in their columns. The CSV and HTML writers
// both take the page from here, so no page's layout is written twice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "view/page_sheet.h"

namespace creaseby {

struct PageCell {
    std::string Text;  // as drawn, blanks around it cut
    Colour TextColour;
};

struct PageRow {
    FontSpec Font;                // of the row's first run
    std::vector<PageCell> Cells;  // one per column of the block; empty text where the row has nothing
};

// A line of its own (a title, a heading, a sentence) or a table. A table is consecutive lines whose texts
// name their columns, or else consecutive lines of more than one text, whose columns are the distinct
// columns of a character grid (columnWidth wide) that their texts start in. Either way a column that no
// line of the table fills is left out.
struct PageBlock {
    bool Table = false;
    std::vector<PageRow> Rows;
};

// Texts that touch on a line (one drawn where the one before it ended, in the same colour) are one cell,
// so "17" followed by ".3" reads 17.3.
std::vector<PageBlock> ReadPageTables(const PageSheet& sheet, int32_t columnWidth);

}  // namespace creaseby
