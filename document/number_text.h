// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read from the player data text, converted as the C library's atoi and atof read them.
#pragma once

#include <cstdint>

namespace creaseby {

// Leading white space (line breaks included), an optional sign and decimal digits up to the first other
// character; no digits gives 0. A value beyond the 32-bit range is clamped to it.
int32_t CountFromText(const char* text);

// Leading white space, an optional sign, digits with an optional decimal point and fraction, an optional
// exponent; no number gives 0. Words such as "inf" or "nan" and hexadecimal forms are not numbers here.
// A value too large for a double is clamped to the largest finite one; one too small reads as 0.
double FigureFromText(const char* text);

}  // namespace creaseby
