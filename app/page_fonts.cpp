// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>
#include <algorithm>
#include <cmath>

namespace creaseby {
namespace {

constexpr int kProbePixels = 100;

// Qt sizes a font by its em; the pages give the cell height. The ratio of the two is the face's own and
// does not depend on the device, so one probe per font turns a cell height into a pixel size.
QFont WithCellHeight(QFont font, int cellHeight, const QPaintDevice* device) {
    font.setPixelSize(kProbePixels);
    qreal probe = device ? QFontMetricsF(font, device).height() : QFontMetricsF(font).height();
    int pixels = probe > 0 ? static_cast<int>(std::lround(cellHeight * kProbePixels / probe)) : cellHeight;
    font.setPixelSize(std::max(1, pixels));
    return font;
}

}  // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier", "Liberation Mono");
}

QFont PageFont(const FontSpec& request, const QPaintDevice* device) {
    QFont font(QString::fromStdString(request.Face));
    font.setWeight(request.Weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(request.Italic);
    font.setKerning(false);  // the pages are laid out for text drawn without kerning
    return WithCellHeight(font, std::max(1, request.Height), device);
}

QFont DefaultDeviceFont(const QPaintDevice* device) {
    QFont font("Liberation Sans");
    font.setKerning(false);
    int dpi = device ? device->logicalDpiY() : 96;
    return WithCellHeight(font, std::max(1, dpi / 6), device);
}

}  // namespace creaseby
