// SPDX-License-Identifier: GPL-3.0-or-later
// How the averages pages write a value: averages in single precision to two places, "-" without a divisor.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"

namespace creaseby {

struct PlayerAverages;

std::string BattingAverageText(const PlayerAverages& a);
std::string BowlingAverageText(const PlayerAverages& a);
// The highest score, with "*" when it was not out.
std::string HighScoreText(const PlayerAverages& a);
// Rows 1, 3, 5... black, rows 2, 4, 6... dark green.
Colour AveragesRowColour(int32_t row);

// One row or heading of an averages table: each value drawn at its x and written to the clipboard text
// followed by a tab, the last one by a line feed.
class AveragesRow {
public:
    AveragesRow(Canvas& canvas, int32_t y, std::string& text) : canvas_(canvas), y_(y), text_(text) {}
    // Starts a player's row: its colour, the row number at 2u and the name at 6u, and in the text the number,
    // two blanks, the name and gap.
    static AveragesRow Begin(Canvas& canvas, int32_t u, int32_t y, int32_t row, const std::string& name,
                             const char* gap, std::string& text);
    void Add(int32_t x, const std::string& value);
    // Ends the row's text: the last tab becomes a line feed.
    void End();

private:
    Canvas& canvas_;
    int32_t y_;
    std::string& text_;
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
void DrawBattingHeadings(Canvas& canvas, int32_t y, const AveragesColumns& c, bool oneDay);
void AddBattingFigures(AveragesRow& row, const PlayerAverages& a, const AveragesColumns& c, bool oneDay);
void DrawBowlingHeadings(Canvas& canvas, int32_t y, const AveragesColumns& c, bool oneDay);
void AddBowlingFigures(AveragesRow& row, const PlayerAverages& a, const AveragesColumns& c, bool oneDay);

}  // namespace creaseby
