// A drawn page read back as the tables it shows: the text runs of each line in their columns. The CSV and
// HTML writers both take the page from here, so no page's layout is written twice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "view/text_canvas.h"

namespace creaseby {

struct PageCell {
    std::string Text;  // as drawn, blanks around it cut
    Colour TextColour;
};

struct PageRow {
    FontSpec Font;                // of the row's first run
    std::vector<PageCell> Cells;  // one per column of the block; empty text where the row has nothing
};

// A line of its own (a title, a heading, a sentence) or a table: consecutive lines of more than one run,
// whose columns are the distinct x positions of their runs.
struct PageBlock {
    bool Table = false;
    std::vector<PageRow> Rows;
};

// Runs that touch on a line (one drawn where the one before it ended, in the same colour) are one cell, so
// "17" followed by ".3" reads 17.3.
std::vector<PageBlock> ReadPageTables(const TextCanvas& drawn);

}  // namespace creaseby
