// SPDX-License-Identifier: GPL-3.0-or-later
// Pages written for other programs: CSV of the table pages, HTML of any page and of the whole last match,
// and SVG of the charts. Every file is written beside its target and renamed over it, so a failed write
// leaves an earlier file whole; failures are told through the view's prompter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace creaseby {

class CCreaseby4View;
class Canvas;

enum class ExportFormat { Csv, Html, Svg };

// By the file's extension, in any case: .csv, .html or .htm, .svg.
std::optional<ExportFormat> ExportFormatOf(const std::string& path);

// The pages that are tables: averages, records, results and the forecast.
bool IsTablePage(int32_t page);

// Draws a page on the canvas as if it were shown (innings for the scorecard and commentary pages), and
// leaves the view's state as it was.
void DrawPageAside(const CCreaseby4View& view, int32_t page, int32_t innings, Canvas& canvas);

// The page shown, as CSV or HTML by the path's extension.
bool ExportShownPage(CCreaseby4View& view, const std::string& path);
// The whole last match as one HTML file: the team sheets, every scorecard, the commentary of every innings
// and both charts.
bool ExportMatch(CCreaseby4View& view, const std::string& path);
// A page of the story (Commentary of an innings, WormChart, ManhattanChart) as HTML, or a chart as SVG.
bool ExportStoryPage(CCreaseby4View& view, int32_t page, int32_t innings, const std::string& path);

}  // namespace creaseby
