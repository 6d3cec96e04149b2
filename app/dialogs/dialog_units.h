// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units: the forms are laid out in the units their templates are drawn in, scaled by the dialog's
// font as the classic dialog manager scales them (a quarter of the average character width across, an
// eighth of the character height down).
#pragma once

#include <QRect>

class QFont;
class QWidget;

namespace creaseby {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const { return (units * baseX_ + 2) / 4; }
    int Y(int units) const { return (units * baseY_ + 4) / 8; }
    QRect Rect(int x, int y, int width, int height) const { return {X(x), Y(y), X(width), Y(height)}; }

    // Puts a child at its place on the form. A single-line control keeps at least the height its style
    // needs to show a line of text, grown evenly about the template's box, and a one-line caption keeps
    // its whole text.
    void Place(QWidget* widget, int x, int y, int width, int height) const;

private:
    int baseX_;
    int baseY_;
};

}  // namespace creaseby
