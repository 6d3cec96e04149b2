// Small text helpers shared by the pages: printf-style formatting and names read from fixed buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace creaseby {

class CCreaseby4Doc;

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text of a fixed NUL-terminated buffer, never reading past its end.
std::string FixedText(const char* buffer, size_t size);
template <size_t N>
std::string FixedText(const char (&buffer)[N]) {
    return FixedText(buffer, N);
}

// Names of a team slot and of a player of it; "" for an index outside the tables.
std::string TeamNameOf(const CCreaseby4Doc& doc, int32_t team);
std::string PlayerNameOf(const CCreaseby4Doc& doc, int32_t team, int32_t player);

}  // namespace creaseby
