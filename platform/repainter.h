// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the shell to repaint the whole view at once, before the command returns.
#pragma once

namespace creaseby {

class CCreaseby4View;
class Canvas;

class Repainter {
public:
    virtual ~Repainter() = default;
    virtual void RepaintNow(CCreaseby4View& view) = 0;
    // The device whose measures the page shown is laid out for before it is painted (the screen, as it stands
    // now); null: the text canvas's.
    virtual Canvas* PageDevice() { return nullptr; }
};

}  // namespace creaseby
