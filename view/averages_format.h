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

}  // namespace creaseby
