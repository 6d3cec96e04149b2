// SPDX-License-Identifier: GPL-3.0-or-later
// A page as the tables it shows: the cells of each line in their columns. The CSV and HTML writers both take
// the page from here, so no page's layout is written twice.
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "view/page_sheet.h"

namespace creaseby {

struct PageTableCell {
    std::string Text;  // as drawn, blanks around it cut
    Colour TextColour;
};

struct PageRow {
    FontSpec Font;                     // of the row's first cell
    std::vector<PageTableCell> Cells;  // one per column of the block; empty text where the row has nothing
};

// A line of its own (a title, a heading, a sentence) or a table: consecutive lines of one table whose cells
// name their columns, a column of the block for each column that one of its lines fills.
struct PageBlock {
    bool Table = false;
    std::vector<PageRow> Rows;
};

// The page's blocks from the top; lines and cells with nothing but blanks are left out.
std::vector<PageBlock> PageTables(const Page& page);

}  // namespace creaseby
