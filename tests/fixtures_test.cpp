// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace creaseby {
namespace {

// Names fill all 18 characters even in unused slots: index 13 holds the last squad player, while
// index 20 is an empty name of blanks alone.
TEST(Fixtures, NamesArePaddedToEighteen) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    testing::LoadFixtureTeams(*doc, FirstClass, 2);
    EXPECT_EQ(std::strlen(doc->PlayerName[1][13]), 18u);
    EXPECT_EQ(std::strlen(doc->PlayerName[1][20]), 18u);
    EXPECT_STREQ(doc->PlayerName[0][0], "N Opener One      ");
}

}  // namespace
}  // namespace creaseby
