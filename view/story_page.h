// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages of the story share: the match heading and the note shown when the story was not kept.
#pragma once

#include <cstdint>
#include <string>

namespace creaseby {

class PageCopy;

class CCreaseby4Doc;
class Canvas;
struct PageGeometry;

inline constexpr char kStoryNotKept[] =
    "The ball-by-ball story of this match was not kept: it is recorded while a match is played, and a "
    "saved state of play does not hold it.";

// Draws the match heading at (2u, h) in the default font and starts the page text with it, then selects
// the table font. Gives the y of the next line, or -1 when the match has no story (the page then says so).
int32_t DrawStoryHeading(Canvas& canvas, const PageGeometry& g, const CCreaseby4Doc& doc, PageCopy& text);

}  // namespace creaseby
