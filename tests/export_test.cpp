// SPDX-License-Identifier: GPL-3.0-or-later
// Pages written for other programs: CSV read back with a CSV reader, HTML through a strict checker, SVG as
// XML, names that need escaping, and files that cannot be written.
#include "view/export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/bench.h"
#include "season/season_updates.h"
#include "stats/selection.h"
#include "tests/cli_runner.h"
#include "tests/view_harness.h"
#include "view/chart.h"
#include "view/page_geometry.h"
#include "view/page_text.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;
using testing::ReadWhole;
using testing::ScratchDir;
using testing::SetPlayerName;
using testing::ViewHarness;

std::string Tool(const char* name) {
    return std::string(CREASEBY_SOURCE_DIR) + "/tests/tools/" + name;
}

// Runs one of the Python tools on a file; gives its output, or nothing when it failed.
std::optional<std::string> RunTool(const char* tool, const fs::path& file) {
    const fs::path out = file.string() + ".out";
    const std::string command =
        "python3 '" + Tool(tool) + "' '" + file.string() + "' > '" + out.string() + "'";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    return ReadWhole(out);
}

std::vector<std::vector<std::string>> Records(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t sep; (sep = line.find('\x1f', start)) != std::string::npos; start = sep + 1) {
            fields.push_back(line.substr(start, sep - start));
        }
        fields.push_back(line.substr(start));
        records.push_back(fields);
    }
    return records;
}

struct Season {
    Season() : h(OneDay, 4) {
        LoadBenchSquads(h.Doc(), OneDay, 4);
        h.Doc().Rng.SetFixedSeed(11);
        h.Doc().Rng.Seed();
        EmptyRecordsBookKeepingFile();
    }
    void EmptyRecordsBookKeepingFile() { testing::EmptyRecordsBook(h.Doc().Records); }
    // Plays home against away as Play Match would, and shows the scorecards to the end.
    void Play(int home, int away) {
        int32_t a[kElevenSize], b[kElevenSize];
        FirstElevenSelection(h.Doc(), home, a);
        FirstElevenSelection(h.Doc(), away, b);
        PlayMatch(h.Doc(), home, away, a, b, 1, 1, 20);
        CCreaseby4View& v = h.View();
        v.m_nFirstTeam = home;
        v.m_nSecondTeam = away;
        v.m_nInningsPlayed = h.Doc().Match.InningsCount;
        v.m_bScorecardsAvailable = 1;
        v.m_bNavigationFree = 1;
    }
    ViewHarness h;
    fs::path dir = ScratchDir("export");
};

TEST(CsvExport, EachTablePageReadsBackLineByLineAsItIsDrawn) {
    Season s;
    s.Play(0, 1);
    s.Play(2, 3);
    s.Play(1, 2);
    CCreaseby4View& v = s.h.View();
    struct Case {
        const char* Name;
        CommandResult (CCreaseby4View::*Command)();
    } cases[] = {{"results", &CCreaseby4View::OnShowResultsTable},
                 {"leading", &CCreaseby4View::OnLeadingAverages},
                 {"team", &CCreaseby4View::OnTeamAverages},
                 {"records", &CCreaseby4View::OnOverallRecords}};
    for (const Case& c : cases) {
        (v.*c.Command)();
        TextCanvas page = s.h.Draw();
        const fs::path file = s.dir / (std::string(c.Name) + ".csv");
        ASSERT_TRUE(ExportShownPage(v, file.string())) << c.Name;
        const std::optional<std::string> read = RunTool("read_csv.py", file);
        ASSERT_TRUE(read) << c.Name;
        const auto records = Records(*read);
        // Every record has as many fields, and holds the texts of one drawn line, in order, each of them
        // standing on that line of the page.
        std::vector<std::string> lines;
        for (int32_t row = 0; row < page.RowCount(); ++row) {
            if (!page.Line(row).empty()) lines.push_back(page.Line(row));
        }
        ASSERT_EQ(records.size(), lines.size()) << c.Name;
        for (size_t r = 0; r < records.size(); ++r) {
            EXPECT_EQ(records[r].size(), records[0].size()) << c.Name;
            size_t at = 0;
            int cells = 0;
            for (const std::string& field : records[r]) {
                if (field.empty()) continue;
                ++cells;
                const size_t found = lines[r].find(field, at);
                ASSERT_NE(found, std::string::npos)
                    << c.Name << ": '" << field << "' in '" << lines[r] << "'";
                at = found + field.size();
            }
            EXPECT_GT(cells, 0);
        }
        // Line endings are CR LF, as RFC 4180 has them.
        const std::string raw = ReadWhole(file);
        EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n");
    }
    // A page of the averages table: the figures are cells of their own.
    v.OnLeadingAverages();
    s.h.Draw();
    ASSERT_TRUE(ExportShownPage(v, (s.dir / "lead.csv").string()));
    const auto records = Records(*RunTool("read_csv.py", s.dir / "lead.csv"));
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(records[0][0], "Creaseby Leading Averages");
    fs::remove_all(s.dir);
}

