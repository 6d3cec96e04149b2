// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast: each team's chance with its margin, points and wins, and a bar chart of the chances.
#include <algorithm>

#include "document/document.h"
#include "forecast/forecast_request.h"
#include "forecast/report.h"
#include "platform/canvas.h"
#include "platform/repainter.h"
#include "view/page_geometry.h"
#include "view/page_text.h"
#include "view/view.h"

namespace creaseby {
namespace {

constexpr Colour kBarColour{70, 110, 180};
constexpr Colour kAxisColour{0, 0, 0};
constexpr int32_t kBarUnits = 40;  // the bar of a certainty, in column units
constexpr int32_t kFirstPlaceColumn = 26;
constexpr int32_t kPlaceColumnWidth = 8;
constexpr int32_t kScreenColumnUnit = 8;

// The finishing places of a championship go in blocks as wide as the page: as many place columns after the
// team's name as the document's page width holds at the screen's column unit, the same on every device so
// that the page text does not depend on where it was drawn.
size_t PlacesPerBlock(int32_t pageWidth) {
    const int32_t columns = pageWidth / kScreenColumnUnit;
    return static_cast<size_t>(std::max(1, (columns - kFirstPlaceColumn) / kPlaceColumnWidth));
}

// A row of a table: each cell in the next column of the table, drawn at its x (in column units), and a
// tab-separated line of the page text.
struct RowWriter {
    PageSheet& sheet;
    const PageGeometry& g;
    PageCopy& text;
    void Row(int32_t y, const std::vector<std::pair<int32_t, std::string>>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            sheet.TableCell(static_cast<int32_t>(i), cells[i].first * g.u, y, cells[i].second);
            text += cells[i].second + (i + 1 < cells.size() ? "\t" : "\n");
        }
    }
};

}  // namespace

ForecastSetup CCreaseby4View::ForecastSetupNow() const {
    ForecastSetup s;
    s.SeriesInProgress = m_bSeriesInProgress;
    s.FirstTeam = m_nFirstTeam;
    s.SecondTeam = m_nSecondTeam;
    s.MatchesPerSeries = m_nMatchesPerSeries;
    s.MatchPlayed = m_bMatchPlayed;
    return s;
}

void CCreaseby4View::ShowForecast(std::shared_ptr<const ForecastReport> report) {
    if (!m_bNavigationFree || !report) return;
    m_pForecast = std::move(report);
    m_bScorecardsAvailable = 0;
    m_bAveragesMode = m_bTeamRecords = m_nLeadingPage = m_bCurrentAverages = 0;
    m_nPage = ForecastPage;
    Repaint();
}

