// SPDX-License-Identifier: GPL-3.0-or-later
// Splits a byte string into the characters a reader sees: UTF-8 when the whole text is valid UTF-8,
// otherwise Windows-1252, so names written on older systems keep their accents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace creaseby {

// Each character comes back encoded as UTF-8.
std::vector<std::string> SplitCharacters(const std::string& text);

// Appends one character of the Basic Multilingual Plane, encoded as UTF-8.
void AppendUtf8(std::string& out, uint32_t code);

// The whole text as UTF-8: the characters of SplitCharacters joined again.
std::string ToUtf8(const std::string& text);

}  // namespace creaseby