TEST(CsvExport, APageThatIsNotATableIsRefusedAndNothingIsWritten) {
    Season s;
    s.Play(0, 1);
    CCreaseby4View& v = s.h.View();
    v.m_nPage = TeamSheets;
    const fs::path file = s.dir / "sheets.csv";
    EXPECT_FALSE(ExportShownPage(v, file.string()));
    ASSERT_EQ(s.h.prompter.Shown().size(), 1u);
    EXPECT_EQ(
        s.h.prompter.Shown()[0].Text,
        "Only the averages, records, results and forecast pages are tables to write as CSV. Choose a file "
        "ending in .html to write this page.");
    EXPECT_FALSE(fs::exists(file));
    fs::remove_all(s.dir);
}

TEST(HtmlExport, EveryPageAndTheWholeMatchPassTheChecker) {
    Season s;
    s.Play(0, 1);
    CCreaseby4View& v = s.h.View();
    const fs::path match = s.dir / "match.html";
    ASSERT_TRUE(ExportMatch(v, match.string()));
    EXPECT_EQ(RunTool("check_html.py", match), std::optional<std::string>(""));
    const std::string html = ReadWhole(match);
    // The scorecards, the commentary and both charts inline, and the view as it was.
    EXPECT_NE(html.find("first innings, ball by ball"), std::string::npos);
    EXPECT_NE(html.find("Fall of wickets:-"), std::string::npos);
    EXPECT_NE(html.find("<svg"), html.rfind("<svg"));
    EXPECT_EQ(html.find("http://", html.find("<body")),
              html.find("http://www.w3.org/2000/svg", html.find("<body")));
    EXPECT_EQ(v.m_nPage, Welcome);

    struct Case {
        const char* Name;
        void (*Show)(CCreaseby4View&);
    } cases[] = {{"team sheets", [](CCreaseby4View& x) { x.m_nPage = TeamSheets; }},
                 {"scorecard", [](CCreaseby4View& x) { x.OnInnings(2); }},
                 {"commentary", [](CCreaseby4View& x) { x.OnCommentary(1); }},
                 {"worm", [](CCreaseby4View& x) { x.OnWormChart(); }},
                 {"results", [](CCreaseby4View& x) { x.OnShowResultsTable(); }},
                 {"averages", [](CCreaseby4View& x) { x.OnTeamAverages(); }},
                 {"welcome", [](CCreaseby4View& x) { x.m_nPage = Welcome; }}};
    for (const Case& c : cases) {
        c.Show(v);
        const fs::path file = s.dir / "page.html";
        ASSERT_TRUE(ExportShownPage(v, file.string())) << c.Name;
        EXPECT_EQ(RunTool("check_html.py", file), std::optional<std::string>("")) << c.Name;
    }
    // Colours go with their texts: the innings title is blue.
    v.m_bScorecardsAvailable = 1;
    v.OnInnings(1);
    ASSERT_TRUE(ExportShownPage(v, (s.dir / "card.html").string()));
    EXPECT_NE(ReadWhole(s.dir / "card.html")
                  .find("style=\"color:#0000ff\">" + TeamNameOf(s.h.Doc(), s.h.Doc().Match.BattingTeamOf[1]) +
                        " first innings<"),
              std::string::npos);
    fs::remove_all(s.dir);
}

