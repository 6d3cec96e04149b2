// SPDX-License-Identifier: GPL-3.0-or-later
// The current page drawn on a text canvas, as the command-line shell shows it.
#pragma once

#include <string>

#include "view/text_canvas.h"

namespace creaseby {

class CCreaseby4View;

// Draws the current page as it stands and returns it as text, with or without ANSI colours.
std::string RenderPage(const CCreaseby4View& view, bool colour, const TextCanvasMetrics& metrics = {});

// Prepares the current page, as a repaint does, then draws it.
std::string PrepareAndRenderPage(CCreaseby4View& view, bool colour, const TextCanvasMetrics& metrics = {});

}  // namespace creaseby
