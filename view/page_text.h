// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers shared by the pages: printf-style formatting and names read from fixed buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "document/fixed_text.h"

namespace creaseby {

class CCreaseby4Doc;

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Names of a team slot and of a player of it; "" for an index outside the tables.
std::string TeamNameOf(const CCreaseby4Doc& doc, int32_t team);
std::string PlayerNameOf(const CCreaseby4Doc& doc, int32_t team, int32_t player);

}  // namespace creaseby
