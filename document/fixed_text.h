// SPDX-License-Identifier: GPL-3.0-or-later
// The text held in a fixed NUL-terminated buffer of the document's tables.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace creaseby {

// Never reads past the buffer's end, so a name that fills its buffer without a NUL is still read safely.
inline std::string FixedText(const char* buffer, size_t size) {
    return std::string(buffer, strnlen(buffer, size));
}
template <size_t N>
std::string FixedText(const char (&buffer)[N]) {
    return FixedText(buffer, N);
}

}  // namespace creaseby
