// SPDX-License-Identifier: GPL-3.0-or-later
// How-out texts: the exact wording, and the bowler's name in its fixed column.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/how_out.h"

namespace creaseby {
namespace {

constexpr const char* kBowler = "S Seam Bowler     ";  // 18 characters, as an import pads them
constexpr const char* kFielder = "S First Drop      ";

// The fielder is passed for manners that have no use for him too, so the expected text also shows
// that his name is left out.
struct HowOutCase {
    Manner What;
    const char* Fielder;
    const char* Text;
};

TEST(HowOut, WordingOfEveryManner) {
    // The fielder's name is padded to at least 16 characters and is not cut. "Al" and the
    // sixteen-letter name both put the b in column 18, an eighteen-character name moves it to 20
    // and a nineteen-character one to 21.
    const HowOutCase cases[] = {
        {Manner::Bowled, kFielder, "                    b S Seam Bowler     "},
        {Manner::LegBeforeWicket, kFielder, "           lbw      b S Seam Bowler     "},
        {Manner::CaughtAndBowled, kFielder, "                c & b S Seam Bowler     "},
        {Manner::HitWicket, kFielder, "        hit wkt     b S Seam Bowler     "},
        {Manner::Stumped, "S The Keeper      ", "stS The Keeper      b S Seam Bowler     "},
        {Manner::Caught, kFielder, "c S First Drop      b S Seam Bowler     "},
        {Manner::Caught, "Al", "c Al              b S Seam Bowler     "},
        {Manner::Stumped, "Al", "stAl              b S Seam Bowler     "},
        {Manner::Caught, "Sixteen Letters.", "c Sixteen Letters.b S Seam Bowler     "},
        {Manner::Caught, "Nineteen characters", "c Nineteen charactersb S Seam Bowler     "},
        {Manner::RunOut, kFielder, "             run out                "},
        {Manner::HitBallTwice, kFielder, "       hit ball twice      "},
        {Manner::HandledBall, kFielder, "        handled ball      "},
        {Manner::ObstructingField, kFielder, "     obstructing field    "},
    };
    for (const HowOutCase& c : cases) {
        char text[kHowOutSize];
        // Filling the buffer first makes a missing terminator or a skipped column show up as x.
        std::memset(text, 'x', sizeof text);
        WriteHowOut(text, c.What, c.Fielder, kBowler);
        EXPECT_STREQ(text, c.Text);
    }
}

TEST(HowOut, BowlerStandsInColumn22AfterAnEighteenCharacterFielder) {
    // The run out and the three other manners without a bowler's name have no such column and are
    // left out.
    for (Manner manner : {Manner::Bowled, Manner::LegBeforeWicket, Manner::CaughtAndBowled, Manner::HitWicket,
                          Manner::Stumped, Manner::Caught}) {
        char text[kHowOutSize];
        WriteHowOut(text, manner, kFielder, kBowler);
        EXPECT_EQ(text[20], 'b');
        EXPECT_EQ(text[21], ' ');
        EXPECT_STREQ(text + 22, kBowler);
        // 22 columns before the name plus its 18 characters.
        EXPECT_EQ(std::strlen(text), 40u);
    }
}

TEST(HowOut, LongestNamesStillFit) {
    const char name[] = "NineteenCharacters!";  // the most a player-name buffer holds
    char text[kHowOutSize];
    // The longest text takes 2 + 19 + 2 + 19 = 42 characters, so kHowOutSize must be at least 43
    // with the terminator.
    WriteHowOut(text, Manner::Caught, name, name);
    EXPECT_EQ(std::string(text), std::string("c ") + name + "b " + name);
}

}  // namespace
}  // namespace creaseby
