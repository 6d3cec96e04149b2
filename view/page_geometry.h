// SPDX-License-Identifier: GPL-3.0-or-later
// What every page shares while it is drawn: the column unit, the line height, the three fonts, the
// client rectangle and the page colours.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace creaseby {

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kDarkGreen{0, 100, 0};

struct PageGeometry {
    int32_t u = 8;   // column unit
    int32_t h = 16;  // line height of the device's default font
    bool Portrait = false;
    Rect Client;
    FontSpec TableFont, TitleFont, TextFont;

    // x positions with a fraction of a unit, truncated: At(3.5) is (int)(3.5 × u).
    int32_t At(double units) const { return static_cast<int32_t>(units * u); }
    // A gap of a fraction of a line, truncated: Lines(1.25) is (int)(1.25 × h).
    int32_t Lines(double lines) const { return static_cast<int32_t>(lines * h); }
};

// Measures the device as the drawing rules say; the default font must be selected.
PageGeometry MeasurePage(const Canvas& canvas);

}  // namespace creaseby
