// SPDX-License-Identifier: GPL-3.0-or-later
// The results table in ranking order, and below it the current series.
#include <cstring>
#include <type_traits>

#include "document/document.h"
#include "platform/canvas.h"
#include "view/page_geometry.h"
#include "view/page_text.h"
#include "view/view.h"

namespace creaseby {
namespace {

// Names shorter than seven characters take an extra tab so the numbers line up in a spreadsheet.
std::string NameTabs(const std::string& name) {
    return name.size() < 7 ? "\t\t\t" : "\t\t";
}

// Writes the lines of a results table, each value on the page in the table's next column and, with a tab
// after it, in the page text.
class ResultsWriter {
public:
    ResultsWriter(PageSheet& sheet, const PageGeometry& g, PageCopy& text, int32_t y)
        : sheet_(sheet), g_(g), text_(text), y(y) {}

    void Text(int32_t at, const std::string& shown) { sheet_.TableCell(column++, at, y, shown); }
    void Heading(int32_t at, const char* label) {
        sheet_.TableCell(column++, at, y, label);
        text_ += std::string(label) + "\t";
    }
    // Losses and series totals are worked in 64 bits: a count may be as large as a file can hold.
    void Number(int32_t at, int64_t value) {
        const std::string shown = Printf("%lld", static_cast<long long>(value));
        sheet_.TableCell(column++, at, y, shown);
        text_ += shown + "\t";
    }
    // Played, Won, Lost, Drawn and Tied, in headings or figures: the first at x, which is left at the last.
    template <typename Value>
    void Outcomes(Value played, Value won, Value lost, Value drawn, Value tied) {
        const int32_t u = g_.u;
        auto put = [&](int32_t at, Value v) {
            if constexpr (std::is_same_v<Value, const char*>) {
                Heading(at, v);
            } else {
                Number(at, v);
            }
        };
        put(x, played);
        put(x += 9 * u, won);
        put(x += 7 * u, lost);
        put(x += 7 * u, drawn);
        put(x += 8 * u, tied);
    }

private:
    PageSheet& sheet_;
    const PageGeometry& g_;
    PageCopy& text_;

public:
    int32_t y;           // the line being written
    int32_t x = 0;       // where Outcomes starts, and where it left off
    int32_t column = 0;  // the table column of the next value
};

// The main table's columns: the row number (under the heading Team), the team, then the figures.
constexpr int32_t kFirstFigureColumn = 2;

// The series table only adds something when more than the two series sides have played, or a side has
// played outside this series; a championship has no series.
bool SeriesTableAddsSomething(const Standings& s) {
    int32_t teamsPlayed = 0;
    bool playedOutsideSeries = false;
    for (int32_t t = 0; t < kMaxTeams; ++t) {
        if (s.Played[t] > 0) ++teamsPlayed;
        if (s.PlayedSeries[t] > 0 && s.PlayedSeries[t] != s.Played[t]) playedOutsideSeries = true;
    }
    return !s.ChampionshipInProgress && (teamsPlayed > 2 || playedOutsideSeries);
}

void DrawHeadings(const PageGeometry& g, ResultsWriter& out, PageCopy& text, int32_t matchType) {
    const int32_t u = g.u;
    out.column = 0;
    out.Text(2 * u, "Team");
    text += "Team\t\t\t";
    out.x = 2 * u + g.At(23.5);
    out.column = kFirstFigureColumn;
    out.Outcomes<const char*>("Played", "Won", "Lost", "Drawn", "Tied");
    out.x += 7 * u;
    if (matchType == FirstClass) {
        out.Heading(out.x, "Bat");
        out.Heading(out.x += 6 * u, "Bowl");
        out.x += 7 * u;
    }
    out.Heading(out.x, "Total");
    if (matchType == OneDay) out.Heading(out.x += 9 * u, "Net RR");
    text += "\n";
}

void DrawTeamRows(const CCreaseby4Doc& doc, const PageGeometry& g, ResultsWriter& out, PageCopy& text) {
    const Standings& s = doc.Results;
    const int32_t u = g.u;
    // Highest ranking key first: the order is ascending, so it is read from its end.
    int32_t row = 0;
    for (int32_t k = kMaxTeams - 1; k >= 0; --k) {
        int32_t t = s.ResultsOrder[k];
        if (!IsTeamIndex(t) || s.Played[t] <= 0) continue;
        ++row;
        out.y += g.h;
        out.column = 0;
        out.Text(2 * u, Printf("%d", row));
        std::string name = TeamNameOf(doc, t);
        out.x = 2 * u + g.At(3.5);
        out.Text(out.x, name);
        text += Printf("%d", row) + "  " + name + NameTabs(name);
        out.x += 20 * u;
        out.Outcomes<int64_t>(s.Played[t], s.Won[t], int64_t{s.Played[t]} - s.Won[t] - s.Drawn[t] - s.Tied[t],
                              s.Drawn[t], s.Tied[t]);
        if (doc.MatchType == FirstClass) {
            out.Number(out.x += 7 * u, s.BonusPoints[t].Batting);
            out.Number(out.x += 6 * u, s.BonusPoints[t].Bowling);
        }
        out.Number(out.x += 7 * u, s.Points[t]);
        if (doc.MatchType == OneDay) {
            double rate = s.RunRate[t].NetRunRate;
            // A blank stands where a negative rate has its minus sign, so the columns line up.
            std::string shown = Printf(rate < 0 ? "%.2f" : " %.2f", rate);
            out.Text(out.x += 9 * u, shown);
            text += shown;
        }
        text += "\n";
    }
}

void DrawCurrentSeries(PageSheet& canvas, const CCreaseby4Doc& doc, const PageGeometry& g, ResultsWriter& out,
                       PageCopy& text) {
    const Standings& s = doc.Results;
    const int32_t u = g.u;
    text += "\n";
    out.y += g.Lines(1.25);
    canvas.SetTextColour(kBlue);
    canvas.TextOut(2 * u, out.y, "Current series");
    text += "Current series\nTeam\t\t\tP\tW\tL\tD\tT\tTotal\n";
    canvas.SetTextColour(kBlack);
    for (int32_t t = kMaxTeams - 1; t >= 0; --t) {
        if (s.PlayedSeries[t] <= 0) continue;
        out.y += g.h;
        out.column = 0;
        std::string name = TeamNameOf(doc, t);
        out.Text(2 * u, name);
        text += name + NameTabs(name);
        out.x = 2 * u + g.At(23.5);
        out.Outcomes<int64_t>(
            s.PlayedSeries[t], s.WonSeries[t],
            int64_t{s.PlayedSeries[t]} - s.WonSeries[t] - s.DrawnSeries[t] - s.TiedSeries[t],
            s.DrawnSeries[t], s.TiedSeries[t]);
        out.Number(out.x += 7 * u, 2 * int64_t{s.WonSeries[t]} + s.DrawnSeries[t] + s.TiedSeries[t]);
        text += "\n";
    }
}

}  // namespace

void CCreaseby4View::DrawResultsTable(PageSheet& canvas, const PageGeometry& g) const {
    const CCreaseby4Doc& doc = GetDocument();
    canvas.TextOut(2 * g.u, g.h, "Creaseby Results");
    canvas.Copy() = "Creaseby Results\n\n";
    canvas.SelectFont(g.TableFont);
    canvas.SetTextColour(kBlue);
    ResultsWriter out(canvas, g, canvas.Copy(), g.h + g.Lines(1.25));
    DrawHeadings(g, out, canvas.Copy(), doc.MatchType);
    canvas.SetTextColour(kBlack);
    DrawTeamRows(doc, g, out, canvas.Copy());
    if (SeriesTableAddsSomething(doc.Results)) DrawCurrentSeries(canvas, doc, g, out, canvas.Copy());
}

}  // namespace creaseby
