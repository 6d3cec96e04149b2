// SPDX-License-Identifier: GPL-3.0-or-later
// How the averages pages write a value: averages in single precision to two places, "-" without a divisor.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "view/page_sheet.h"

namespace creaseby {

struct PlayerAverages;

std::string BattingAverageText(const PlayerAverages& a);
std::string BowlingAverageText(const PlayerAverages& a);
// The highest score, with "*" when it was not out.
std::string HighScoreText(const PlayerAverages& a);
// Rows 1, 3, 5... black, rows 2, 4, 6... dark green.
Colour AveragesRowColour(int32_t row);

// Columns of an averages table: the row number, the name, then the figures.
inline constexpr int32_t kRowNumberColumn = 0;
inline constexpr int32_t kNameColumn = 1;
inline constexpr int32_t kFirstFigureColumn = 2;

// One row of an averages table: each value drawn at its x, in the table's next column, and written to the
// clipboard text followed by a tab, the last one by a line feed.
class AveragesRow {
public:
    AveragesRow(PageSheet& sheet, int32_t y, PageCopy& text) : sheet_(sheet), y_(y), text_(text) {}
    // Starts a player's row: its colour, the row number at 2u and the name at 6u, and in the text the number,
    // two blanks, the name and gap.
    static AveragesRow Begin(PageSheet& sheet, int32_t u, int32_t y, int32_t row, const std::string& name,
                             const char* gap, PageCopy& text);
    void Add(int32_t x, const std::string& value);
    // Ends the row's text: the last tab becomes a line feed.
    void End();

private:
    PageSheet& sheet_;
    int32_t y_;
    PageCopy& text_;
    int32_t column_ = kFirstFigureColumn;
};

// Where an averages table puts its columns: the five that every form has, then the rest one after another,
// each Steps[i] after the one before it. The first of the rest (200+ or 10W) is left out in one-day
// cricket, and the others then start where it would have stood.
struct AveragesColumns {
    int32_t Fixed[5];
    int32_t Rest;
    int32_t Steps[3];
};

// The column headings from Mat or Ovs on, and a player's figures under them.
// The heading's name column ("Player", "Bowler             Team") at 6u, then the figures' headings.
void DrawBattingHeadings(PageSheet& sheet, int32_t u, int32_t y, const char* name, const AveragesColumns& c,
                         bool oneDay);
void AddBattingFigures(AveragesRow& row, const PlayerAverages& a, const AveragesColumns& c, bool oneDay);
void DrawBowlingHeadings(PageSheet& sheet, int32_t u, int32_t y, const char* name, const AveragesColumns& c,
                         bool oneDay);
void AddBowlingFigures(AveragesRow& row, const PlayerAverages& a, const AveragesColumns& c, bool oneDay);

}  // namespace creaseby
