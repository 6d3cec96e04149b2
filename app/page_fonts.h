// SPDX-License-Identifier: GPL-3.0-or-later
// The page fonts on Qt: the faces the pages ask for mapped to metric-compatible free fonts, heights taken
// as cell heights in device units, and the device's default font.
#pragma once

#include <QFont>

#include "platform/canvas.h"

class QPaintDevice;

namespace creaseby {

// "Times New Roman" is drawn in Liberation Serif and "Courier" in Liberation Mono, which keep their widths.
void InstallFontSubstitutes();

// The font a page asks for, on the device: its cell height (ascent plus descent) is request.Height device
// units, since a page's font heights are cell heights.
QFont PageFont(const FontSpec& request, const QPaintDevice* device);

// The device's default font: a sans-serif font a sixth of an inch high, so 16 pixels on a 96-dpi screen,
// and as tall on paper at the printer's resolution.
QFont DefaultDeviceFont(const QPaintDevice* device);

}  // namespace creaseby
