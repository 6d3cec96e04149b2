// SPDX-License-Identifier: GPL-3.0-or-later
// A device context: where the view draws its pages (the screen, a printer, print preview, the text canvas).
#pragma once

#include <cstdint>
#include <string>

namespace creaseby {

struct Colour {
    uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// A font as the pages ask for it. Width, escapement and orientation are zero, there is no underline or
// strike-out, the character set is ANSI and precision, quality, pitch and family are the defaults; which real
// font stands in for the face is the canvas's business.
struct FontSpec {
    std::string Face;
    int32_t Height = 0;  // device units, cell height
    int32_t Weight = 400;
    bool Italic = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct Rect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct TextSize {
    int32_t Width = 0, Height = 0;
};

// Where TextOut's point stands relative to the text: its top left corner, or the middle of its top edge.
enum class TextAlign { LeftTop, CentreTop };

class Canvas {
public:
    virtual ~Canvas() = default;

    // The printable area in device units; the device is portrait when it is narrower than it is high.
    virtual int32_t DeviceWidth() const = 0;
    virtual int32_t DeviceHeight() const = 0;
    bool IsPortrait() const { return DeviceWidth() < DeviceHeight(); }

    // The client rectangle of the view's window, also while printing or previewing.
    virtual Rect ClientRect() const = 0;

    // Height plus external leading of the device's default font.
    virtual int32_t DefaultLineHeight() const = 0;

    // Selects a page font, or goes back to the device's default font.
    virtual void SelectFont(const FontSpec& font) = 0;
    virtual void SelectDefaultFont() = 0;

    virtual void SetTextColour(Colour colour) = 0;
    virtual void SetTextAlign(TextAlign align) = 0;

    // Writes one line of text at (x, y) in device units, in the selected font, colour and alignment.
    virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;

    // The size the text would take in the selected font.
    virtual TextSize TextExtent(const std::string& text) const = 0;

    // Charts: a straight line of the given width, and a filled rectangle, each in its own colour and
    // leaving the text colour as it was.
    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour, int32_t width) = 0;
    virtual void FillRect(const Rect& area, Colour colour) = 0;
};

}  // namespace creaseby
