#include "document/document.h"
#include "platform/canvas.h"
#include "view/page_geometry.h"
#include "view/view.h"

namespace creaseby {

PageGeometry MeasurePage(const Canvas& canvas) {
    PageGeometry g;
    int32_t width = canvas.DeviceWidth();
    g.Portrait = canvas.IsPortrait();
    // On screen the column unit stays 8 whatever the window; a portrait printer gets 128 columns.
    g.u = g.Portrait ? width / 128 : 8;
    g.h = canvas.DefaultLineHeight();
    g.Client = canvas.ClientRect();
    g.TableFont = {"Courier", g.Portrait ? 2 * (width / 128) : width / 128, 400, false};
    g.TitleFont = {"Times New Roman", g.Portrait ? 5 * g.u : 4 * g.u, 400, true};
    g.TextFont = {"Times New Roman", g.Portrait ? 4 * g.u : g.At(2.5), 400, false};
    return g;
}

void CCreaseby4View::OnDraw(Canvas& canvas) {
    // Every page starts from the device's defaults: default font, black, left-top alignment.
    canvas.SelectDefaultFont();
    canvas.SetTextColour(kBlack);
    canvas.SetTextAlign(TextAlign::LeftTop);
    PageGeometry g = MeasurePage(canvas);
    switch (m_nPage) {
        case Welcome:
            DrawWelcome(canvas, g);
            break;
        case TeamSheets:
            DrawTeamSheets(canvas, g);
            break;
        case Scorecard:
            DrawScorecard(canvas, g);
            break;
        case Records:
            DrawRecords(canvas, g);
            break;
        case ResultsTable:
            DrawResultsTable(canvas, g);
            break;
        case TeamAverages:
            DrawTeamAverages(canvas, g);
            break;
        case LeadingAverages:
            DrawLeadingAverages(canvas, g);
            break;
        case ImportSummary:
            DrawImportSummary(canvas, g);
            break;
        case Commentary:
            DrawCommentary(canvas, g);
            break;
        case WormChart:
            DrawWormChart(canvas, g);
            break;
        case ManhattanChart:
            DrawManhattanChart(canvas, g);
            break;
        case ForecastPage:
            DrawForecast(canvas, g);
            break;
        default:
            break;
    }
    canvas.SelectDefaultFont();
}

}  // namespace creaseby
