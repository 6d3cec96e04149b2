// SPDX-License-Identifier: GPL-3.0-or-later
// The records file: its name beside the player data file, and the byte layout of the book in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/records_place.h"  // RecordsFileName
#include "tables/records_book.h"

namespace creaseby {

inline constexpr uint32_t kRecordsFileBytes = 4 + kRecordsBookBytes;  // 603204

// The length field and the 33 arrays in order, field by field.
void WriteRecordsImage(const RecordsBook& book, std::vector<uint8_t>& out);

// Reads a whole file image into the book. Refuses (false) an image of any other size, a text that is not
// NUL-terminated, an opponent that is not a team index, runs, balls or hundreds that are negative (other
// than a not-out or unbroken mark) or beyond kMaxTally, or wickets beyond what an innings (10, marked
// negative when declared) or a match (20) can take; the length field's value is not checked.
// Partnership slots 11 and 12 are carried as they are and not checked.
bool ReadRecordsImage(const std::vector<uint8_t>& image, RecordsBook& book);

}  // namespace creaseby
