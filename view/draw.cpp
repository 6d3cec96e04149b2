// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <utility>

#include "document/document.h"
#include "platform/canvas.h"
#include "platform/repainter.h"
#include "view/page_geometry.h"
#include "view/text_canvas.h"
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

PageEffects CCreaseby4View::CurrentEffects() const {
    PageEffects fx;
    fx.RecordsOpponent = m_nRecordsOpponent;
    fx.NavigationFree = m_bNavigationFree;
    return fx;
}

void CCreaseby4View::PreparePage() {
    // Laid out once for the screen; the paints that follow draw what is kept.
    TextCanvas textScreen;
    Canvas* device = Ports().Repaint ? Ports().Repaint->PageDevice() : nullptr;
    PageSheet sheet(device ? *device : textScreen);
    PageEffects fx = CurrentEffects();
    LayOutPage(sheet, ShownPage(), fx);
    page_ = sheet.Take();
    pageChoice_ = ShownPage();
    if (page_.Copy().Written()) m_strPageText = page_.Copy().Text();
    m_nRecordsOpponent = fx.RecordsOpponent;
    m_bNavigationFree = fx.NavigationFree;
    const int32_t T = fx.MatchBowlingTeam, O = fx.MatchBowlingOpponent;
    if (IsTeamIndex(T) && IsTeamIndex(O)) {
        RecordsBook& book = doc_.Records;
        book.BestMatchBowling[T][O] = book.BestInningsBowling[T][O];
        std::memcpy(book.BestMatchBowlingHolder[T][O], book.BestInningsBowlingHolder[T][O], kPlayerNameSize);
        std::memcpy(book.BestMatchBowlingDate[T][O], book.BestInningsBowlingDate[T][O], kRecordDateSize);
    }
}

void CCreaseby4View::OnDraw(Canvas& canvas) const {
    // What the layout changed is kept, and the kept page is the one the state now lays out: the holder the
    // overall records page picks does not depend on the one before, and the best match bowling it filled
    // in is the best innings bowling it showed.
    if (pageChoice_ == ShownPage() && PageMeasures::Of(canvas) == page_.Measures()) {
        page_.Draw(canvas);
        return;
    }
    DrawPage(canvas, ShownPage());
}

void CCreaseby4View::DrawPage(Canvas& canvas, const PageChoice& choice) const {
    BuildPage(canvas, choice).Draw(canvas);
}

Page CCreaseby4View::BuildPage(Canvas& device, const PageChoice& choice) const {
    PageSheet sheet(device);
    PageEffects thrownAway = CurrentEffects();
    LayOutPage(sheet, choice, thrownAway);
    return sheet.Take();
}

void CCreaseby4View::LayOutPage(PageSheet& canvas, const PageChoice& choice, PageEffects& fx) const {
    // Every page starts from the device's defaults: default font, black, left-top alignment.
    canvas.SelectDefaultFont();
    canvas.SetTextColour(kBlack);
    canvas.SetTextAlign(TextAlign::LeftTop);
    PageGeometry g = MeasurePage(canvas);
    switch (choice.Page) {
        case Welcome:
            DrawWelcome(canvas, g);
            break;
        case TeamSheets:
            DrawTeamSheets(canvas, g);
            break;
        case Scorecard:
            DrawScorecard(canvas, g, choice.InningsShown, fx);
            break;
        case Records:
            DrawRecords(canvas, g, fx);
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
            DrawCommentary(canvas, g, choice.CommentaryInnings);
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
