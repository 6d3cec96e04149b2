// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/export.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "document/document.h"
#include "document/file_io.h"
#include "document/write_over_rule.h"
#include "platform/prompter.h"
#include "view/export_writers.h"
#include "view/page_table.h"
#include "view/page_text.h"
#include "view/svg_canvas.h"
#include "view/text_canvas.h"
#include "view/view.h"

namespace creaseby {
namespace {

constexpr char kNotATable[] =
    "Only the averages, records, results and forecast pages are tables to write as CSV. Choose a file ending "
    "in .html "
    "to write this page.";

void Tell(CCreaseby4View& view, const std::string& text, const char* caption, Icon icon) {
    if (view.Ports().Prompts) view.Ports().Prompts->Ask(text, caption, Buttons::Ok, icon);
}

bool WriteText(CCreaseby4View& view, const std::string& path, const std::string& text) {
    if (WritesOverDataOrRecords(path, view.GetDocument())) {
        Tell(view, WriteOverRefusal(path), kAppTitle, Icon::Warning);
        return false;
    }
    if (ReplaceFile(path, std::vector<uint8_t>(text.begin(), text.end()))) return true;
    Tell(view, "The file " + path + " could not be written. Any earlier file of that name is unchanged.",
         "Error", Icon::Error);
    return false;
}

// A page as an HTML fragment, and its first line for a title: a chart as its SVG, any other page as its
// lines and tables. build lays the page out on the measures of the canvas it is given.
struct Fragment {
    std::string Html;
    std::string Title;
};
template <typename Build>
Fragment FragmentOf(const Page& page, Build build) {
    const std::vector<PageBlock> blocks = PageTables(page);
    Fragment f{"", blocks.empty() ? "Creaseby" : blocks[0].Rows[0].Cells[0].Text};
    if (!page.HasShapes()) {
        f.Html = HtmlOf(blocks);
    } else {
        SvgCanvas svg;
        build(svg).Draw(svg);
        f.Html = svg.Element();
    }
    return f;
}

PageChoice ChoiceAside(const CCreaseby4View& view, int32_t page, int32_t innings) {
    PageChoice choice = view.ShownPage();
    choice.Page = page;
    if (page == Scorecard) choice.InningsShown = innings;
    if (page == Commentary) choice.CommentaryInnings = innings;
    return choice;
}

std::string PageFragment(const CCreaseby4View& view, int32_t page, int32_t innings) {
    const PageChoice choice = ChoiceAside(view, page, innings);
    TextCanvas grid;
    return FragmentOf(view.BuildPage(grid, choice), [&](Canvas& c) { return view.BuildPage(c, choice); })
        .Html;
}

std::string MatchTitle(const CCreaseby4Doc& doc) {
    return TeamNameOf(doc, doc.Match.HomeTeam) + " v " + TeamNameOf(doc, doc.Match.AwayTeam);
}

bool StoryPage(int32_t page) {
    return page == Commentary || page == WormChart || page == ManhattanChart;
}

}  // namespace

std::optional<ExportFormat> ExportFormatOf(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "csv") return ExportFormat::Csv;
    if (ext == "html" || ext == "htm") return ExportFormat::Html;
    if (ext == "svg") return ExportFormat::Svg;
    return std::nullopt;
}

bool IsTablePage(int32_t page) {
    return page == Records || page == ResultsTable || page == TeamAverages || page == LeadingAverages ||
           page == ForecastPage;
}

void DrawPageAside(const CCreaseby4View& view, int32_t page, int32_t innings, Canvas& canvas) {
    view.DrawPage(canvas, ChoiceAside(view, page, innings));
}

bool ExportShownPage(CCreaseby4View& view, const std::string& path) {
    const std::optional<ExportFormat> format = ExportFormatOf(path);
    if (format == ExportFormat::Svg && (view.m_nPage == WormChart || view.m_nPage == ManhattanChart)) {
        return ExportStoryPage(view, view.m_nPage, 0, path);
    }
    if (format == ExportFormat::Csv) {
        if (!IsTablePage(view.m_nPage)) {
            Tell(view, kNotATable, kAppTitle, Icon::Information);
            return false;
        }
        // Prepared as a repaint would, keeping what the layout decides, and read from the page kept.
        view.PreparePage();
        return WriteText(view, path, CsvOf(PageTables(view.PreparedPage())));
    }
    if (format != ExportFormat::Html) {
        Tell(view, "Choose a file ending in .csv or .html to write the page to.", kAppTitle,
             Icon::Information);
        return false;
    }
    // Prepared as a repaint would, keeping what the layout decides, and read from the page kept.
    view.PreparePage();
    const Fragment page =
        FragmentOf(view.PreparedPage(), [&](Canvas& c) { return view.BuildPage(c, view.ShownPage()); });
    return WriteText(view, path, HtmlDocument(page.Title, {page.Html}));
}

bool ExportMatch(CCreaseby4View& view, const std::string& path) {
    if (!view.StoryAvailable()) return false;
    if (ExportFormatOf(path) != ExportFormat::Html) {
        Tell(view, "The whole match is written as HTML: choose a file ending in .html.", kAppTitle,
             Icon::Information);
        return false;
    }
    const CCreaseby4Doc& doc = view.GetDocument();
    const int32_t innings = std::clamp(doc.Match.InningsCount, 1, 4);
    std::vector<std::string> sections;
    sections.push_back(PageFragment(view, TeamSheets, 0));
    for (int32_t i = 1; i <= innings; ++i) sections.push_back(PageFragment(view, Scorecard, i));
    for (int32_t i = 1; i <= innings; ++i) sections.push_back(PageFragment(view, Commentary, i));
    sections.push_back(PageFragment(view, WormChart, 0));
    sections.push_back(PageFragment(view, ManhattanChart, 0));
    return WriteText(view, path, HtmlDocument(MatchTitle(doc), sections));
}

bool ExportStoryPage(CCreaseby4View& view, int32_t page, int32_t innings, const std::string& path) {
    if (!StoryPage(page) || !view.StoryAvailable()) return false;
    const std::optional<ExportFormat> format = ExportFormatOf(path);
    const bool chart = page != Commentary;
    if (innings == 0) innings = view.m_nCommentaryInnings;
    if (format == ExportFormat::Svg && chart) {
        SvgCanvas svg;
        DrawPageAside(view, page, innings, svg);
        return WriteText(view, path, svg.Document());
    }
    if (format != ExportFormat::Html) {
        Tell(view,
             chart ? "Choose a file ending in .svg or .html to write the chart to."
                   : "Choose a file ending in .html to write the commentary to.",
             kAppTitle, Icon::Information);
        return false;
    }
    return WriteText(view, path,
                     HtmlDocument(MatchTitle(view.GetDocument()), {PageFragment(view, page, innings)}));
}

}  // namespace creaseby
