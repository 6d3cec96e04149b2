// The results table in ranking order, and below it the current series.
#include <cstring>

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

}  // namespace

void CCreaseby4View::DrawResultsTable(Canvas& canvas, const PageGeometry& g, PageEffects& fx) const {
    const CCreaseby4Doc& doc = GetDocument();
    const Standings& s = doc.Results;
    const int32_t u = g.u;
    const bool oneDay = doc.MatchType == OneDay;
    const bool firstClass = doc.MatchType == FirstClass;

    canvas.TextOut(2 * u, g.h, "Creaseby Results");
    fx.PageText = "Creaseby Results\n\n";
    canvas.SelectFont(g.TableFont);
    canvas.SetTextColour(kBlue);
    int32_t y = g.h + g.Lines(1.25);

    std::string& text = fx.PageText;
    int32_t x = 2 * u + g.At(23.5);
    // Played, Won, Lost, Drawn and Tied, in headings or figures: the first at x, which is left at the last.
    auto outcomes = [&](auto put, auto played, auto won, auto lost, auto drawn, auto tied) {
        put(x, played);
        put(x += 9 * u, won);
        put(x += 7 * u, lost);
        put(x += 7 * u, drawn);
        put(x += 8 * u, tied);
    };
    auto heading = [&](int32_t at, const char* label) {
        canvas.TextOut(at, y, label);
        text += std::string(label) + "\t";
    };
    canvas.TextOut(2 * u, y, "Team");
    text += "Team\t\t\t";
    outcomes(heading, "Played", "Won", "Lost", "Drawn", "Tied");
    x += 7 * u;
    if (firstClass) {
        heading(x, "Bat");
        heading(x += 6 * u, "Bowl");
        x += 7 * u;
    }
    heading(x, "Total");
    if (oneDay) heading(x += 9 * u, "Net RR");
    text += "\n";
    canvas.SetTextColour(kBlack);

    // Losses and series totals are worked in 64 bits: a count may be as large as a file can hold.
    auto number = [&](int32_t at, int64_t value) {
        const std::string shown = Printf("%lld", static_cast<long long>(value));
        canvas.TextOut(at, y, shown);
        text += shown + "\t";
    };

    // Highest ranking key first: the order is ascending, so it is read from its end.
    int32_t row = 0;
    for (int32_t k = kMaxTeams - 1; k >= 0; --k) {
        int32_t t = s.ResultsOrder[k];
        if (!IsTeamIndex(t) || s.Played[t] <= 0) continue;
        ++row;
        y += g.h;
        canvas.TextOut(2 * u, y, Printf("%d", row));
        std::string name = TeamNameOf(doc, t);
        x = 2 * u + g.At(3.5);
        canvas.TextOut(x, y, name);
        text += Printf("%d", row) + "  " + name + NameTabs(name);
        x += 20 * u;
        outcomes(number, s.Played[t], s.Won[t], int64_t{s.Played[t]} - s.Won[t] - s.Drawn[t] - s.Tied[t],
                 s.Drawn[t], s.Tied[t]);
        if (firstClass) {
            number(x += 7 * u, s.BonusPoints[t].Batting);
            number(x += 6 * u, s.BonusPoints[t].Bowling);
        }
        number(x += 7 * u, s.Points[t]);
        if (oneDay) {
            double rate = s.RunRate[t].NetRunRate;
            // A blank stands where a negative rate has its minus sign, so the columns line up.
            std::string shown = Printf(rate < 0 ? "%.2f" : " %.2f", rate);
            canvas.TextOut(x += 9 * u, y, shown);
            text += shown;
        }
        text += "\n";
    }

    // The series table only adds something when more than the two series sides have played, or a side has
    // played outside this series; a championship has no series.
    int32_t teamsPlayed = 0;
    bool playedOutsideSeries = false;
    for (int32_t t = 0; t < kMaxTeams; ++t) {
        if (s.Played[t] > 0) ++teamsPlayed;
        if (s.PlayedSeries[t] > 0 && s.PlayedSeries[t] != s.Played[t]) playedOutsideSeries = true;
    }
    if (s.ChampionshipInProgress || !(teamsPlayed > 2 || playedOutsideSeries)) return;

    text += "\n";
    y += g.Lines(1.25);
    canvas.SetTextColour(kBlue);
    canvas.TextOut(2 * u, y, "Current series");
    text += "Current series\nTeam\t\t\tP\tW\tL\tD\tT\tTotal\n";
    canvas.SetTextColour(kBlack);
    for (int32_t t = kMaxTeams - 1; t >= 0; --t) {
        if (s.PlayedSeries[t] <= 0) continue;
        y += g.h;
        std::string name = TeamNameOf(doc, t);
        canvas.TextOut(2 * u, y, name);
        text += name + NameTabs(name);
        x = 2 * u + g.At(23.5);
        outcomes(number, s.PlayedSeries[t], s.WonSeries[t],
                 int64_t{s.PlayedSeries[t]} - s.WonSeries[t] - s.DrawnSeries[t] - s.TiedSeries[t],
                 s.DrawnSeries[t], s.TiedSeries[t]);
        number(x += 7 * u, 2 * int64_t{s.WonSeries[t]} + s.DrawnSeries[t] + s.TiedSeries[t]);
        text += "\n";
    }
}

}  // namespace creaseby
