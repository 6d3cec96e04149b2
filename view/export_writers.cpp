// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/export_writers.h"

#include <algorithm>

#include "view/markup_text.h"
#include "view/page_geometry.h"

namespace creaseby {
namespace {

std::string CsvField(const std::string& text) {
    const std::string utf8 = ToUtf8(text);
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) return utf8;
    std::string quoted = "\"";
    for (char c : utf8) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string ColourStyle(Colour c) {
    return c == kBlack ? "" : " style=\"color:" + HexColour(c.R, c.G, c.B) + "\"";
}

// The page's three fonts and the device's default one, as classes of the document's style sheet.
const char* FontClass(const FontSpec& f) {
    if (f.Face == "Courier") return "table";
    if (f.Face.empty()) return "plain";
    return f.Italic ? "title" : "text";
}

}  // namespace

std::string CsvOf(const std::vector<PageBlock>& blocks) {
    size_t width = 1;
    for (const PageBlock& b : blocks) {
        for (const PageRow& r : b.Rows) width = std::max(width, r.Cells.size());
    }
    std::string out;
    for (const PageBlock& b : blocks) {
        for (const PageRow& r : b.Rows) {
            for (size_t c = 0; c < width; ++c) {
                if (c > 0) out += ',';
                if (c < r.Cells.size()) out += CsvField(r.Cells[c].Text);
            }
            out += "\r\n";
        }
    }
    return out;
}

std::string HtmlOf(const std::vector<PageBlock>& blocks) {
    std::string out;
    for (const PageBlock& b : blocks) {
        if (!b.Table) {
            for (const PageRow& r : b.Rows) {
                const PageTableCell& cell = r.Cells[0];
                out += std::string("<p class=\"") + FontClass(r.Font) + "\"" + ColourStyle(cell.TextColour) +
                       ">" + EscapeMarkup(cell.Text) + "</p>\n";
            }
            continue;
        }
        out += "<table>\n";
        for (const PageRow& r : b.Rows) {
            out += std::string("<tr class=\"") + FontClass(r.Font) + "\">";
            for (const PageTableCell& cell : r.Cells) {
                out += "<td" + ColourStyle(cell.TextColour) + ">" + EscapeMarkup(cell.Text) + "</td>";
            }
            out += "</tr>\n";
        }
        out += "</table>\n";
    }
    return out;
}

std::string HtmlDocument(const std::string& title, const std::vector<std::string>& sections) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                      EscapeMarkup(title) +
                      "</title>\n<style>\n"
                      "body { font-family: 'Times New Roman', serif; margin: 2em; }\n"
                      "section { margin-bottom: 3em; }\n"
                      "p { margin: 0.3em 0; white-space: pre-wrap; }\n"
                      "table { border-collapse: collapse; margin: 0.3em 0; }\n"
                      "td { white-space: pre; padding: 0 1.2em 0 0; vertical-align: top; }\n"
                      ".table { font-family: 'Courier New', Courier, monospace; }\n"
                      ".title { font-style: italic; font-size: 1.6em; }\n"
                      ".plain { font-family: sans-serif; }\n"
                      "</style>\n</head>\n<body>\n";
    for (const std::string& s : sections) out += "<section>\n" + s + "</section>\n";
    return out + "</body>\n</html>\n";
}

}  // namespace creaseby
