// SPDX-License-Identifier: GPL-3.0-or-later
// How a recovery file starts: the desktop keeps the whole session in it (the state of play, the records
// book in memory, the last match and what the window showed), which is not a state of play file. Open
// knows it by this mark and refuses it with a message of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace creaseby {

inline constexpr char kRecoveryMark[] = "Creaseby recovery\n";
inline constexpr size_t kRecoveryMarkSize = sizeof kRecoveryMark - 1;

inline bool IsRecoveryFile(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= kRecoveryMarkSize &&
           std::memcmp(bytes.data(), kRecoveryMark, kRecoveryMarkSize) == 0;
}

// Large enough for any recovery file, so that Open reads one whole and can say what it is.
inline constexpr size_t kLargestStateFileBytes = size_t{8} << 20;

}  // namespace creaseby
