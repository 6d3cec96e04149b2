// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the shell to repaint the whole view at once, before the command returns.
#pragma once

namespace creaseby {

class CCreaseby4View;

class Repainter {
public:
    virtual ~Repainter() = default;
    virtual void RepaintNow(CCreaseby4View& view) = 0;
};

}  // namespace creaseby
