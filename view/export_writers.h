// SPDX-License-Identifier: GPL-3.0-or-later
// The writers of pages for other programs: one per format, each fed the tables read back from a drawn page.
#pragma once

#include <string>
#include <vector>

#include "view/page_table.h"

namespace creaseby {

// RFC 4180: a record per line ended by CR LF, fields quoted when they hold a comma, a quote or a line
// break, quotes doubled; UTF-8. Every record has as many fields as the widest, so that a reader sees one
// grid; a line of its own fills the first field.
std::string CsvOf(const std::vector<PageBlock>& blocks);

// A page as HTML: its lines as paragraphs and its tables as tables, each text in its colour and font.
std::string HtmlOf(const std::vector<PageBlock>& blocks);

// One self-contained HTML file: its own styles, no scripts, nothing fetched from outside. Sections are
// fragments made by HtmlOf or inline SVG.
std::string HtmlDocument(const std::string& title, const std::vector<std::string>& sections);

}  // namespace creaseby
