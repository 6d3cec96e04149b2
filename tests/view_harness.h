// SPDX-License-Identifier: GPL-3.0-or-later
// A document, a view with scripted ports, and a text canvas to draw on, for the view's tests.
#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "document/document.h"
#include "platform/repainter.h"
#include "platform/scripted.h"
#include "tests/fixtures.h"
#include "view/text_canvas.h"
#include "view/view.h"

namespace creaseby::testing {

class CountingRepainter : public Repainter {
public:
    void RepaintNow(CCreaseby4View&) override { ++Count; }
    int Count = 0;
};

// Every array of the book at its empty value, texts "-".
inline void EmptyRecordsBook(RecordsBook& b) {
    std::memset(&b, 0, sizeof b);
    auto dash = [](char* text) { std::strcpy(text, "-"); };
    for (int t = 0; t < kMaxTeams; ++t) {
        for (int o = 0; o < kMaxTeams; ++o) {
            b.LowestAllOut[t][o].Runs = 10000;
            b.FastestCentury[t][o].Balls = 1000;
            b.BestInningsBowling[t][o].Runs = 1000;
            b.BestMatchBowling[t][o].Runs = 1000;
            dash(b.HighestTotalDate[t][o]);
            dash(b.HighestWinningChaseDate[t][o]);
            dash(b.LowestAllOutDate[t][o]);
            dash(b.HighestInningsDate[t][o]);
            dash(b.HighestInningsHolder[t][o]);
            dash(b.FastestCenturyDate[t][o]);
            dash(b.FastestCenturyHolder[t][o]);
            dash(b.BestInningsBowlingDate[t][o]);
            dash(b.BestInningsBowlingHolder[t][o]);
            dash(b.BestMatchBowlingDate[t][o]);
            dash(b.BestMatchBowlingHolder[t][o]);
            for (int w = 0; w < 10; ++w) {
                dash(b.PartnershipsDate[t][o][w]);
                dash(b.PartnershipsBatsmen[t][o][w]);
            }
        }
        for (int k = 0; k < 2; ++k) {
            dash(b.ChampionshipBattingDate[t][k]);
            dash(b.ChampionshipBattingHolder[t][k]);
            dash(b.SeriesBattingDate[t][k]);
            dash(b.SeriesBattingHolder[t][k]);
        }
        dash(b.ChampionshipWicketsDate[t]);
        dash(b.ChampionshipWicketsHolder[t]);
        dash(b.SeriesWicketsDate[t]);
        dash(b.SeriesWicketsHolder[t]);
    }
}

struct ViewHarness {
    explicit ViewHarness(int matchType = FirstClass, int teamCount = 6) {
        doc = std::make_unique<CCreaseby4Doc>(&prompter, 1u);
        EmptyRecordsBook(doc->Records);
        LoadFixtureTeams(*doc, matchType, teamCount);
        ViewPorts ports;
        ports.Prompts = &prompter;
        ports.Files = &files;
        ports.Clip = &clipboard;
        ports.Repaint = &repainter;
        view = std::make_unique<CCreaseby4View>(*doc, ports);
    }
    ~ViewHarness() {
        view.reset();
        doc->DataLoaded = 0;  // no records file for the fixture's data set
        doc.reset();
    }

    // Prepares the current page as a repaint does, and draws it on a fresh landscape text canvas.
    TextCanvas Draw() {
        view->PreparePage();
        TextCanvas canvas;
        view->OnDraw(canvas);
        return canvas;
    }

    CCreaseby4Doc& Doc() { return *doc; }
    CCreaseby4View& View() { return *view; }

    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    ScriptedClipboard clipboard;
    CountingRepainter repainter;
    std::unique_ptr<CCreaseby4Doc> doc;
    std::unique_ptr<CCreaseby4View> view;
};

inline void SetText(char* buffer, size_t size, const char* text) {
    std::snprintf(buffer, size, "%s", text);
}
template <size_t N>
void SetText(char (&buffer)[N], const char* text) {
    SetText(buffer, N, text);
}

// A line of the text canvas as the pieces would lay it out: each text starting at its column, trailing
// blanks cut as the canvas cuts them.
inline std::string Columns(std::initializer_list<std::pair<int, std::string>> pieces) {
    std::string line;
    for (const auto& [column, text] : pieces) {
        line.resize(static_cast<size_t>(column), ' ');
        line += text;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace creaseby::testing
