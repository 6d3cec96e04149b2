// SPDX-License-Identifier: GPL-3.0-or-later
// The texts stored with a record: holder names, the two batsmen of a partnership, the date.
#pragma once

#include <cstddef>
#include <cstdint>

#include "document/tally.h"  // Magnitude
#include "tables/records_book.h"

namespace creaseby {

// The name with its run of trailing blanks cut down to one; a name without a trailing blank is kept whole.
void CutHolderName(const char* name, HolderText& out);

// "first/ second", each name cut as a holder name.
void PartnershipText(const char* first, const char* second, PairText& out);

// Copies a NUL-terminated text into a fixed field, cutting it to fit, and clears the rest of the field.
void CopyText(const char* text, char* field, size_t size);
template <size_t N>
void CopyText(const char* text, char (&field)[N]) {
    CopyText(text, field, N);
}

}  // namespace creaseby
