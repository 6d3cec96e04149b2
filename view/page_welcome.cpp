// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome page and the summary of the imported teams.
#include "document/document.h"
#include "platform/canvas.h"
#include "view/page_geometry.h"
#include "view/page_text.h"
#include "view/view.h"

namespace creaseby {

void CCreaseby4View::DrawWelcome(PageSheet& canvas, const PageGeometry& g) const {
    canvas.SelectFont(g.TitleFont);
    // Centred on screen; a portrait printout keeps the left alignment and starts each line mid-window.
    if (!g.Portrait) canvas.SetTextAlign(TextAlign::CentreTop);
    canvas.TextOut(g.Client.Right / 2, 10, "Welcome to Creaseby 4.2");
    canvas.SelectFont(g.TextFont);
    int32_t x = (g.Client.Left + g.Client.Right) / 2;
    int32_t y = g.Client.Top + 2 * g.h;
    y += 2 * g.h;
    canvas.TextOut(x, y, "Creaseby simulates the outcome of cricket matches");
    y += 2 * g.h;
    canvas.TextOut(x, y, "based upon players' career statistics.");
    y += 2 * g.h;
    canvas.TextOut(x, y, "To begin load player data or read the help file.");
    y += 4 * g.h;
    canvas.TextOut(x, y, "Written by the Creaseby developers, 2026");
}

void CCreaseby4View::DrawImportSummary(PageSheet& canvas, const PageGeometry& g) const {
    const CCreaseby4Doc& doc = GetDocument();
    canvas.SetTextAlign(TextAlign::LeftTop);
    canvas.SelectFont(g.TextFont);
    int32_t y = g.Client.Top + g.h;
    canvas.TextOut(2 * g.u, y, MatchTypeName(doc.MatchType));
    y += 2 * g.h;
    canvas.TextOut(2 * g.u, y, Printf("There are %d teams to select from:", doc.TeamCount));
    y += 2 * g.h;
    int32_t x = 2 * g.u;
    canvas.SelectFont(g.TableFont);
    int32_t teams = TeamsInTables(doc.TeamCount);
    std::string previous;
    for (int32_t t = 0; t < teams; ++t) {
        std::string text = TeamNameOf(doc, t);
        if (t < teams - 1) text += ", ";
        if (t > 0) {
            x += canvas.TextExtent(previous).Width;
            // A team starting less than 21 columns before the right edge goes to the next line.
            if (x + 21 * g.u > g.Client.Right) {
                x = 2 * g.u;
                y += g.h;
            }
        }
        canvas.TextOut(x, y, text);
        previous = text;
    }
}

}  // namespace creaseby
