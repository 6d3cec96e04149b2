// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "document/document.h"

namespace creaseby {
namespace {

// Checks that a newly constructed document has no data loaded but already holds its page size and
// pitch values, before OnNewDocument has run.
TEST(Document, StartsEmptyWithDefaults) {
    auto doc = std::make_unique<CCreaseby4Doc>();
    EXPECT_EQ(doc->DataLoaded, 0);
    EXPECT_EQ(doc->PageExtent[0], 700);
    EXPECT_EQ(doc->PageExtent[1], 900);
    EXPECT_EQ(doc->Pitch[24].Turn, 5);
}

}  // namespace
}  // namespace creaseby
