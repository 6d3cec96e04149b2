// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/how_out.h"

#include <cstring>

namespace creaseby {
namespace {

// Appends at most the capacity of a player's name; returns the new length.
int AppendName(char* text, int length, const char* name) {
    // The cap also bounds the read when a name fills its array without a terminator. No terminator
    // is copied; WriteHowOut adds it at the end.
    size_t n = strnlen(name, kPlayerNameSize - 1);
    std::memcpy(text + length, name, n);
    return length + static_cast<int>(n);
}

// Copies the whole part without a limit, so it suits only the short fixed texts of this file.
int AppendText(char* text, int length, const char* part) {
    size_t n = std::strlen(part);
    std::memcpy(text + length, part, n);
    return length + static_cast<int>(n);
}

// With an 18-character fielder the "b" lands in column 20, as in the texts with a fixed lead.
int FielderAndBowler(char* text, const char* lead, const char* fielder, const char* bowler) {
    // The lead takes two characters and spaces fill up to 18. A 9-character fielder gives 11, then
    // seven spaces, with the "b" at index 18. A name of 16 or more characters gets no padding and
    // the "b" follows it directly.
    int length = AppendText(text, 0, lead);
    length = AppendName(text, length, fielder);
    while (length < 18) text[length++] = ' ';
    length = AppendText(text, length, "b ");
    return AppendName(text, length, bowler);
}

}  // namespace

void WriteHowOut(char (&text)[kHowOutSize], Manner manner, const char* fielder, const char* bowler) {
    int length = 0;
    switch (manner) {
        case Manner::Bowled:
            // The inner call writes the lead and returns its length, which is where the name
            // starts. This lead and the next three all put the "b" at index 20.
            length = AppendName(text, AppendText(text, 0, "                    b "), bowler);
            break;
        case Manner::LegBeforeWicket:
            length = AppendName(text, AppendText(text, 0, "           lbw      b "), bowler);
            break;
        case Manner::CaughtAndBowled:
            length = AppendName(text, AppendText(text, 0, "                c & b "), bowler);
            break;
        case Manner::HitWicket:
            length = AppendName(text, AppendText(text, 0, "        hit wkt     b "), bowler);
            break;
        case Manner::Stumped:
            length = FielderAndBowler(text, "st", fielder, bowler);
            break;
        case Manner::Caught:
            length = FielderAndBowler(text, "c ", fielder, bowler);
            break;
        case Manner::RunOut:
            length = AppendText(text, 0, "             run out                ");
            break;
        case Manner::HitBallTwice:
            length = AppendText(text, 0, "       hit ball twice      ");
            break;
        case Manner::HandledBall:
            length = AppendText(text, 0, "        handled ball      ");
            break;
        case Manner::ObstructingField:
            length = AppendText(text, 0, "     obstructing field    ");
            break;
    }
    // The helpers leave the text unterminated, so this must come after the switch. A value
    // matching no case leaves length at 0 and gives an empty text.
    text[length] = '\0';
}

}  // namespace creaseby