TEST(Export, NamesThatNeedEscapingComeOutRightInEveryFormat) {
    Season s;
    CCreaseby4Doc& doc = s.h.Doc();
    std::snprintf(doc.TeamName[0], sizeof doc.TeamName[0], "%s", "R&B <Rovers>");
    int32_t eleven[kElevenSize];
    FirstElevenSelection(doc, 0, eleven);
    SetPlayerName(doc, 0, eleven[0], "O\"Neil, Jr");
    SetPlayerName(doc, 0, eleven[1], "Zo\xEB Brant");  // Windows-1252, not UTF-8
    SetPlayerName(doc, 0, eleven[2], "<b>&amp;\x01");
    s.Play(0, 1);
    CCreaseby4View& v = s.h.View();

    v.OnTeamAverages();  // team 0's averages: the lowest team that has played
    s.h.Draw();
    ASSERT_TRUE(ExportShownPage(v, (s.dir / "team.csv").string()));
    const std::optional<std::string> csv = RunTool("read_csv.py", s.dir / "team.csv");
    ASSERT_TRUE(csv);
    bool oneil = false, zoe = false, markup = false;
    for (const auto& record : Records(*csv)) {
        for (const std::string& field : record) {
            oneil = oneil || field == "O\"Neil, Jr";
            zoe = zoe || field == "Zo\xC3\xAB Brant";
            markup = markup || field == "<b>&amp;\x01";
        }
    }
    EXPECT_TRUE(oneil);
    EXPECT_TRUE(zoe);
    EXPECT_TRUE(markup);
    EXPECT_NE(csv->find("R&B <Rovers>"), std::string::npos);

    ASSERT_TRUE(ExportMatch(v, (s.dir / "match.html").string()));
    EXPECT_EQ(RunTool("check_html.py", s.dir / "match.html"), std::optional<std::string>(""));
    const std::string html = ReadWhole(s.dir / "match.html");
    EXPECT_NE(html.find("R&amp;B &lt;Rovers&gt;"), std::string::npos);
    EXPECT_NE(html.find("O&quot;Neil, Jr"), std::string::npos);
    EXPECT_NE(html.find("Zo\xC3\xAB Brant"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;&amp;amp;\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(html.find("<Rovers>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);

    ASSERT_TRUE(ExportStoryPage(v, WormChart, 0, (s.dir / "worm.svg").string()));
    const std::optional<std::string> svg = RunTool("svg_shapes.py", s.dir / "worm.svg");
    ASSERT_TRUE(svg);
    EXPECT_NE(svg->find("text R&B <Rovers> first innings\n"), std::string::npos);
    fs::remove_all(s.dir);
}

TEST(Export, APathThatCannotBeWrittenIsToldAndTheEarlierFileStaysWhole) {
    Season s;
    s.Play(0, 1);
    CCreaseby4View& v = s.h.View();
    v.OnShowResultsTable();
    const fs::path missing = s.dir / "no such folder" / "results.csv";
    EXPECT_FALSE(ExportShownPage(v, missing.string()));
    ASSERT_EQ(s.h.prompter.Shown().size(), 1u);
    EXPECT_EQ(s.h.prompter.Shown()[0].Text,
              "The file " + missing.string() +
                  " could not be written. Any earlier file of that name is unchanged.");
    EXPECT_EQ(s.h.prompter.Shown()[0].Caption, "Error");

    // A folder of that name cannot be replaced by the file: it is left with what it held.
    const fs::path taken = s.dir / "taken.html";
    fs::create_directories(taken);
    std::ofstream(taken / "inside.txt") << "kept";
    EXPECT_FALSE(ExportMatch(v, taken.string()));
    EXPECT_EQ(ReadWhole(taken / "inside.txt"), "kept");
    fs::remove_all(s.dir);
}

// The command line writes the Manhattan as SVG; its bars stand where the page's own figures put them.
TEST(ChartCommand, TheSvgParsesAndItsBarsStandWhereTheFiguresPutThem) {
    const fs::path dir = ScratchDir("chart-cli");
    fs::copy_file(fs::path(CREASEBY_SOURCE_DIR) / "data" / "one_day.txt", dir / "one_day.txt");
    const testing::CliRun run = testing::RunCli(dir,
                                                "commentary\n"
                                                "import one_day.txt\n"
                                                "play 0 1 home=first away=first overs=20\n"
                                                "chart manhattan bars.svg\n"
                                                "manhattan\n"
                                                "copy\n"
                                                "export page sheets.csv\n",
                                                "--seed 5");
    // The Manhattan page is no table to write as CSV: that export is not written, and the status says so.
    ASSERT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(
        run.Out.rfind("[creaseby4] No match has been played yet. Play a match to see its commentary and "
                      "charts.\n",
                      0),
        0u);
    // The page text: a heading row and a row per over with the runs of each innings.
    const size_t table = run.Out.find("Over\t");
    ASSERT_NE(table, std::string::npos);
    std::istringstream rows(run.Out.substr(table));
    std::string row;
    std::getline(rows, row);
    std::vector<std::vector<int32_t>> runs(2);
    while (std::getline(rows, row) && !row.empty() && std::isdigit(static_cast<unsigned char>(row[0]))) {
        std::istringstream cells(row);
        std::string cell;
        std::getline(cells, cell, '\t');
        for (int k = 0; k < 2 && std::getline(cells, cell, '\t'); ++k) {
            if (!cell.empty()) runs[k].push_back(std::stoi(cell));
        }
    }
    ASSERT_FALSE(runs[0].empty());

    const std::optional<std::string> shapes = RunTool("svg_shapes.py", dir / "bars.svg");
    ASSERT_TRUE(shapes) << "the SVG does not parse as XML";
    // Worked by hand for this seed's match. The SVG canvas lays out as the screen does (u 8, h 16) and the
    // page starts two lines down. The overs axis runs to 20 (longest innings 20 overs: steps of 5), so an
    // over is 72u * 6 / 120 = 28.8 pixels wide from x = 10u = 80, each bar a pixel inside its over. The
    // biggest over is 14 runs: the runs axis goes to 14 in steps of 2, over the panel's 10 lines (160 px).
    // The first panel's bottom is at 32 + 20 + 32 + 8 + 40 + 160 = 292, the second 14 lines (224 px) lower.
    EXPECT_EQ(runs[0][0], 10);
    EXPECT_EQ(runs[1][0], 9);
    const std::string want[2] = {
        // overs 1 (10 runs), 2 (1), 3 (none, no bar), 4 (9): top = 292 - runs * 160 / 14
        "rect 81 178 26 114 #0072b2\n"
        "rect 109 281 27 11 #0072b2\n"
        "rect 167 190 27 102 #0072b2\n",
        // overs 1 (9 runs), 2 (7), 3 (none), 4 (3): top = 516 - runs * 160 / 14
        "rect 81 414 26 102 #e69f00\n"
        "rect 109 436 27 80 #e69f00\n"
        "rect 167 482 27 34 #e69f00\n",
    };
    const char* fills[2] = {"#0072b2", "#e69f00"};
    for (int k = 0; k < 2; ++k) {
        std::string got;
        size_t bars = 0;
        std::istringstream lines(*shapes);
        std::string line;
        while (std::getline(lines, line)) {
            // The legend's swatches stand at x = 2u; the bars are in the plot.
            if (line.find(fills[k]) == std::string::npos || line.rfind("rect 16 ", 0) == 0) continue;
            if (++bars <= 3) got += line + "\n";
        }
        EXPECT_EQ(got, want[k]) << "innings " << k + 1;
        const auto nonZero = std::count_if(runs[k].begin(), runs[k].end(), [](int32_t r) { return r > 0; });
        EXPECT_EQ(bars, static_cast<size_t>(nonZero)) << "innings " << k + 1;
    }
    // The team sheets are no table: refused, nothing written.
    EXPECT_NE(run.Out.find("[creaseby4] Only the averages, records, results and forecast pages are tables"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "sheets.csv"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace creaseby
