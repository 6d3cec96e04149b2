// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast page: the table, a bar per team as long as its chance, the page text that Copy gives, and
// when the page may be shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "forecast/report.h"
#include "forecast/tally.h"
#include "platform/scripted.h"
#include "tests/cli_runner.h"
#include "tests/forecast_reports.h"
#include "view/export.h"
#include "view/story_page.h"
#include "view/text_canvas.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::SeriesReport;

// A championship of n teams over n runs: in run k the teams finish in an order turned k places, so every
// team finishes in every place once.
std::shared_ptr<const ForecastReport> ChampionshipReport(int teams) {
    ForecastHeader h;
    h.Kind = ForecastKind::Championship;
    for (int t = 0; t < teams; ++t) {
        h.Teams.push_back(t);
        h.Names.push_back("Team " + std::to_string(t + 1));
    }
    h.MatchesLeft = 3;
    h.MatchesTotal = teams * (teams - 1) / 2;
    h.Seed = 7;
    ForecastTally tally(teams);
    for (int k = 0; k < teams; ++k) {
        RunOutcome run;
        for (int t = 0; t < teams; ++t) {
            run.Key.push_back((t + k) % teams);
            run.Points.push_back(t);
            run.Wins.push_back(t);
        }
        AddRun(tally, run, false, false);
    }
    return std::make_shared<ForecastReport>(BuildReport(h, tally));
}

// The page text's lines from the first "Finishing place" heading on.
std::vector<std::vector<std::string>> PlaceBlocksText(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    size_t at = text.find("Finishing place");
    while (at != std::string::npos && at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::vector<std::string> cells;
        std::string line = text.substr(at, end - at);
        for (size_t from = 0;;) {
            size_t tab = line.find('\t', from);
            cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        rows.push_back(cells);
        at = end + 1;
    }
    return rows;
}

class ForecastPageTest : public ::testing::Test {
protected:
    std::unique_ptr<CCreaseby4Doc> doc_ = std::make_unique<CCreaseby4Doc>(nullptr, 1u);
    ScriptedClipboard clip_;
    ViewPorts Ports() {
        ViewPorts p;
        p.Clip = &clip_;
        return p;
    }
};

TEST_F(ForecastPageTest, DrawsTheTableAndABarForEachTeam) {
    CCreaseby4View view(*doc_, Ports());
    view.ShowForecast(SeriesReport());
    ASSERT_EQ(view.m_nPage, ForecastPage);
    view.PreparePage();  // as the repaint after the command would
    TextCanvas canvas;
    view.OnDraw(canvas);
    EXPECT_EQ(canvas.Line(1), "  Series forecast: Northshire v Southmoor, 2 of 5 matches still to play");
    EXPECT_EQ(canvas.Line(2), "  4 runs, base seed 7");
    // Rows at y = 2h + 1.25h = 52 (row 3), then one per team.
    EXPECT_EQ(canvas.Line(3), "  Team                    Chance   +/-     Points  5%    95%    Wins");
    EXPECT_EQ(canvas.Line(4), "  Northshire              75.0%    21.65   5.5     4     6      2.8");
    EXPECT_EQ(canvas.Line(5), "  Southmoor               25.0%    21.65   4.5     4     6      2.2");
    const PlacedText* heading = canvas.Find("Team");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->TextColour, (Colour{0, 0, 255}));

    // Bars start at column 26 and a certainty would be 40 columns long.
    std::vector<PlacedShape> bars, lines;
    for (const PlacedShape& s : canvas.Shapes())
        (s.ShapeKind == PlacedShape::Kind::FilledRect ? bars : lines).push_back(s);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].Area.Left, 208);
    EXPECT_EQ(bars[0].Area.Right, 208 + 240);
    EXPECT_EQ(bars[1].Area.Right, 208 + 80);
    // Each bar stands beside its label, as tall as the table's text.
    int32_t labelY = -1;
    for (const PlacedText& t : canvas.Placed())
        if (t.Text == "Northshire") labelY = t.Y;  // the chart's label comes after the table's
    EXPECT_EQ(bars[0].Area.Top, labelY);
    EXPECT_EQ(bars[0].Area.Bottom - bars[0].Area.Top, 8);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Area.Left, 208);
    EXPECT_EQ(lines[0].Area.Right, 208);
    EXPECT_NE(canvas.Find("Chance of winning"), nullptr);
    EXPECT_NE(canvas.Find("3-2"), nullptr);

    view.OnEditCopy();
    EXPECT_EQ(clip_.Text().substr(0, clip_.Text().find("\n\nChance")),
              "Series forecast: Northshire v Southmoor, 2 of 5 matches still to play\n4 runs, base seed 7\n\n"
              "Team\tChance\t+/-\tPoints\t5%\t95%\tWins\n"
              "Northshire\t75.0%\t21.65\t5.5\t4\t6\t2.8\n"
              "Southmoor\t25.0%\t21.65\t4.5\t4\t6\t2.2");
}