void CCreaseby4View::DrawForecast(PageSheet& canvas, const PageGeometry& g) const {
    canvas.Copy().clear();
    if (!m_pForecast) return;
    const ForecastReport& r = *m_pForecast;
    const bool nextMatch = r.Header.Kind == ForecastKind::NextMatch;
    PageCopy& text = canvas.Copy();
    RowWriter rows{canvas, g, text};

    canvas.TextOut(2 * g.u, g.h, r.Title);
    canvas.TextOut(2 * g.u, 2 * g.h, r.RunsLine);
    text = r.Title + "\n" + r.RunsLine + "\n\n";
    int32_t y = 2 * g.h + g.Lines(1.25);
    canvas.SelectFont(g.TableFont);

    // The table: per team for a series or championship, per result for the next match.
    canvas.SetTextColour(kBlue);
    if (nextMatch) {
        rows.Row(y, {{2, r.OutcomesHeading}, {26, "Chance"}, {35, "+/-"}});
    } else {
        rows.Row(y, {{2, "Team"},
                     {26, "Chance"},
                     {35, "+/-"},
                     {43, "Points"},
                     {51, "5%"},
                     {57, "95%"},
                     {64, "Wins"}});
    }
    canvas.SetTextColour(kBlack);
    if (nextMatch) {
        for (const ChanceLine& l : r.Outcomes)
            rows.Row(y += g.h, {{2, l.Label}, {26, PercentText(l.Chance)}, {35, MarginText(l.Error)}});
    } else {
        for (const ForecastTeamLine& t : r.Teams)
            rows.Row(y += g.h, {{2, t.Name},
                                {26, PercentText(t.Chance)},
                                {35, MarginText(t.Error)},
                                {43, Printf("%.1f", t.Points.Mean)},
                                {51, Printf("%lld", static_cast<long long>(t.Points.P5))},
                                {57, Printf("%lld", static_cast<long long>(t.Points.P95))},
                                {64, Printf("%.1f", t.Wins.Mean)}});
    }

    // The bar chart of the same chances.
    std::vector<std::pair<std::string, double>> bars;
    if (nextMatch) {
        for (const ChanceLine& l : r.Outcomes) bars.emplace_back(l.Label, l.Chance);
    } else {
        for (const ForecastTeamLine& t : r.Teams) bars.emplace_back(t.Name, t.Chance);
    }
    y += g.Lines(1.5);
    canvas.SetTextColour(kBlue);
    const char* chartTitle = nextMatch ? "Chance of each result" : "Chance of winning";
    canvas.TextOut(2 * g.u, y, chartTitle);
    text += std::string("\n") + chartTitle + "\n";
    canvas.SetTextColour(kBlack);
    const int32_t left = 26 * g.u;
    const int32_t top = y + g.h;
    for (const auto& [label, chance] : bars) {
        y += g.h;
        canvas.TableCell(0, 2 * g.u, y, label);
        const int32_t width = static_cast<int32_t>(std::clamp(chance, 0.0, 1.0) * kBarUnits * g.u);
        // As tall as the label beside it.
        if (width > 0) canvas.FillRect({left, y, left + width, y + g.TableFont.Height}, kBarColour);
        // Beside its bar on the page, and in the label's next column in a table.
        canvas.TableCell(1, left + width + g.u, y, PercentText(chance));
        text += label + "\t" + PercentText(chance) + "\n";
    }
    canvas.DrawLine(left, top, left, y + g.h, kAxisColour, 1);

    if (r.Header.Kind == ForecastKind::Championship && !r.Teams.empty()) {
        y += g.Lines(1.5);
        const size_t places = r.Teams[0].Places.size();
        const size_t perBlock = PlacesPerBlock(GetDocument().PageExtent[0]);
        for (size_t first = 0; first < places; first += perBlock) {
            const size_t last = std::min(places, first + perBlock);
            if (first > 0) y += g.Lines(1.5);
            auto column = [&](size_t p) {
                return static_cast<int32_t>(kFirstPlaceColumn + kPlaceColumnWidth * (p - first));
            };
            std::vector<std::pair<int32_t, std::string>> heading{{2, "Finishing place"}};
            for (size_t p = first; p < last; ++p) heading.push_back({column(p), Printf("%zu", p + 1)});
            canvas.SetTextColour(kBlue);
            text += "\n";
            rows.Row(y, heading);
            canvas.SetTextColour(kBlack);
            for (const ForecastTeamLine& t : r.Teams) {
                std::vector<std::pair<int32_t, std::string>> cells{{2, t.Name}};
                for (size_t p = first; p < last; ++p)
                    cells.push_back({column(p), PercentText(p < t.Places.size() ? t.Places[p] : 0.0)});
                rows.Row(y += g.h, cells);
            }
        }
    }
    if (r.Header.Kind == ForecastKind::Series && !r.Outcomes.empty()) {
        y += g.Lines(1.5);
        canvas.SetTextColour(kBlue);
        text += "\n";
        rows.Row(y, {{2, r.OutcomesHeading}, {26, "Chance"}, {35, "+/-"}});
        canvas.SetTextColour(kBlack);
        for (const ChanceLine& l : r.Outcomes)
            rows.Row(y += g.h, {{2, l.Label}, {26, PercentText(l.Chance)}, {35, MarginText(l.Error)}});
    }
    if (nextMatch) {
        y += g.Lines(1.5);
        const Spread& s = r.FirstInnings;
        std::string line = Printf("First-innings total: mean %.1f, sd %.1f, 5%% %lld, 95%% %lld", s.Mean,
                                  s.Sd, static_cast<long long>(s.P5), static_cast<long long>(s.P95));
        canvas.TextOut(2 * g.u, y, line);
        text += "\n" + line + "\n";
    }
}

}  // namespace creaseby
