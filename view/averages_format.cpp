#include "view/averages_format.h"

#include <cstdlib>

#include "stats/averages.h"
#include "view/page_geometry.h"
#include "view/page_text.h"

namespace creaseby {

std::string BattingAverageText(const PlayerAverages& a) {
    int32_t completed = a.Innings - a.NotOuts;
    if (completed <= 0) return "-";
    float average = static_cast<float>(a.Runs) / static_cast<float>(completed);
    return Printf("%.2f", static_cast<double>(average));
}

std::string BowlingAverageText(const PlayerAverages& a) {
    if (a.Wickets <= 0) return "-";
    float average = static_cast<float>(a.RunsConceded) / static_cast<float>(a.Wickets);
    return Printf("%.2f", static_cast<double>(average));
}

std::string HighScoreText(const PlayerAverages& a) {
    return Printf("%d", std::abs(a.HighScore)) + (a.HighScore < 0 ? "*" : "");
}

Colour AveragesRowColour(int32_t row) {
    return row % 2 == 0 ? kDarkGreen : kBlack;
}

AveragesRow AveragesRow::Begin(Canvas& canvas, int32_t u, int32_t y, int32_t row, const std::string& name,
                               const char* gap, std::string& text) {
    canvas.SetTextColour(AveragesRowColour(row));
    const std::string number = Printf("%d", row);
    canvas.TextOut(2 * u, y, number);
    canvas.TextOut(6 * u, y, name);
    text += number + "  " + name + gap;
    return AveragesRow(canvas, y, text);
}

void AveragesRow::Add(int32_t x, const std::string& value) {
    canvas_.TextOut(x, y_, value);
    text_ += value + "\t";
}

void AveragesRow::End() {
    if (!text_.empty() && text_.back() == '\t') text_.back() = '\n';
}

}  // namespace creaseby
