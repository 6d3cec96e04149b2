// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/record_texts.h"

#include <cstring>

namespace creaseby {
namespace {

// Length of the name once its trailing blanks are cut down to one. A 20-byte name row holds at most
// 19 characters even when it lacks its NUL.
size_t CutLength(const char* name) {
    size_t n = strnlen(name, kPlayerNameSize - 1);
    size_t end = n;
    while (end > 0 && name[end - 1] == ' ') --end;
    return end < n ? end + 1 : n;
}

}  // namespace

void CopyText(const char* text, char* field, size_t size) {
    size_t n = strnlen(text, size - 1);
    std::memcpy(field, text, n);
    std::memset(field + n, 0, size - n);
}

void CutHolderName(const char* name, HolderText& out) {
    size_t n = CutLength(name);
    std::memcpy(out, name, n);
    std::memset(out + n, 0, sizeof out - n);
}

void PartnershipText(const char* first, const char* second, PairText& out) {
    // Two cut names and "/ " fit in 40 bytes unless a name fills its row without a blank; then the second
    // name is cut short rather than overrunning the field.
    char text[2 * kPlayerNameSize + 2];
    size_t a = CutLength(first);
    size_t b = CutLength(second);
    std::memcpy(text, first, a);
    std::memcpy(text + a, "/ ", 2);
    std::memcpy(text + a + 2, second, b);
    text[a + 2 + b] = '\0';
    CopyText(text, out);
}

}  // namespace creaseby
