// The current page drawn on a text canvas, as the command-line shell shows it.
#pragma once

#include <string>

#include "view/text_canvas.h"

namespace creaseby {

class CCreaseby4View;

// Draws the current page (with every side effect of drawing) and returns it as text, with or without
// ANSI colours.
std::string RenderPage(CCreaseby4View& view, bool colour, const TextCanvasMetrics& metrics = {});

}  // namespace creaseby
