// The forecast page: the table, a bar per team as long as its chance, the page text that Copy gives, and
// when the page may be shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "document/document.h"
#include "forecast/report.h"
#include "platform/scripted.h"
#include "tests/cli_runner.h"
#include "view/export.h"
#include "view/text_canvas.h"
#include "view/view.h"

namespace creaseby {
namespace {

std::shared_ptr<const ForecastReport> SeriesReport() {
    ForecastHeader h;
    h.Kind = ForecastKind::Series;
    h.Teams = {0, 1};
    h.Names = {"Northshire", "Southmoor"};
    h.MatchesLeft = 2;
    h.MatchesTotal = 5;
    h.Seed = 7;
    ForecastTally t(2);
    // Four runs: Northshire wins the series three times, Southmoor once.
    for (int i = 0; i < 3; ++i) AddRun(t, {{3, 2}, {6, 4}, {3, 2}}, true, false);
    AddRun(t, {{2, 3}, {4, 6}, {2, 3}}, true, false);
    return std::make_shared<ForecastReport>(BuildReport(h, t));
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
    std::ifstream in(path, std::ios::binary);
    std::stringstream csv;
    csv << in.rdbuf();
    const std::string text = csv.str();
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
