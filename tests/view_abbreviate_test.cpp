// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "view/abbreviate.h"

namespace creaseby {
namespace {

// Runs one table through both forms of the abbreviation, the returned string and the buffer
// shortened in place; only the last blank counts, so "Papua New Guinea" gives PG, and "Eng " ends
// in a blank with no letter after it, leaving E.
TEST(AbbreviateTeamName, FirstLetterAndTheLetterAfterTheLastBlankOrFirstThree) {
    struct Case {
        const char* Name;
        const char* Short;
    } cases[] = {
        {"West Indies", "WI"}, {"Sri Lanka", "SL"}, {"England", "Eng"}, {"Papua New Guinea", "PG"},
        {"NZ", "NZ"},          {"A", "A"},          {"", ""},           {"Eng ", "E"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbbreviatedTeamName(c.Name), c.Short) << c.Name;
        char buffer[25];
        std::snprintf(buffer, sizeof buffer, "%s", c.Name);
        AbbreviateTeamName(buffer);
        EXPECT_STREQ(buffer, c.Short) << c.Name;
    }
}

}  // namespace
}  // namespace creaseby