// The chart's chances stand beside bars of different lengths, yet in a table they are one column.
TEST_F(ForecastPageTest, ExportedAsCsvEachChanceIsInTheColumnBesideItsTeam) {
    CCreaseby4View view(*doc_, Ports());
    view.ShowForecast(SeriesReport());
    const std::filesystem::path dir = testing::ScratchDir("forecast-csv");
    const std::string path = (dir / "forecast.csv").string();
    ASSERT_TRUE(ExportShownPage(view, path));
    const std::string text = testing::ReadWhole(path);
    EXPECT_NE(text.find("Team,Chance,+/-,Points,5%,95%,Wins\r\n"
                        "Northshire,75.0%,21.65,5.5,4,6,2.8\r\n"
                        "Southmoor,25.0%,21.65,4.5,4,6,2.2\r\n"
                        "Chance of winning,,,,,,\r\n"
                        "Northshire,75.0%,,,,,\r\n"
                        "Southmoor,25.0%,,,,,\r\n"),
              std::string::npos)
        << text;
    std::filesystem::remove_all(dir);
}

TEST_F(ForecastPageTest, AChampionshipShowsEveryPlaceInBlocksAsWideAsThePage) {
    // Seven place columns fit beside the names on the page; 8 teams need two blocks and 25 teams four.
    struct Case {
        int Teams;
        std::vector<std::pair<int, int>> Blocks;  // first and last place of each block
    } cases[] = {{8, {{1, 7}, {8, 8}}}, {25, {{1, 7}, {8, 14}, {15, 21}, {22, 25}}}};
    for (const Case& c : cases) {
        CCreaseby4View view(*doc_, Ports());
        view.ShowForecast(ChampionshipReport(c.Teams));
        view.PreparePage();  // as the repaint after the command would
        TextCanvas canvas;
        view.OnDraw(canvas);
        view.OnEditCopy();
        const auto rows = PlaceBlocksText(clip_.Text());

        std::vector<std::pair<int, int>> blocks;
        std::vector<double> totals(c.Teams, 0.0);
        int rowsSeen = 0;
        for (const auto& row : rows) {
            if (row.empty() || row[0].empty()) continue;
            if (row[0] == "Finishing place") {
                blocks.emplace_back(std::stoi(row[1]), std::stoi(row.back()));
                continue;
            }
            ASSERT_EQ(row[0].rfind("Team ", 0), 0u) << row[0];
            const int team = std::stoi(row[0].substr(5)) - 1;
            for (size_t i = 1; i < row.size(); ++i) totals[team] += std::stod(row[i]);
            ++rowsSeen;
        }
        EXPECT_EQ(blocks, c.Blocks) << c.Teams << " teams";
        EXPECT_EQ(rowsSeen, c.Teams * static_cast<int>(c.Blocks.size()));
        // Every team finishes somewhere: its places add up to the whole.
        for (int t = 0; t < c.Teams; ++t) EXPECT_NEAR(totals[t], 100.0, 0.5) << "team " << t + 1;

        // On the page each block's place numbers stand in the same columns, from column 26 in steps of 8.
        std::vector<int32_t> headings;
        for (const PlacedText& t : canvas.Placed())
            if (t.Text == "Finishing place") headings.push_back(t.Y);
        ASSERT_EQ(headings.size(), c.Blocks.size());
        auto columnOf = [&](const std::string& text, int32_t y) {
            for (const PlacedText& t : canvas.Placed())
                if (t.Text == text && t.Y == y) return t.X / 8;
            return -1;
        };
        EXPECT_EQ(columnOf("1", headings[0]), 26);
        EXPECT_EQ(columnOf("7", headings[0]), 74);
        EXPECT_EQ(columnOf("8", headings[1]), 26);
        EXPECT_EQ(canvas.Find("Finishing place")->TextColour, (Colour{0, 0, 255}));
        // The page runs as long as its blocks need: a screen makes room for all of its lines.
        int32_t lowest = 0;
        for (const PlacedText& t : canvas.Placed()) lowest = std::max(lowest, t.Y);
        EXPECT_EQ(view.PreparedPage().Bottom(), lowest + 16) << c.Teams << " teams";
    }
}

TEST_F(ForecastPageTest, WaitsWhileAMatchIsBeingRevealed) {
    CCreaseby4View view(*doc_, Ports());
    view.m_nPage = TeamSheets;
    view.m_bNavigationFree = 0;
    view.m_bScorecardsAvailable = 1;
    view.ShowForecast(SeriesReport());
    EXPECT_EQ(view.m_nPage, TeamSheets);
    EXPECT_EQ(view.m_bScorecardsAvailable, 1);
}

}  // namespace
}  // namespace creaseby
