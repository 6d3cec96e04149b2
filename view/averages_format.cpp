// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/averages_format.h"

#include <cstdlib>

#include "tables/averages.h"
#include "view/page_geometry.h"
#include "view/page_text.h"

namespace creaseby {

std::string BattingAverageText(const PlayerAverages& a) {
    const int64_t completed = int64_t{a.Innings} - a.NotOuts;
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
    const int64_t score = a.HighScore < 0 ? -int64_t{a.HighScore} : a.HighScore;
    return Printf("%lld", static_cast<long long>(score)) + (a.HighScore < 0 ? "*" : "");
}

Colour AveragesRowColour(int32_t row) {
    return row % 2 == 0 ? kDarkGreen : kBlack;
}

AveragesRow AveragesRow::Begin(PageSheet& sheet, int32_t u, int32_t y, int32_t row, const std::string& name,
                               const char* gap, PageCopy& text) {
    sheet.SetTextColour(AveragesRowColour(row));
    const std::string number = Printf("%d", row);
    sheet.TableCell(kRowNumberColumn, 2 * u, y, number);
    sheet.TableCell(kNameColumn, 6 * u, y, name);
    text += number + "  " + name + gap;
    return AveragesRow(sheet, y, text);
}

void AveragesRow::Add(int32_t x, const std::string& value) {
    sheet_.TableCell(column_++, x, y_, value);
    text_ += value + "\t";
}

void AveragesRow::End() {
    if (!text_.empty() && text_.back() == '\t') text_.back() = '\n';
}

namespace {

std::string Number(int32_t value) {
    return Printf("%d", value);
}

// Hands each value with its column to put: the five fixed ones, then the rest (the first of them only
// outside one-day cricket).
template <typename Put>
void PutInColumns(const AveragesColumns& c, bool oneDay, const std::string (&fixed)[5],
                  const std::string* rest, int32_t restCount, Put put) {
    for (int32_t i = 0; i < 5; ++i) put(c.Fixed[i], fixed[i]);
    int32_t x = c.Rest;
    for (int32_t i = oneDay ? 1 : 0; i < restCount; ++i) {
        put(x, rest[i]);
        if (i < restCount - 1) x += c.Steps[i];
    }
}

}  // namespace

void DrawBattingHeadings(PageSheet& sheet, int32_t u, int32_t y, const char* name, const AveragesColumns& c,
                         bool oneDay) {
    sheet.TableCell(kNameColumn, 6 * u, y, name);
    const std::string rest[] = {"200+", "100s", "50s", "Ave"};
    int32_t column = kFirstFigureColumn;
    PutInColumns(c, oneDay, {"Mat", "Inns", "N/O", "Runs", "H/S"}, rest, 4,
                 [&](int32_t x, const std::string& text) { sheet.TableCell(column++, x, y, text); });
}

void AddBattingFigures(AveragesRow& row, const PlayerAverages& a, const AveragesColumns& c, bool oneDay) {
    const std::string rest[] = {Number(a.DoubleHundreds), Number(a.Hundreds), Number(a.Fifties),
                                BattingAverageText(a)};
    PutInColumns(
        c, oneDay,
        {Number(a.MatchCount), Number(a.Innings), Number(a.NotOuts), Number(a.Runs), HighScoreText(a)}, rest,
        4, [&](int32_t x, const std::string& value) { row.Add(x, value); });
}

void DrawBowlingHeadings(PageSheet& sheet, int32_t u, int32_t y, const char* name, const AveragesColumns& c,
                         bool oneDay) {
    sheet.TableCell(kNameColumn, 6 * u, y, name);
    const std::string rest[] = {"10W", oneDay ? "4W" : "5W", "Ave"};
    int32_t column = kFirstFigureColumn;
    PutInColumns(c, oneDay, {"Ovs", "Mdns", "Runs", "Wkts", "Best"}, rest, 3,
                 [&](int32_t x, const std::string& text) { sheet.TableCell(column++, x, y, text); });
}

void AddBowlingFigures(AveragesRow& row, const PlayerAverages& a, const AveragesColumns& c, bool oneDay) {
    const std::string rest[] = {Number(a.TenWicketMatches), Number(a.Hauls), BowlingAverageText(a)};
    PutInColumns(c, oneDay,
                 {Number(a.OversBowled), Number(a.Maidens), Number(a.RunsConceded), Number(a.Wickets),
                  Printf("%d-%d", a.BestWickets, a.BestRuns)},
                 rest, 3, [&](int32_t x, const std::string& value) { row.Add(x, value); });
}

}  // namespace creaseby
