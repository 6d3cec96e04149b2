// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled sample files import cleanly and every squad can field an eleven both ways.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "document/document.h"
#include "platform/scripted.h"
#include "season/season_files.h"
#include "stats/selection.h"
#include "tests/cli_runner.h"

namespace creaseby {
namespace {

TEST(SampleData, EveryBundledFileImportsAndEverySquadFieldsAnEleven) {
    struct Case {
        const char* File;
        int32_t MatchType;
        int32_t Teams;
    };
    const Case cases[] = {
        {"one_day.txt", OneDay, 10},
        {"first_class.txt", FirstClass, 10},
        {"test.txt", TestMatch, 8},
        {"capacity.txt", FirstClass, 25},
    };
    auto dir = testing::ScratchDir("sample-import");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        // A copy, so the records file the document writes at the end stays out of the source tree.
        auto copy = dir / c.File;
        std::filesystem::copy_file(std::filesystem::path(CREASEBY_SOURCE_DIR) / "data" / c.File, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        ScriptedPrompter prompter;
        auto doc = std::make_unique<CCreaseby4Doc>(&prompter, 1u);
        OnNewDocument(*doc);
        ImportPlayerData(*doc, copy.c_str());
        EXPECT_TRUE(prompter.Shown().empty());
        EXPECT_EQ(doc->DataLoaded, 1);
        EXPECT_EQ(doc->MatchType, c.MatchType);
        EXPECT_EQ(doc->TeamCount, c.Teams);
        for (int t = 0; t < doc->TeamCount; ++t) {
            int32_t eleven[kElevenSize];
            int32_t keeper = -1;
            EXPECT_TRUE(ComputerSelection(*doc, t, doc->BowlersToPick, doc->Rng, eleven, keeper)) << t;
            EXPECT_EQ(doc->CareerFigures[t][keeper][BowlingOrder], -1.0);
            EXPECT_TRUE(FirstElevenSelection(*doc, t, eleven)) << t;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace creaseby
