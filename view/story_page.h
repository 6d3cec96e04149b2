// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages of the story share: the match heading, the note shown when the story was not kept, and
// how long they run.
#pragma once

#include <cstdint>
#include <string>

namespace creaseby {

class CCreaseby4Doc;
class CCreaseby4View;
class Canvas;
struct PageGeometry;

inline constexpr char kStoryNotKept[] =
    "The ball-by-ball story of this match was not kept: it is recorded while a match is played, and a "
    "saved state of play does not hold it.";

// Draws the match heading at (2u, h) in the default font and starts the page text with it, then selects
// the table font. Gives the y of the next line, or -1 when the match has no story (the page then says so).
int32_t DrawStoryHeading(Canvas& canvas, const PageGeometry& g, const CCreaseby4Doc& doc, std::string& text);

// Lines of the default font a page of the story needs, so that a screen can make room for all of it; 0 for
// any other page, which keeps the document's page size.
int32_t StoryPageLines(CCreaseby4View& view);

// Lines of the default font the forecast page needs when it is the page shown (a championship of many teams
// runs past the document's page size); 0 otherwise.
int32_t ForecastPageLines(CCreaseby4View& view);

}  // namespace creaseby
