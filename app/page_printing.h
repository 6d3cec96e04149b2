// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and print preview: the current page laid out once for the printer's device, one page, no header
// or footer; text below the printable area is lost. The story's pages (commentary and charts) and the
// forecast, which run as long as the match or the championship, go on over as many sheets as they need,
// cut between two lines.
#pragma once

#include "platform/canvas.h"

class QPrinter;

namespace creaseby {

class CCreaseby4View;

// Draws the page on the printer; client is the view's client rectangle on screen. False when the printer
// could not be started.
bool PrintCurrentPage(CCreaseby4View& view, QPrinter& printer, const Rect& client);

}  // namespace creaseby
