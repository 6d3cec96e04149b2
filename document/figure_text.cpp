// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/figure_text.h"

#include <cmath>
#include <cstdio>

namespace creaseby {

std::string FigureText(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    const double largest = value < 0 ? -99999999 : 999999999;
    if (std::fabs(value) > std::fabs(largest)) value = largest;
    for (int places = decimals; places >= 0; --places) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", places, value);
        std::string written = text;
        if (written.find('.') != std::string::npos) {
            while (written.back() == '0') written.pop_back();
            if (written.back() == '.') written.pop_back();
        }
        if (written == "-0") written = "0";
        if (written.size() <= static_cast<size_t>(kFigureWidth)) return written;
    }
    return "0";  // not reached: a clamped whole number fits
}

}  // namespace creaseby
