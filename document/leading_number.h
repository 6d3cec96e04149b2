// Reads a number typed in an edit box as the standard library's atoi does, without its overflow.
#pragma once

#include <cstdint>
#include <string>

namespace creaseby {

// Leading blanks skipped, an optional sign, then digits up to the first other character; 0 when there
// are none. A number beyond the 32-bit range reads as the nearest end of that range.
int32_t LeadingNumber(const std::string& text);

}  // namespace creaseby
